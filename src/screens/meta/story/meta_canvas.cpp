/*
 * Runs the overlay of a story chapter by comparing the coin balance, the items and the state of
 * the chapter with what is on display. At the start it finds its level and sets the buttons up,
 * then a loop checks every second whether the gem button should be offered. Once the story starts,
 * the offer and the ways out disappear. Leaving by the exit, the story selection or a granted gem
 * reward shares one flag, so only the first of them starts a transition.
 */
#include "screens/meta/story/meta_canvas.h"

#include "behaviours/speech/bubble_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_utils.h"
#include "screens/level/blend_shape_gameplay_ui.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_widgets.h"
#include "screens/meta/items/item_model.h"
#include "screens/meta/items/item_ui.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "screens/selection/story_selection_ui.h"
#include "services/ads/trigger_event_on_rv.h"

namespace quellor {
namespace {

constexpr int GEM_COINS = 250;
constexpr int GENEROUS_GEM_COINS = 300;
constexpr int LAST_LEVEL_INDEX_WITHOUT_GEM = 100;
constexpr int FLYING_COINS = 20;
constexpr float GEM_CHECK_SECONDS = 1;
constexpr float GEM_SLIDE_SECONDS = 0.5f;

bool isGemGenerous() {
    // Without an instance of the switches the answer is false, and the gem pays 250.
    return FeatureFlags::Instance && flags().gemRv300;
}

LoveStoryLevelPackManager& story() {
    return *LoveStoryLevelPackManager::Instance;
}

}  // namespace

COMPONENT(MetaCanvas, CurrencyAnimation,
          FIELDS(currencyPanel, playButton, gemButton, exitButtonPanel, storySelectionButton),
          ACTIONS(handleGemButtonClick, handleStoryStarted, handleExitClick, showStorySelectionUi,
                  handleLastLevelComingSoonClick, decreaseCurrency, refreshExclamationMarks));

void MetaCanvas::OnStart() {
    // May be unset; then the chapter is not marked as replayed, and the story selection button is
    // hidden.
    level = findParent<Level>(this);
    start(monitorGemButton());
    refreshExclamationMarks();
    if (isGemGenerous() && gemButton) {
        // Keeps the caption equal to what handleGemsGranted pays under the same switch.
        for (const Ref<Text>& label : findAll<Text>(gemButton, 5, true)) {
            label->text = formatText("+{}", GENEROUS_GEM_COINS);
        }
    }
    if (story().shouldAvoidDupliateStoryRv() && level) markAsReplayed();
    if (storySelectionButton) {
        storySelectionButton->setActive(level && level->levelIndex > 1 && flags().storyLevelSelection);
    }
}

void MetaCanvas::markAsReplayed() {
    const auto video = find<TriggerEventOnRv>(level, 2, true);
    if (video && video->wasRvWatched()) stylePlayButtonWithouRvIcon();
    // Added whether or not a video was found or watched; only the icon depends on that.
    level->object().add<ReplayedLevel>();
}

void MetaCanvas::stylePlayButtonWithouRvIcon() {
    if (!playButton) return;
    for (const Ref<RectTransform>& part : findAll<RectTransform>(playButton, 2, true)) {
        // The search may return the button itself, and an Image on it would switch the whole
        // button off.
        if (&part->object() == &playButton->object()) continue;
        if (part->get<Image>()) {
            part->object().setActive(false);
        } else if (part->get<Text>()) {
            // With the icon gone, the text moves back to its anchor.
            part->setAnchoredX(0);
        }
    }
}

void MetaCanvas::refreshExclamationMarks() {
    for (const Ref<ItemUI>& card : findAll<ItemUI>(this, 10)) {
        const Ref<ItemModel> item = card->itemModel;
        const auto mark = find<ExclamationMarkSprite>(card, 5, true);
        if (!item || !mark) continue;
        // A balance equal to the price is enough: 100 coins mark an item that costs 100.
        mark->object().setActive(!item->DidPurchaseItem && CurrencyManager::Instance->count >= item->ItemPrice());
    }
}

// Without a game manager the gem is allowed. Otherwise it needs the switch or a level index of at
// least 101.
bool MetaCanvas::canShowGem() {
    return !GameManager::Instance || flags().showGemButton ||
           GameManager::Instance->levelIndex > LAST_LEVEL_INDEX_WITHOUT_GEM;
}

Routine MetaCanvas::monitorGemButton() {
    while (true) {
        // The wait comes first, so the gem cannot appear in the first second.
        co_await seconds(GEM_CHECK_SECONDS);
        refreshComeBackCaption();
    }
}

void MetaCanvas::refreshComeBackCaption() {
    if (!gemButton) return;
    // The player is stuck when the play button exists but is hidden, no item can be bought, and
    // the story has not begun.
    const bool isStuck = playButton && !playButton->object().activeSelf() &&
                         !story().isAtLeastOneItemAvailableToPurchase() && !storyStarted;
    const bool shown = isStuck && canShowGem();
    // Without this return the slide would start afresh at every check.
    if (shown == gemButton->object().activeSelf()) return;
    gemButton->object().setActive(shown);
    RectTransform& rect = gemButton->rectTransform();
    // Half the width is the offset of the slide, so 100 for a button 200 wide. Hiding happens
    // without one.
    if (shown) tween::anchoredX(rect, rect.size().x / 2, GEM_SLIDE_SECONDS).from();
}

void MetaCanvas::handleGemButtonClick() {
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::GemStory,
                                             {this, &MetaCanvas::handleGemsGranted}, {}, gemButton->transform());
}

void MetaCanvas::handleGemsGranted() {
    CurrencyManager::Instance->addCurrency(isGemGenerous() ? GENEROUS_GEM_COINS : GEM_COINS);
    // The coins are added even if another way out was taken meanwhile; only the reload is skipped
    // then.
    if (!std::exchange(leaving, true)) story().loadLatestLevel();
}

void MetaCanvas::handleStoryStarted() {
    // Also keeps the loop from showing the gem again after it is hidden below.
    storyStarted = true;
    if (exitButtonPanel) exitButtonPanel->setActive(false);
    if (gemButton) gemButton->object().setActive(false);
    if (storySelectionButton) storySelectionButton->setActive(false);
    if (!flags().hideStoreButtonOnStory) return;
    if (const auto hud = TransformUtils::findInScene<BlendShapeGameplayUI>(1)) {
        hud->storeButton->object().setActive(false);
    }
}

void MetaCanvas::handleExitClick() {
    if (std::exchange(leaving, true)) return;
    GameManager::Instance->transitionToNextLevel(true, StravonAdManager::Instance->requireAdWhenNavigatingToNextLevel);
}

void MetaCanvas::showStorySelectionUi() {
    if (std::exchange(leaving, true)) return;
    GameManager::Instance->showStorySelectionUi();
    if (const auto button = find<Button>(storySelectionButton)) UIUtils::disableButton(button);
}

// Spending is a negative addition: an amount of 40 adds -40.
void MetaCanvas::decreaseCurrency(int amount) {
    CurrencyManager::Instance->addCurrency(-amount);
}

// Takes nothing from the balance. The marks are worked out from the balance at the time of this
// call.
void MetaCanvas::animateCurrency(const Ref<Transform>& target) {
    CurrencyAnimation::animateCurrency(currencyPanel->transform(), target, FLYING_COINS);
    refreshExclamationMarks();
}

}  // namespace quellor
