#pragma once

#include "game/prelude.h"

/// A cool-down holds for as long as one of these is on the ad manager's object.
namespace quellor {

/// Removes itself when its life is up.
class TimedLock : public Component {
public:
    float life = 0;  ///< Seconds of game time.
    float startTimestamp = 0;

protected:
    void beginLife(const char* unitName);
};

/// Holds back interstitials.
class AdLock : public TimedLock {
public:
    bool isRv = false;  ///< It comes from a rewarded video.

    static void addTo(Object& owner, float life, bool isRv);

protected:
    void OnStart() override { beginLife("InterstitialAd"); }
};

/// Holds back audio ads.
class AudioAdLock : public TimedLock {
protected:
    void OnStart() override { beginLife("AudioAd"); }
};

}  // namespace quellor
