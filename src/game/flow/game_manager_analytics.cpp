// GameManager: telling the analytics sinks.

#include "game/analytics/analytics_helper.h"
#include "game/flow/game_manager.h"

namespace quellor {
namespace {

// Packs the state of the current level into one LevelEvent, logs it and hands it to the sinks in
// analyticsHelpers, while the issue methods only choose the event name and the hook. Extra is
// deduced from the hook alone, because type_identity_t keeps the trailing arguments out of
// deduction and lets them convert to the hook's own parameter types.
template <class... Extra>
void fanOut(const GameManager& game, const char* eventName, void (AnalyticsHelper::*hook)(const LevelEvent&, Extra...),
            std::type_identity_t<Extra>... extra) {
    // Without a loaded level the event still goes out, with an empty pack name and a special index
    // of 0.
    const LevelEvent event{game.levelIndex, game.isSpecialLevelLoaded(), game.getSpecialLevelPackName(),
                           game.level ? game.level->levelIndex : 0};
    logInfo("Issuing {} analytics event: Level Index: {} Is Special: {} Special Pack Name: {} Special Level Index: {} ",
            eventName, event.index, event.isSpecial, event.specialLevelPackName, event.specialLevelIndex);
    for (const Ref<AnalyticsHelper>& sink : game.analyticsHelpers) {
        if (sink) sink->guard([&] { ((*sink).*hook)(event, extra...); });
    }
}

}  // namespace

void GameManager::issueLevelStartedAnalyticsEvent() {
    fanOut(*this, "Level Started", &AnalyticsHelper::OnLevelStarted);
}

void GameManager::issueLevelCompletedAnalyticsEvent() {
    fanOut(*this, "Level Completed", &AnalyticsHelper::OnLevelComplete);
}

void GameManager::issueLevelSkippedAnalyticsEvent() {
    fanOut(*this, "Level Skipped", &AnalyticsHelper::OnLevelSkipped);
}

void GameManager::issueLevelRestartdAnalyticsEvent() {
    fanOut(*this, "Level Restart", &AnalyticsHelper::OnLevelRestarted);
}

void GameManager::issueLevelFailedAnalyticsEvent(const std::string& reason) {
    fanOut(*this, "Level Failed", &AnalyticsHelper::OnLevelFailed, reason);
}

void GameManager::issueExcessiveFailuresInARowAnalyticsEvent() {
    // The count is read at the time of the call, so handleLevelFailed has to raise it first.
    fanOut(*this, "LevelExcessiveFailures", &AnalyticsHelper::OnLevelExcessiveFailures, numberOfLevelFailsInARow);
}

}  // namespace quellor
