#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace quellor {

/// A small picture of a level's goal, which the in-level screen shows.
class LevelThumbnail : public Component {
public:
    Ref<Sprite> sprite;
    Color color = Color::WHITE;
    Color bgColor = Color::WHITE;
    float delayBeforeShowing = 0;  ///< Seconds.
};

/// A thumbnail that shows only with the switch `showLevelThumbnailsOnFirstLevels`.
class ABConditionalLevelThumbnail : public LevelThumbnail {
public:
    bool forceShowRegardlessOfABtest = false;
};

}  // namespace quellor
