/*
 * Runs the bonus round at the end of a level: an arrow sweeps to and fro, and the zone under it is
 * tracked on update so that the labels and the claim button show what a stop there would pay.
 * Claiming stops the arrow and starts a video, whose grant pays the multiplied amount, while
 * declining pays the plain amount. Both go through `pay`, which credits the balance first and then
 * animates the coins and the counter. `inputEnabled` holds off clicks while a choice is in
 * progress, and `advanced` lets only one payout through.
 */
#include "screens/meta/currency/currency_multiplier.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "posing/progress/simple_progress_providers.h"
#include "screens/framework/ui_utils.h"
#include "screens/level/blend_shape_complete_ui.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_widgets.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

constexpr int MULTIPLIERS[] = {5, 4, 3, 2, 4, 3, 2};
constexpr int ZONES_A_SIDE = 3;
constexpr float ROOM_NEEDED = 100;
constexpr float SWING_SHARE_OF_WIDTH = 0.9f;
constexpr float QUARTER_SWING_SECONDS = 0.75f;
constexpr float LEAVE_AFTER_VIDEO_SECONDS = 3;

}  // namespace

COMPONENT(CurrencyMultiplier, Generator,
          FIELDS(arrow, currencyAnimation, claimButton, noThanksButton, inputEnabled, multiplierTexts, offset4x,
                 offset3x, offset2x, defaultCurrencyAmountForLevelCompletion, progressProvider),
          ACTIONS(handleClaimMultiplierClick, handleNoThanksClick));

void CurrencyMultiplier::OnCreate() {
    ui = findParent<BlendShapeCompleteUI>(this);
    claimButtonText = find<Text>(claimButton);
    for (const Ref<Button>& button : {ui->storyButton, ui->storeButton}) {
        if (button) button->rectTransform().setAnchoredY(button->rectTransform().anchoredPosition().y + ROOM_NEEDED);
    }
    // Measured from the middle. A width of 400 gives 180, so with the default `offset2x` of 180
    // the outermost zones are entered only on a wider panel.
    const float reach = SWING_SHARE_OF_WIDTH * get<RectTransform>()->size().x / 2;
    const auto swingTo = [&](float x, float quarters) {
        return tween::anchoredX(arrow, x, quarters * QUARTER_SWING_SECONDS).ease(Ease::Linear);
    };
    // Going out in 0.75 s, across in 1.5 s and back in 0.75 s keeps one speed throughout, and
    // ending at 0 lets the loop restart without a jump.
    const Sequence swing = tween::sequence().append(swingTo(reach, 1)).append(swingTo(-reach, 2)).append(swingTo(0, 1));
    arrowTween = swing.loops(Tween::FOREVER);
}

void CurrencyMultiplier::OnUpdate() {
    const int zone = zoneAt(arrow->anchoredPosition().x);
    if (std::exchange(currentMulitplierIndex, zone) != zone) refreshTexts();
}

int CurrencyMultiplier::zoneAt(float x) const {
    const auto isPassed = [x](float bound) { return std::abs(x) > bound; };
    // Counts the bounds passed: x = -130 passes 55 and 125, so the ring is 2, and the left side
    // makes it zone 5, which pays 3 times.
    const auto ring = static_cast<int>(std::ranges::count_if(std::array{offset4x, offset3x, offset2x}, isPassed));
    return ring > 0 && x < 0 ? ring + ZONES_A_SIDE : ring;
}

int CurrencyMultiplier::getCurrentMultiplier() const {
    const bool known = currentMulitplierIndex >= 0 && currentMulitplierIndex < std::ssize(MULTIPLIERS);
    return known ? MULTIPLIERS[currentMulitplierIndex] : 1;
}

void CurrencyMultiplier::refreshTexts() {
    for (const Ref<Text>& label : multiplierTexts) label->color = Color::WHITE.withAlpha(0.5f);
    multiplierTexts[currentMulitplierIndex]->color = Color::WHITE;
    if (!claimButtonText) return;
    const std::string verb = LocalizedString::named("UI", "multiplierGet").text();
    claimButtonText->text = formatText("{}\n{}", verb, multipliedAmount());
}

void CurrencyMultiplier::handleClaimMultiplierClick() {
    if (advanced || !std::exchange(inputEnabled, false)) return;
    // Without this the arrow would swing on during the video, and the grant would pay for another
    // zone.
    arrowTween.kill();
    StravonAdManager::Instance->showRewardAd(StravonAdManager::RewardAdPlacement::GemMiniGame,
                                             {this, &CurrencyMultiplier::handleRewardGranted},
                                             {this, &CurrencyMultiplier::handleRewardClosed});
}

void CurrencyMultiplier::handleRewardGranted() {
    // A grant may arrive after the video has closed, and the plain reward has been taken.
    if (!advanced) pay(multipliedAmount(), 2);
}

void CurrencyMultiplier::handleRewardClosed() {
    // With no grant so far, the plain reward can still be taken during these seconds; after one,
    // `advanced` turns both buttons away.
    inputEnabled = true;
    leaveAfter(LEAVE_AFTER_VIDEO_SECONDS);
}

void CurrencyMultiplier::handleNoThanksClick() {
    if (advanced || !std::exchange(inputEnabled, false)) return;
    pay(defaultCurrencyAmountForLevelCompletion, 1.5f);
    UIUtils::disableButton(noThanksButton);
}

void CurrencyMultiplier::pay(int amount, float duration) {
    // Credited before `advance`, which takes the balance as the final figure and subtracts to find
    // where counting starts: 250 after a payout of 150 counts from 100.
    CurrencyManager::Instance->addCurrency(amount);
    advance(amount, duration);
}

void CurrencyMultiplier::advance(int addedCurrency, float duration) {
    if (std::exchange(advanced, true)) return;
    if (progressProvider) tween::value(progressProvider, progressProvider->progress, 1, 0.25f).ease(Ease::OutSine);
    const Ref<CurrencyPanel> panel = counter();
    currencyAnimation->duration = duration;
    currencyAnimation->animateCurrency(claimButton->transform(), panel->transform(), addedCurrency);

    const int balance = CurrencyManager::Instance->count;
    const float counting = duration * 0.8f;
    // Otherwise the panel's own refresh would write the final balance in the middle of the count.
    panel->updatePeriodically = false;
    panel->animateCount(counting, balance - addedCurrency, balance);
    leaveAfter(counting);
}

void CurrencyMultiplier::leaveAfter(float delay) {
    // By then the player may have left for the store or the story.
    callAfter(delay, [this] {
        if (GameManager::Instance->ui == ui) ui->handleAdvanceLevelClick();
    });
}

Ref<CurrencyPanel> CurrencyMultiplier::counter() const {
    return find<CurrencyPanel>(findParent<BlendShapeCompleteUI>(transform()));
}

void CurrencyMultiplier::generate() {
    currencyAnimation->animateCurrency(noThanksButton->transform(), counter()->transform(), 100);
}

}  // namespace quellor
