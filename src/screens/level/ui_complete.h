#pragma once

#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// The base of the screen after a win: it pays the level's coins, and flies them into its counter.
class UIComplete : public UIManager {
public:
    static constexpr int LEVEL_COINS = 50;

    // These three are siblings.
    Ref<RectTransform> currencyBadgeImage;       ///< Where the coins land.
    Ref<RectTransform> currencyEffectImage;      ///< An inactive coin; its copies scatter around it.
    Ref<Transform> currencyEffectImageTemplate;  ///< Where they appear.

    Ref<Text> currencyCountText;
    int currencyCount = 0;  ///< What the counter shows.
    Ref<Text> titleText;
    bool showAdOnStart = false;  ///< The interstitial is tried now, rather than on the way out.
    bool allowAddingCurrency = true;
    LocalizedString chapterComplete;

    void animateCurrencyInstances();
    void animateCurrencyInstance();

protected:
    void OnStart() override;

    static bool isStoryChapter();

private:
    void showCount(int count);
};

}  // namespace quellor
