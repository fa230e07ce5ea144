/*
 * Drives a ring image that fills over `duration` while the component is enabled. Enabling starts a
 * tween that feeds setProgress and ends in handleLoadingComplete; disabling kills it. The
 * `complete` flag then blocks later runs, and updatePosition recomputes the ring's place on the
 * canvas from `followedTransform`.
 */
#include "screens/widgets/loading_progress_circle.h"

#include "engine/ui/widget_tweens.h"
#include "screens/framework/ui_utils.h"

namespace quellor {
namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

COMPONENT(LoadingProgressCircle, Component,
          FIELDS(image, bgImage, duration, completionListeners, gainFocusListeners, loseFocusListeners,
                 followedTransform, keepProgressWhenReenabled),
          ACTIONS(setProgress, handleLoadingComplete));

void LoadingProgressCircle::OnEnable() {
    if (complete) return;
    setProgress(progress);
    // A kept progress shortens the run so that the speed stays the same: at 0.25 of 8 seconds, 6
    // remain.
    const float remaining = keepProgressWhenReenabled ? duration * (1 - progress) : duration;
    tween = engine::tween::between(this, progress, 1, remaining, [this](float value) { setProgress(value); });
    tween.onComplete(this, [this] { handleLoadingComplete(); });
    gainFocusListeners();
    updatePosition();
}

void LoadingProgressCircle::OnDisable() {
    tween.kill();
    // Comes after the kill, so that the old tween can't write over the reset.
    if (!keepProgressWhenReenabled) setProgress(0);
    loseFocusListeners();
}

void LoadingProgressCircle::setProgress(float value) {
    image->fillAmount = progress = value;
}

void LoadingProgressCircle::handleLoadingComplete() {
    completionListeners();
    complete = true;
    engine::tween::fade(image, 0, FADE_SECONDS);
    engine::tween::fade(bgImage, 0, FADE_SECONDS);
}

void LoadingProgressCircle::updatePosition() {
    RectTransform& rect = *get<RectTransform>();
    const Vec3 place = followedTransform->position();
    rect.setAnchoredPosition(UIUtils::WorldToCanvasPosition(rect.canvasRect(), Camera::main(), place));
}

}  // namespace quellor
