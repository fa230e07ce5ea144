#pragma once

#include "game/prelude.h"

/// Added to a level's root, each shows at most one ad to a player who has stopped playing.
namespace quellor {

/// An interstitial, when the level is never touched or the player comes back from a long pause.
class TriggerAdOnNoTouch : public Component {
public:
    bool touched = false;
    bool adShown = false;
    int pauseEpochSeconds = 0;

    /// Since 2001 began, in local time.
    static int getEpochSeconds();

protected:
    Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    Routine doHandleResume();
    void tryShowAd();
};

/// An audio ad, some time after the last touch.
class TriggerAudioAdOnNoTouch : public Component {
public:
    bool adShown = false;
    float lastTouchTimeStamp = 0;  ///< In the future while the level is still setting itself up.
    bool didApplicationPause = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool) override { didApplicationPause = true; }
};

}  // namespace quellor
