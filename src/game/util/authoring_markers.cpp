/*
 * Registers the marker components, which have no fields or actions.
 */
#include "game/util/authoring_markers.h"

namespace quellor {

COMPONENT(EditorPopUp, Component);
COMPONENT(DevelopmentNote, Component);
COMPONENT(EmptyComponent, Component);
COMPONENT(DebugBreak, Component);

}  // namespace quellor
