/*
 * Times levels and derives from that and from the row of fails whether the next should be easy.
 * handleLevelLoaded must run before handleLevelUnloaded, which turns the stored start time into a
 * duration.
 */
#include "game/flow/player_skill_tracker.h"

#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {
namespace {

constexpr float LONG_LEVEL_SECONDS = 17;
constexpr float STORY_LEVEL_SECONDS = 20;
constexpr int FAILS_FOR_EASY = 2;

}  // namespace

RESET_EACH_RUN(PlayerSkillTracker::levelStartTimestamp);
RESET_EACH_RUN(PlayerSkillTracker::lastLevelDuration);
RESET_EACH_RUN(PlayerSkillTracker::dynamicDifficultyDelay);

void PlayerSkillTracker::handleLevelUnloaded(const Ref<Level>& level) {
    // A story level counts as 20 seconds whatever it took, which is above the 17-second limit.
    lastLevelDuration = isStoryLevel(level) ? STORY_LEVEL_SECONDS : Time::now() - levelStartTimestamp;
}

bool PlayerSkillTracker::shouldLevelBeEasy() {
    return !flags().dynamicDifficulty || GameManager::Instance->numberOfLevelFailsInARow >= FAILS_FOR_EASY ||
           lastLevelDuration > LONG_LEVEL_SECONDS;
}

bool PlayerSkillTracker::isStoryLevel(const Ref<Level>& level) {
    // Without the null test, a level with no manager would match an Instance that is null too.
    return level && level->isSpecialLevel && level->specialLevelPackManager &&
           level->specialLevelPackManager == LoveStoryLevelPackManager::Instance;
}

}  // namespace quellor
