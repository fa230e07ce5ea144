/*
 * Switches components on only while their season lasts, and pays out the coins of the greeting
 * modal, which closes itself shortly after the tap.
 */
#include "screens/meta/seasons/seasonal_components.h"

#include "screens/framework/ui_manager.h"
#include "screens/meta/currency/currency_manager.h"
#include "screens/meta/currency/currency_widgets.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

constexpr int WELCOME_BACK_COINS = 200;
constexpr int FLYING_COINS = 50;
constexpr float LEAVE_AFTER_SECONDS = 0.5f;

}  // namespace

COMPONENT(SeasonalEnableComponent, EnableComponent, FIELDS(season));
COMPONENT(SeasonalRewardModal, Component, FIELDS(currencyAnimation, playButton, currencyPanel),
          ACTIONS(handlePlayClick));

void SeasonalEnableComponent::OnEnable() {
    if (SeasonalUtils::isWithinSeason(season)) EnableComponent::OnEnable();
}

void SeasonalRewardModal::handlePlayClick() {
    // The flag stays set after the first tap, so another tap in the half second before the modal
    // closes pays nothing.
    if (std::exchange(clicked, true)) return;
    // The 50 flying coins are only for show; the balance rises by 200.
    currencyAnimation->animateCurrency(playButton, currencyPanel->transform(), FLYING_COINS);
    CurrencyManager::Instance->addCurrency(WELCOME_BACK_COINS);
    AudioManager::Instance->play(AudioManager::POPS);
    callAfter(LEAVE_AFTER_SECONDS, [this] { get<UIManager>()->hideAndDestroy(); });
}

}  // namespace quellor
