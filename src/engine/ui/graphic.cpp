/*
 * Registers the fields and actions of graphics and of the components that dress or clip them.
 */
#include "engine/ui/graphic.h"

namespace engine {

COMPONENT(Graphic, Widget, FIELDS(color, takesPointer, invertMask), ACTIONS(setAlpha, setColor));
COMPONENT(Outline, Component, FIELDS(color, distance));
COMPONENT(Shadow, Component, FIELDS(color, distance));
COMPONENT(Mask, Widget, FIELDS(showGraphic));

}  // namespace engine
