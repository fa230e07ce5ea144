#pragma once

#include "engine/ui/button.h"
#include "engine/ui/number_pad.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// The settings, over the current screen.
class SettingsDialogUI : public UIManager {
public:
    Ref<RectTransform> dialog;
};

/// The sound, haptics, privacy and tracking buttons. The sound button also hides the way into debug mode.
class UISettingsPanel : public Component {
public:
    Ref<Button> settingsButton, privacyButton, hapticsButton, soundButton;
    Ref<Button> appleDataButton;  ///< Asks for the system's tracking authorisation.
    int tapCount = 0;             ///< On the sound button.
    Ref<NumberPad> activeKeyboard;

    bool isAppleDataRequired() const;
    void refreshButtonState();
    static void updateButtonState(Button& button, bool disabled);

    /// Folds the other buttons open or shut.
    void handleSettingsButtonClick();
    void handlePrivacyButtonClick();
    void handleAppleDataButtonClick();
    void handleSoundButtonClick();
    void hndleHapticsButtonClick();
    /// Until the game is restarted.
    void activateDebugMode();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void countDebugTap();
};

}  // namespace quellor
