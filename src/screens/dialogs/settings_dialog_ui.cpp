/*
 * Draws the settings buttons from the current sound and haptics state and passes their clicks to
 * the device services. Each handler that changes a setting then calls refreshButtonState, which
 * dims what is off. Clicks on the sound button are also counted: enough of them open a number pad,
 * and OnUpdate compares its text with the device's access code until they match and debug mode is
 * switched on.
 */
#include "screens/dialogs/settings_dialog_ui.h"

#include "device/device.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/constants.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

constexpr int TAP_THAT_OPENS_THE_PAD = 17;
constexpr int FIRST_TAP_THAT_VALIDATES_ADS = 26;

}  // namespace

COMPONENT(SettingsDialogUI, UIManager, FIELDS(dialog));
COMPONENT(UISettingsPanel, Component,
          FIELDS(settingsButton, privacyButton, hapticsButton, soundButton, appleDataButton),
          ACTIONS(refreshButtonState, handleSettingsButtonClick, handlePrivacyButtonClick, handleAppleDataButtonClick,
                  handleSoundButtonClick, hndleHapticsButtonClick, activateDebugMode));

void UISettingsPanel::OnEnable() {
    // This only hides the button. Showing it again is left to handleSettingsButtonClick.
    if (!isAppleDataRequired()) appleDataButton->object().setActive(false);
    refreshButtonState();
}

bool UISettingsPanel::isAppleDataRequired() const {
    return device::publisher().isTrackingAuthorizationRequired();
}

void UISettingsPanel::refreshButtonState() {
    updateButtonState(*soundButton, AudioManager::Instance->isMuted());
    updateButtonState(*hapticsButton, !Constants::hapticsEnabled);
}

void UISettingsPanel::updateButtonState(Button& button, bool disabled) {
    button.image()->setAlpha(disabled ? 0.5f : 1);
}

void UISettingsPanel::handleSettingsButtonClick() {
    // Each button flips its own state, so buttons that start out of step with each other stay so.
    for (const Ref<Button>& button : {privacyButton, hapticsButton, soundButton})
        button->object().setActive(!button->object().activeSelf());
    // A visible button is hidden whatever the requirement says; a hidden one appears only if
    // authorisation is required.
    appleDataButton->object().setActive(!appleDataButton->object().activeSelf() && isAppleDataRequired());
    refreshButtonState();
}

void UISettingsPanel::handlePrivacyButtonClick() {
    device::publisher().openPrivacyPolicy();
}

void UISettingsPanel::handleAppleDataButtonClick() {
    device::publisher().requestTrackingAuthorization();
}

void UISettingsPanel::handleSoundButtonClick() {
    AudioManager::Instance->toggleMuted();
    refreshButtonState();
    countDebugTap();
}

void UISettingsPanel::hndleHapticsButtonClick() {
    device::analytics().errorEvent(device::Severity::Warning, "Haptic toggled");
    Constants::hapticsEnabled = !Constants::hapticsEnabled;
    refreshButtonState();
}

void UISettingsPanel::countDebugTap() {
    ++tapCount;
    // Tested for equality, so the 17th tap opens the pad and the 18th does not open another.
    if (tapCount == TAP_THAT_OPENS_THE_PAD && !activeKeyboard) activeKeyboard = NumberPad::open();
    if (tapCount >= FIRST_TAP_THAT_VALIDATES_ADS) device::ads().validateIntegration();
}

void UISettingsPanel::OnUpdate() {
    if (!activeKeyboard) return;
    const std::string code = device::phone().debugAccessCode();
    // An empty code counts as no code at all, or a pad with nothing typed in it would match.
    if (code.empty() || activeKeyboard->text() != code) return;
    // The field is emptied as the pad closes, so the next update returns at once and debug mode is
    // activated a single time.
    std::exchange(activeKeyboard, nullptr)->close();
    activateDebugMode();
}

void UISettingsPanel::activateDebugMode() {
    flags().showDebugLevelNavigationButtons = flags().debugLoggingEnabled = true;
    setLogEnabled(true);
    GameManager::Instance->showProductionDebugConsole();
}

}  // namespace quellor
