/*
 * Turns a progress value into the bar's visible width by moving its right edge. The value comes
 * from the clock in OnUpdate or from a caller through setProgress, and passing 1 can close the
 * screen.
 */
#include "screens/small/ui_loading_bar.h"

#include "engine/tween/tween.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float LOGO_ZOOM = 1.1f;
constexpr float ZOOM_SECONDS = 0.5f;
/// A shorter bar would be all rounded ends.
constexpr float LEAST_SHOWN = 0.05f;

}  // namespace

COMPONENT(UILoadingBar, UIManager,
          FIELDS(minProgress, maxProgress, progress, updateProgressBasedOnElapsedTime, loadingDuration,
                 finishWhenProgressReachedOne, logo, animateLogo),
          ACTIONS(setProgress));

void UILoadingBar::OnStart() {
    progressBar = find<RectTransform>(this, progressImageName, 6);
    // Measured before the first setProgress, which shrinks the bar.
    progressBarWidth = progressBar->size().x;
    setProgress(0);
    if (!animateLogo) return;
    tween::sequence()
        .append(tween::scale(logo->transform(), LOGO_ZOOM, ZOOM_SECONDS))
        .append(tween::scale(logo->transform(), 1, ZOOM_SECONDS))
        .loops(Tween::FOREVER);
}

void UILoadingBar::OnUpdate() {
    if (finished || !updateProgressBasedOnElapsedTime) return;
    // The floor keeps a duration of 0 from dividing by zero. At 2 seconds, a frame of 0.02 adds
    // 0.01.
    setProgress(progress + Time::delta() / std::max(loadingDuration, 1e-4f));
}

void UILoadingBar::setProgress(float value) {
    progress = value;
    // Exactly 1 leaves the screen open; `finished` keeps it from closing twice.
    if (value > 1 && finishWhenProgressReachedOne && !finished) {
        finished = true;
        progress = 1;
        hideAndDestroy();
    }
    if (!progressBar) return;
    const float shown = lerpUnclamped(minProgress, maxProgress, progress);
    const float hidden = shown < LEAST_SHOWN ? 1 : 1 - shown;
    // The offset is negative: a quarter shown on a bar 400 wide gives -300.
    progressBar->setOffsetMax({-hidden * progressBarWidth, progressBar->offsetMax().y});
}

void UILoadingBar::zoominAndCallback(Callback<> callback) {
    tween::scale(logo->transform(), LOGO_ZOOM, ZOOM_SECONDS).onComplete(this, std::move(callback));
}

}  // namespace quellor
