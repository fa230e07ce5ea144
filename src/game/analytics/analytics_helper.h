#pragma once

#include "game/prelude.h"

namespace quellor {

/// Which level an analytics event is about.
struct LevelEvent {
    int index = 0;  ///< On the main line, even during a pack level.
    bool isSpecial = false;
    std::string specialLevelPackName;
    int specialLevelIndex = 0;
};

/// The base of the sinks on the game manager's object, each of which passes level events on to one service.
class AnalyticsHelper : public Component {
public:
    /// Appended to the social network's event names.
    static std::string getSuffix() { return ""; }

    virtual void OnLevelStarted(const LevelEvent&) {}
    virtual void OnLevelComplete(const LevelEvent&) {}
    virtual void OnLevelFailed(const LevelEvent&, const std::string& /*reason*/) {}
    virtual void OnLevelSkipped(const LevelEvent&) {}
    virtual void OnLevelRestarted(const LevelEvent&) {}
    virtual void OnLevelExcessiveFailures(const LevelEvent&, int /*failureCount*/) {}
};

}  // namespace quellor
