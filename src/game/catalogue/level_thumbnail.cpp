/*
 * Registers two thumbnail components, the conditional one extending the plain one.
 */
#include "game/catalogue/level_thumbnail.h"

namespace quellor {

COMPONENT(LevelThumbnail, Component, FIELDS(sprite, color, bgColor, delayBeforeShowing));
COMPONENT(ABConditionalLevelThumbnail, LevelThumbnail, FIELDS(forceShowRegardlessOfABtest));

}  // namespace quellor
