#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace quellor {

/// The base of every screen and dialog. A screen fades in when it starts, takes one click that changes the game's
/// flow, and destroys itself after fading out.
class UIManager : public Component {
public:
    bool inputEnabled = true;
    Color backgroundColor = Color::WHITE;  ///< Of the image named "Background"; its alpha is not used.
    Ref<Image> bg;
    float enabledTimestamp = 0;
    bool modalDismissed = false;

    UIManager();
    ~UIManager() override;

    // These six act only while `inputEnabled` is set, and clear it.
    virtual void handleAdvanceLevelClick();
    virtual void handleRestartGameAfterFailureClick();
    virtual void handleRestartGameAfterSuccessClick();
    virtual void handleRestartGameDuringGameplayClick();
    void handleResetGameClick();
    void handleStartLevel();

    void handleSkipClick();
    void vibrateButtonClick() { start(doVibrate()); }

    virtual void hideAndDestroy();
    virtual void hideAndDestroy(float delay);
    Routine DestroyWithDelay(float delay);
    void dismissModal() { tryDismissModal(); }
    /// False when it has only just appeared, or was dismissed already.
    bool tryDismissModal();

    /// Fades every active graphic on and below `root`. A negative alpha fades each in to its own.
    static void fadeAllImages(const Transform& root, float targetAlpha, float delay);
    void fadeInAllImages(float delay) { fadeAllImages(transform(), -1, delay); }
    void fadeOutAllImages(float delay);

protected:
    void OnStart() override;
    /// The click guard: true for the first caller only.
    bool spendInput() { return std::exchange(inputEnabled, false); }

private:
    void fadeInBackground();
    void swapVideoSprites();
    Routine doVibrate();

    std::unique_ptr<Material> backgroundMaterial;
};

}  // namespace quellor
