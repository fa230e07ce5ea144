#pragma once

#include "engine/ui/button.h"
#include "screens/meta/currency/currency_widgets.h"

namespace quellor {

class CurrencyPanel;
class Level;

/// The overlay of a story chapter. It keeps the play button, the item cards, the offer of coins for a video and the
/// ways out in step with the balance and the chapter. The coins of a purchase fly with its own settings.
class MetaCanvas : public CurrencyAnimation {
public:
    Ref<CurrencyPanel> currencyPanel;
    Ref<Button> playButton;
    Ref<Button> gemButton;                              ///< Optional; hidden until the player is short of coins.
    Ref<Object> exitButtonPanel, storySelectionButton;  ///< Both optional.
    bool storyStarted = false;
    Ref<Level> level;

    static bool canShowGem();

    void handleGemButtonClick();
    void handleStoryStarted();
    void handleExitClick();
    void showStorySelectionUi();
    void handleLastLevelComingSoonClick() { showStorySelectionUi(); }
    void decreaseCurrency(int amount);

    /// Flies the coins of a purchase to `target`.
    void animateCurrency(const Ref<Transform>& target);
    void refreshExclamationMarks();
    /// Shows or hides the gem button.
    void refreshComeBackCaption();
    void stylePlayButtonWithouRvIcon();

protected:
    void OnStart() override;

private:
    void markAsReplayed();
    void handleGemsGranted();
    Routine monitorGemButton();

    bool leaving = false;
};

}  // namespace quellor
