/*
 * Gives screens their shared life cycle: a fade in at the start, guarded clicks that are handed to
 * GameManager, and a fade out that ends in destruction. Flow handlers go through spendInput, so
 * the first click uses up the screen's input for all of them. Dismissing a modal has a guard of
 * its own, based on time and modalDismissed, and ends in hideAndDestroy.
 */
#include "screens/framework/ui_manager.h"

#include "engine/render/material.h"
#include "engine/render/render_tweens.h"
#include "engine/ui/widget_tweens.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.4f;
constexpr float MODAL_GUARD_SECONDS = 0.75f;

}  // namespace

COMPONENT(UIManager, Component, FIELDS(inputEnabled, backgroundColor),
          ACTIONS(handleAdvanceLevelClick, handleRestartGameAfterFailureClick, handleRestartGameAfterSuccessClick,
                  handleRestartGameDuringGameplayClick, handleResetGameClick, handleStartLevel, handleSkipClick,
                  vibrateButtonClick, dismissModal, fadeInAllImages, fadeOutAllImages, DestroyWithDelay),
          OVERLOAD(hideAndDestroy), OVERLOAD(hideAndDestroy, float));

// Defined here, where Material is a complete type, because the unique_ptr member needs that to
// delete it.
UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::OnStart() {
    enabledTimestamp = Time::now();
    bg = find<Image>(this, "Background");
    if (bg) fadeInBackground();
    fadeInAllImages(FADE_IN_SECONDS);
    if (flags().vidrelIcon) swapVideoSprites();
}

void UIManager::fadeInBackground() {
    // The screen owns its own copy, so that tinting it leaves other users of the original material
    // unchanged.
    backgroundMaterial = bg->material ? bg->material->copy() : std::make_unique<Material>();
    bg->material = *backgroundMaterial;
    backgroundMaterial->color = backgroundMaterial->color2 = backgroundColor.withAlpha(0);
    // The fade ends fully opaque whatever alpha was configured. The transparent starting colour
    // has been taken already.
    backgroundColor.a = 1;
    tween::color(bg->material, backgroundColor, FADE_IN_SECONDS);
}

void UIManager::swapVideoSprites() {
    const StravonAdManager& ads = *StravonAdManager::Instance;
    const std::pair<Ref<Sprite>, Ref<Sprite>> swaps[] = {{ads.videoIconSprite, ads.vidrelIconSprite},
                                                         {ads.videoButtonSprite, ads.vidrelButtonSprite},
                                                         {ads.videoButtonSprite2, ads.vidrelButtonSprite2}};
    for (const Ref<Image>& image : findAll<Image>(this, 20, true)) {
        for (const auto& [video, vidrel] : swaps) {
            // An unset video sprite is skipped, as it would otherwise match every image that has
            // no sprite.
            if (!video || image->sprite != video) continue;
            image->sprite = vidrel;
            image->preserveAspect = true;
        }
    }
}

void UIManager::fadeAllImages(const Transform& root, float targetAlpha, float delay) {
    root.object().visitTree([&](const Object& widget) {
        const Ref<Graphic> graphic = widget.get<Graphic>();
        // Inactive widgets are left out, so one that is activated later appears at its own alpha
        // without a fade.
        if (!graphic || !widget.activeInHierarchy()) return;
        // Here `delay` is the length of the fade. With -1 and 0.5, a graphic of alpha 0.8 goes
        // from 0 to 0.8 in half a second.
        if (targetAlpha < 0) {
            tween::fade(graphic, 0, delay).from();
        } else if (delay > 0) {
            tween::fade(graphic, targetAlpha, delay);
        } else {
            graphic->setAlpha(targetAlpha);
        }
    });
}

void UIManager::fadeOutAllImages(float delay) {
    // The background's tint lives in its material, so it is faded separately from the graphics'
    // own alpha.
    if (bg && bg->material) tween::color(bg->material, backgroundColor.withAlpha(0), delay);
    fadeAllImages(transform(), 0, delay);
}

void UIManager::hideAndDestroy() {
    hideAndDestroy(FADE_OUT_SECONDS);
}

// Overriding the form without arguments does not affect callers that pass a delay, since they come
// straight here.
void UIManager::hideAndDestroy(float delay) {
    fadeOutAllImages(delay);
    // Destruction waits exactly as long as the fade, 0.4 seconds by default.
    start(DestroyWithDelay(delay));
}

Routine UIManager::DestroyWithDelay(float delay) {
    co_await seconds(delay);
    destroy(object());
}

bool UIManager::tryDismissModal() {
    // Time counts from OnStart, and the limit itself is still too early: a click after 0.75
    // seconds is refused, one after 0.8 is taken.
    if (modalDismissed || Time::now() - enabledTimestamp <= MODAL_GUARD_SECONDS) return false;
    // Set before the fade begins, because the dialog can still be clicked while it fades out.
    modalDismissed = true;
    hideAndDestroy();
    return true;
}

Routine UIManager::doVibrate() {
    // By then an ad that the click opened is known to be showing.
    co_await nextFrame();
    if (!StravonAdManager::Instance->isAdCurrentlyDisplayed) VibrationManager::vibrate(device::HapticType::LightImpact);
}

void UIManager::handleAdvanceLevelClick() {
    if (spendInput()) GameManager::Instance->handleAdvanceLevel(true, true, true, true);
}

void UIManager::handleRestartGameAfterFailureClick() {
    if (!spendInput()) return;
    GameManager& game = *GameManager::Instance;
    // With adAfterFail off, the second argument is false after one failure in a row and true after
    // two. noAdAfterFail overrides both cases.
    game.handleRestartGame(false, (flags().adAfterFail || game.numberOfLevelFailsInARow > 1) && !flags().noAdAfterFail);
}

void UIManager::handleRestartGameAfterSuccessClick() {
    if (spendInput()) GameManager::Instance->handleRestartGame(true, true);
}

void UIManager::handleRestartGameDuringGameplayClick() {
    if (spendInput()) GameManager::Instance->handleRestartGame(true, false);
}

void UIManager::handleResetGameClick() {
    if (spendInput()) GameManager::Instance->handleResetGame();
}

void UIManager::handleStartLevel() {
    if (spendInput()) GameManager::Instance->handleLevelStarted();
}

void UIManager::handleSkipClick() {
    // Skipping does not spend the input, so the guarded handlers still work afterwards. Without a
    // level it does nothing.
    const auto level = TransformUtils::findInScene<Level>(2);
    if (!level) return;
    level->handleSkip();
    GameManager::Instance->showGameplayUi();
}

}  // namespace quellor
