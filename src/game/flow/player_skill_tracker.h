#pragma once

#include "game/flow/level.h"

namespace quellor {

/// Decides from the player's last results whether a level should be played in its easy form.
class PlayerSkillTracker {
public:
    static inline float levelStartTimestamp = 0;
    static inline float lastLevelDuration = 0;
    static inline float dynamicDifficultyDelay = 17;  ///< Seconds until guide points make an easy level easier.

    static void handleLevelLoaded(const Ref<Level>&) { levelStartTimestamp = Time::now(); }
    static void handleLevelUnloaded(const Ref<Level>& level);
    static bool shouldLevelBeEasy();
    static bool isStoryLevel(const Ref<Level>& level);
};

}  // namespace quellor
