#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace quellor {

class StravonAdManager : public Component {
public:
    static inline Ref<StravonAdManager> Instance;
    static inline int defaultABcooldown = 0;

    Ref<Sprite> videoIconSprite, vidrelIconSprite, videoButtonSprite, vidrelButtonSprite, videoButtonSprite2,
        vidrelButtonSprite2;
    bool requireAdWhenNavigatingToNextLevel = false;
    bool isAdCurrentlyDisplayed = false;
    int delayBeforeAllowingFirstInterstitial = 0;

    bool handleLevelLoaded();
    void registerTriggerAdOnNoTouch(bool avoidAtLevelInitialization);
    bool isGameJustStarted();
    void forceInterstitialAdCooldown(int cooldown);
};

}  // namespace quellor
