/*
 * Holds the player on a blocking screen that polls the connection twice a second and closes once
 * the phone is online. A tap on the challenge button closes it too, and moves on to the crate
 * challenge level. Both ways out go through close(), which clears the static flag that OnStart
 * set.
 */
#include "services/offline/internet_required_ui.h"

#include "device/phone.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"

namespace quellor {
namespace {

constexpr float CONNECTION_CHECK_SECONDS = 0.5f;

}  // namespace

COMPONENT(InternetRequiredUI, UIManager, FIELDS(offlineChallengeButton), ACTIONS(handleOfflineChallengeButtonClick));
RESET_EACH_RUN(InternetRequiredUI::isInternetRequiredUiDisplayed);

void InternetRequiredUI::OnStart() {
    isInternetRequiredUiDisplayed = true;
    start(monitorConnection());
    if (offlineChallengeButton) presentChallengeButton();
    UIManager::OnStart();
}

Routine InternetRequiredUI::monitorConnection() {
    // The wait comes first, so the screen stays for at least half a second even if the phone is
    // already online.
    do {
        co_await seconds(CONNECTION_CHECK_SECONDS);
    } while (!device::phone().isOnline());
    close();
}

void InternetRequiredUI::presentChallengeButton() {
    if (!flags().offlineChallenge) return offlineChallengeButton->object().setActive(false);
    Transform& button = offlineChallengeButton->transform();
    // At zero scale the button stays unseen until the two-second interval has passed.
    button.setLocalScale(Vec3(0));
    tween::sequence().interval(2).append(tween::scale(button, 1, 1).ease(Ease::OutBack));
}

void InternetRequiredUI::handleOfflineChallengeButtonClick() {
    if (!spendInput()) return;
    close();
    const auto crates = ChallengesLevelPackManager::Instance->getCrateChallengeLevelDefinition();
    GameManager::Instance->transitionToNextLevel(true, true, crates);
}

void InternetRequiredUI::close() {
    isInternetRequiredUiDisplayed = false;
    hideAndDestroy();
}

}  // namespace quellor
