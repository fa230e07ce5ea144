/*
 * Runs a sniper view in which holding the aim on a target fires by itself. focusOnTarget finds a
 * target and arms the progress circle, whose completion calls shootTarget; that raises the
 * target's event and starts the reload. Losing focus before then hides the circle and clears the
 * target. While reloading is set, no new target is accepted. OnUpdate separately keeps the sight
 * on the guide point's control point.
 */
#include "posing/props/sniper.h"

#include "behaviours/triggers/event_triggers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_tweens.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_utils.h"
#include "screens/widgets/loading_progress_circle.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

constexpr float MASK_CLEARING_SECONDS = 0.5f;
constexpr float MASK_RETURN_SECONDS = 0.25f;

}  // namespace

COMPONENT(SniperGuidePoint, GuidePoint, FIELDS(reloadDuration, shootingDuration));

COMPONENT(SniperGuidePointUI, UIManager, FIELDS(guidePoint, maskBg, sight, loadingProgressCirclePrefab),
          ACTIONS(focusOnTarget, loseFocusFromTarget, shootTarget, reload));

void SniperGuidePointUI::OnStart() {
    followedTransform = guidePoint->controlPoint;
    rectTransform = sight->rectTransform();
    bgRectTransform = maskBg->rectTransform();
    canvasRectTransform = find<Canvas>(this)->get<RectTransform>();
    UIManager::OnStart();
}

void SniperGuidePointUI::OnUpdate() {
    if (!followedTransform) return;
    lastPosition = followedTransform->position();
    const Vec2 aim = UIUtils::WorldToCanvasPosition(canvasRectTransform, Camera::main(), lastPosition);
    // With the aim at (100, 40) the sight goes there, while the mask background and the circle get
    // the opposite offset, (-100, -40).
    rectTransform->setAnchoredPosition(aim);
    bgRectTransform->setAnchoredPosition(-aim);
    if (currentLoadingProgressCircleRt) currentLoadingProgressCircleRt->setAnchoredPosition(-aim);
}

void SniperGuidePointUI::focusOnTarget(Ref<Transform> aimedAt) {
    const Ref<TriggerEvent> target = findParent<TriggerEvent>(aimedAt);
    // Aiming on at the same target must return here, or the circle would start again from 0 with
    // each call.
    if (!target || reloading || target == focusedTarget) return;
    // Has to come before the new target is stored, because it clears the same fields.
    loseFocusFromTarget();
    focusedTarget = target;
    // Used directly and not instantiated, so one circle serves every target.
    currentLoadingProgressCircle = loadingProgressCirclePrefab;
    currentLoadingProgressCircleRt = currentLoadingProgressCircle->get<RectTransform>();
    armCircle(*currentLoadingProgressCircle);
    VibrationManager::vibrateGuidePointBrushedImpact();
}

void SniperGuidePointUI::armCircle(LoadingProgressCircle& circle) {
    // Done once per screen: the first alphas are kept to be restored at each arming, and a second
    // listener would call shootTarget twice for one completion.
    if (!circleAlphas) {
        circleAlphas = {circle.image->color.a, circle.bgImage->color.a};
        circle.completionListeners.add(this, &SniperGuidePointUI::shootTarget);
    }
    // Stays inactive until progress, alphas, pose and duration are all set, so that it never shows
    // values from the previous target.
    circle.object().setActive(false);
    circle.complete = false;
    circle.setProgress(0);
    circle.image->setAlpha(circleAlphas->fill);
    circle.bgImage->setAlpha(circleAlphas->ring);
    circle.transform().setPositionAndRotation(sight->transform().position(), sight->transform().rotation());
    circle.duration = guidePoint->shootingDuration;
    circle.followedTransform = followedTransform;
    circle.object().setActive(true);
}

void SniperGuidePointUI::loseFocusFromTarget() {
    if (currentLoadingProgressCircle) currentLoadingProgressCircle->object().setActive(false);
    forgetTarget();
}

// Unlike losing focus, this leaves the circle's object active, as happens after a shot.
void SniperGuidePointUI::forgetTarget() {
    currentLoadingProgressCircle = {};
    currentLoadingProgressCircleRt = {};
    focusedTarget = {};
}

void SniperGuidePointUI::shootTarget() {
    // Without a focused target a completed circle neither fires nor starts a reload.
    if (!focusedTarget) return;
    focusedTarget->triggerEvent();
    forgetTarget();
    reload();
    VibrationManager::vibrateGuidePointImpact();
}

void SniperGuidePointUI::reload() {
    // A call during a reload stops here, so two sequences never fade the mask at once.
    if (std::exchange(reloading, true)) return;
    // With a reloadDuration of 2, the mask clears for 0.5 seconds, waits 1.5 and returns in 0.25,
    // so aiming works again after 2.25. Below 0.5 the wait is 0. The alpha to return to is read
    // while the sequence is being built, before the mask fades.
    tween::sequence()
        .append(tween::fade(maskBg, 0, MASK_CLEARING_SECONDS))
        .interval(std::max(guidePoint->reloadDuration - MASK_CLEARING_SECONDS, 0.0f))
        .append(tween::fade(maskBg, maskBg->color.a, MASK_RETURN_SECONDS))
        .call(this, [this] { reloading = false; });
}

}  // namespace quellor
