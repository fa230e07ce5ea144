/*
 * Keeps a circle over its guide point and lets the point's progress colour it, scale it and
 * finally retire it. A loop at the end of the frame settles visibility, then moves the circle,
 * then starts an evaluation if the progress may have changed. The evaluation asks a point below
 * the threshold to autocomplete, and once the point is marked as solved the circle fades out and
 * disables itself. The guide point is shared state that other components may change or remove, so
 * it is tested again after waits.
 */
#include "posing/guide/guide_point_sprite.h"

#include "engine/ui/widget_tweens.h"
#include "game/flow/level.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/ragdoll/ragdoll_guide_point.h"
#include "screens/framework/ui_utils.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

constexpr float RESTING_SIZE = 0.95f;
constexpr float TOUCHED_GROWTH = 1.3f;
constexpr float GROW_SECONDS = 0.25f;
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

COMPONENT(GuidePointSprite, Component,
          FIELDS(followedTransform, guidePoint, progressGradient, flatColorProgressGradient, alwaysUpdate,
                 autocompletionThreshold));
COMPONENT(GuidePointGradientCustomizer, Component, FIELDS(gradient));

void GuidePointSprite::OnCreate() {
    level = TransformUtils::findInScene<Level>(2);
    image = get<Image>();
    rectTransform = get<RectTransform>();
    canvasRectTransform = rectTransform->canvasRect();
    image->setEnabled(false);
    // A circle laid out 100 wide rests at 95 and grows to 123.5 while touched. The size is applied
    // only with the `outlineMoreClarity` flag.
    originalRectTransformSize = rectTransform->sizeDelta() * RESTING_SIZE;
}

Routine GuidePointSprite::OnStartRoutine() {
    if (flags().outlineMoreClarity) {
        if (const Ref<Outline> outline = get<Outline>()) outline->setEnabled(true);
        rectTransform->setSizeDelta(touchSize());
    }
    // A ragdoll can change its pose without being dragged, so waiting for a drag would miss
    // progress.
    if (guidePoint.as<RagdollGuidePoint>()) alwaysUpdate = true;
    // The level may have been left in the very frame that made this circle.
    if (guidePoint) guard([&] { chooseGradient(); });
    while (true) {
        co_await endOfFrame();
        updateVisibility();
        // `follow` uses the guide point unchecked, so it relies on `updateVisibility` having just
        // confirmed that it exists.
        if (followedTransform && guidePointWasEnabledLastFrame) follow();
    }
}

// Colours set on the point itself win over the flag.
void GuidePointSprite::chooseGradient() {
    if (const auto customizer = guidePoint->get<GuidePointGradientCustomizer>()) {
        gradient = customizer->gradient;
    } else {
        gradient = flags().useFlatColorGreenCircleHints ? flatColorProgressGradient : progressGradient;
    }
}

bool GuidePointSprite::isGuidePointEnabled() const {
    return guidePoint && guidePoint->enabled() && guidePoint->object().activeSelf() && guidePoint->touchPlane &&
           guidePoint->touchPlane->enabled() && guidePoint->initialized;
}

void GuidePointSprite::updateVisibility() {
    const bool isEnabled = isGuidePointEnabled();
    // The image is touched only when the state flips, so a later change of `isImageEnabled` shows
    // at the next flip.
    if (std::exchange(guidePointWasEnabledLastFrame, isEnabled) == isEnabled) return;
    image->setEnabled(isEnabled && guidePoint->isImageEnabled());
}

void GuidePointSprite::follow() {
    const bool down = level && guidePoint->isTouchDown;
    const Vec3 position = followedTransform->position();
    const bool toggled = std::exchange(lastTouchDown, down) != down;
    // Compares with the previous frame, so a point that drifts untouched does not count as
    // dragged.
    const bool dragged = down && !approximately(position, lastPosition);
    lastPosition = position;
    if (toggled && flags().outlineMoreClarity) start(doAnimateTouchSize());
    rectTransform->setAnchoredPosition(toCanvas(position));

    // The toggle matters because a point by default refuses to autocomplete while held: the
    // evaluation after the release is what lets a point dropped within range snap. The
    // `autocompleted` term covers points solved by something other than this circle.
    const bool mayHaveChanged = dragged || toggled || guidePoint->autocompleted || alwaysUpdate;
    if (mayHaveChanged && flags().useGreenCircleHints && guidePoint->allowGreenCircleHints) start(doEvaluate());
}

Vec2 GuidePointSprite::toCanvas(Vec3 worldPosition) const {
    return UIUtils::WorldToCanvasPosition(canvasRectTransform, Camera::main(), worldPosition);
}

Routine GuidePointSprite::doEvaluate() {
    co_await endOfFrame();
    if (!guidePoint) co_return;
    const float progress = guidePoint->getProgress();
    recolor(progress);
    // Asked for before autocompletion can alter the point, so that the size belongs to the same
    // progress as the colour.
    const float scale = guidePoint->getGuidePointSpriteScaleForProgress(progress);
    if (progress < autocompletionThreshold) tryAutocomplete();
    transform().setLocalScale(Vec3(scale));
}

void GuidePointSprite::recolor(float progress) {
    if (flags().guidePointBrushing) {
        const bool inside = progress < autocompletionThreshold;
        // Vibrates on entry only: with the threshold at 0.18, going from 0.25 to 0.15 does, going
        // on to 0.1 does not, and a return to 0.2 arms it again.
        const bool wasInside = std::exchange(wasWithinAutocompletionArea, inside);
        if (inside && !wasInside) VibrationManager::vibrateGuidePointBrushedImpact();
    }
    // Easing comes after the threshold test and changes a local copy, so it affects nothing but
    // the colour.
    if (flags().easeGuidePointColor) progress = eased(Ease::OutSine, progress);
    // Keeps the current alpha, so that recolouring does not undo a fade.
    image->color = gradient.evaluate(progress).withAlpha(image->color.a);
}

void GuidePointSprite::tryAutocomplete() {
    if (guidePoint->canAutocomplete()) guidePoint->autocompleteAfterShortDelay();
    // Also reached when the point refused or was already solved. The test of `enabled` keeps a
    // later evaluation from starting a second fade.
    if (!guidePoint->autocompleted || !enabled()) return;
    tween::fade(image, 0, FADE_SECONDS);
    setEnabled(false);
    autocompleted = true;
}

Vec2 GuidePointSprite::touchSize() const {
    return originalRectTransformSize * (lastTouchDown ? TOUCHED_GROWTH : 1);
}

Routine GuidePointSprite::doAnimateTouchSize() {
    co_await nextFrame();
    // A quick press and release would otherwise leave two tweens pulling at the same size.
    scaleTween.kill();
    scaleTween = tween::sizeDelta(rectTransform, touchSize(), GROW_SECONDS);
}

Vec3 GuidePointSprite::getHintFromPosition() const {
    return {rectTransform->anchoredPosition(), 0};
}

Vec3 GuidePointSprite::getHintToPosition() const {
    const Ref<IKGuidePoint> point = guidePoint.as<IKGuidePoint>();
    return point ? Vec3(toCanvas(point->getTargetPosition()), 0) : Vec3();
}

}  // namespace quellor
