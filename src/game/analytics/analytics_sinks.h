#pragma once

#include "game/analytics/analytics_helper.h"

namespace quellor {

/// Reports to the game-analytics service.
class GameAnalyticsHelper : public AnalyticsHelper {
public:
    void OnLevelStarted(const LevelEvent& event) override;
    void OnLevelComplete(const LevelEvent& event) override;
    void OnLevelFailed(const LevelEvent& event, const std::string& reason) override;
    void OnLevelSkipped(const LevelEvent& event) override;
    void OnLevelRestarted(const LevelEvent& event) override;
    void OnLevelExcessiveFailures(const LevelEvent& event, int failureCount) override;
};

/// Reports the main line to the publisher's SDK once that is ready, and the rest as its base does.
class StravonHelper : public GameAnalyticsHelper {
public:
    void OnLevelStarted(const LevelEvent& event) override;
    void OnLevelComplete(const LevelEvent& event) override;
    void OnLevelFailed(const LevelEvent& event, const std::string& reason) override;
    void OnLevelRestarted(const LevelEvent& event) override;

private:
    Routine doReportStart(LevelEvent event, bool allowRetry);
    Routine doReportCompletion(LevelEvent event, bool allowRetry);
    Routine doReportRestart(LevelEvent event);
};

/// Reports to the social network.
class SocialNetworkHelper : public AnalyticsHelper {
public:
    void OnLevelStarted(const LevelEvent& event) override;
    void OnLevelComplete(const LevelEvent& event) override;
    void OnLevelFailed(const LevelEvent& event, const std::string& reason) override;
    void OnLevelSkipped(const LevelEvent& event) override;
    void OnLevelExcessiveFailures(const LevelEvent& event, int failureCount) override;
};

/// These two services take no level events.
class MetricsHelper : public AnalyticsHelper {};
class AttributionHelper : public AnalyticsHelper {};

}  // namespace quellor
