/*
 * Pays and animates the coin reward after a win. On start the counter shows the old balance; a
 * story chapter then only changes the title, while other levels credit the coins at once and, a
 * second later, roll the counter up as coin images fly to the badge. The animation is for show:
 * the balance has changed before it begins.
 */
#include "screens/level/ui_complete.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"

namespace quellor {
namespace {

constexpr int FLYING_COINS = 20;
constexpr float SCATTER = 250;

}  // namespace

COMPONENT(UIComplete, UIManager,
          FIELDS(currencyBadgeImage, currencyEffectImage, currencyEffectImageTemplate, currencyCountText, titleText,
                 showAdOnStart, allowAddingCurrency, chapterComplete),
          ACTIONS(animateCurrencyInstances, animateCurrencyInstance));

bool UIComplete::isStoryChapter() {
    return GameManager::Instance->getSpecialLevelPackName() == LoveStoryLevelPackManager::Instance->name;
}

void UIComplete::OnStart() {
    UIManager::OnStart();
    // Comes before addCurrency, so that the counter has the old balance to roll up from.
    showCount(CurrencyManager::Instance->count);
    if (isStoryChapter()) {
        titleText->get<LocalizedText>()->setString(chapterComplete);
    } else if (allowAddingCurrency) {
        CurrencyManager::Instance->addCurrency(LEVEL_COINS);
        callAfter(1, [this] { animateCurrencyInstances(); });
    }
}

void UIComplete::showCount(int count) {
    currencyCount = count;
    currencyCountText->text = std::to_string(count);
}

void UIComplete::animateCurrencyInstances() {
    // The balance stops at INT_MAX, so the start is lowered to leave room for the full payment. A
    // counter at 120 rolls to 170; one at INT_MAX - 20 starts from INT_MAX - 50 and ends exactly
    // at INT_MAX.
    const int from = std::min(currencyCount, INT_MAX - LEVEL_COINS);
    tween::between(this, 0, LEVEL_COINS, 1, [this, from](float added) { showCount(from + roundToInt(added)); });
    for (int i = 0; i < FLYING_COINS; ++i) animateCurrencyInstance();
}

void UIComplete::animateCurrencyInstance() {
    const Vec3 scatter{rng().range(-SCATTER, SCATTER), rng().range(-SCATTER, SCATTER), 0};
    const auto coin = instantiate(currencyEffectImage, currencyEffectImageTemplate->position(), Quat(),
                                  currencyEffectImageTemplate->parent());
    coin->object().setActive(true);
    Transform& place = coin->transform();
    place.setLocalScale(place.localScale() * rng().range(0.75f, 1.25f));

    // The burst is centred on the inactive coin, not on the template where the copy appears. Local
    // positions can be mixed here because the copy shares their parent.
    const Vec3 scattered = currencyEffectImage->transform().localPosition() + scatter;
    tween::fade(coin->get<Image>(), 1, 0.25f);
    // The two moves take 0.25 and 0.75 seconds, so the coins land and vanish as the one-second
    // count ends.
    tween::sequence()
        .append(tween::moveLocal(place, scattered, 0.25f).ease(Ease::OutCubic))
        .append(tween::moveLocal(place, currencyBadgeImage->transform().localPosition(), 0.75f).ease(Ease::InOutSine))
        .call(coin, [coin] { destroy(coin->object()); });
}

}  // namespace quellor
