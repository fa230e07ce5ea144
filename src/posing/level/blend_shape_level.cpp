/*
 * Runs a posing level: it tracks the guide points, keeps the IK solvers without weight for the
 * first frames, and settles which guide point a touch belongs to when several overlap.
 * `guidePoints` is filled on creation, again at the start if still empty, and anew whenever a cut
 * scene is enabled. A touch goes from the input manager to handleTouchDown, and one physics step
 * later the nearest touched point keeps it while its rivals are cancelled. The remaining methods
 * start features behind flags and take the continue button away as the level ends.
 */
#include "posing/level/blend_shape_level.h"

#include "behaviours/camera/camera_multi_target.h"
#include "engine/ik/full_body_ik.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/cutscene/cut_scene.h"
#include "posing/guide/guide_point.h"
#include "posing/touch/input_manager.h"
#include "screens/level/blend_shape_gameplay_ui.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

void hideContinueButton() {
    if (const auto screen = TransformUtils::findInScene<BlendShapeGameplayUI>(3)) screen->hideContinueButton();
}

void updateCameraEveryFrame() {
    const Ref<Camera> camera = Camera::main();
    const Ref<CameraMultiTarget> framing = camera ? camera->get<CameraMultiTarget>() : nullptr;
    // Only framing that updates at the end of the frame is switched; other modes stay as they are.
    if (framing && framing->updateType == CameraMultiTarget::UpdateType::EndOfFrame) {
        framing->updateType = CameraMultiTarget::UpdateType::Update;
    }
}

}  // namespace

COMPONENT(BlendShapeLevel, Level, FIELDS(title, localizedTitle, cancelOverlappingGuide),
          ACTIONS(updateGuidePoints, setTransitioningToFinish, setCancelOverlappingTouches));

void BlendShapeLevel::OnCreate() {
    Level::OnCreate();
    inputManager->touchToggleListeners.add(this, &BlendShapeLevel::handleTouchDown);
    guard([&] {
        guidePoints = findAll<GuidePoint>(this, 10);
        muteSolvers();
    });
}

void BlendShapeLevel::muteSolvers() {
    for (const Ref<FullBodyIK>& ik : findAll<FullBodyIK>(this, 8)) {
        // The exchange sets the weight to 0 at once and hands the old one to the routine: a solver
        // at 0.8 drops to 0 now and returns to 0.8 two frames later.
        start(doSetIkPositionWeight(ik, std::exchange(ik->weight, 0)));
    }
}

Routine BlendShapeLevel::doSetIkPositionWeight(Ref<FullBodyIK> ik, float weight) {
    co_await frames(2);
    // Overwrites any weight set during the wait.
    ik->weight = weight;
}

void BlendShapeLevel::OnStart() {
    if (guidePoints.empty()) guidePoints = findAll<GuidePoint>(this, 10);
    if (AudioManager::Instance) AudioManager::Instance->placementCounter = 0;
    // Everything below depends on flags, so without them the level starts plain.
    if (!FeatureFlags::Instance) return;
    start(playSneakyPuzzleMusicAfterDelay());
    if (flags().smootherCamera) updateCameraEveryFrame();
    if (flags().audioAds) start(doShowAudioAd());
}

void BlendShapeLevel::OnDisable() {
    if (const auto framing = find<CameraMultiTarget>(Camera::main(), 1)) framing->ClearTargets();
}

void BlendShapeLevel::handleCutSceneEnabled(Ref<CutScene> cutScene) {
    currentCutScene = std::move(cutScene);
    updateGuidePoints();
}

void BlendShapeLevel::updateGuidePoints() {
    if (const auto screen = TransformUtils::findInScene<BlendShapeGameplayUI>(2)) screen->updateGuidePoints(this);
    guidePoints = findAll<GuidePoint>(this, 15);
}

void BlendShapeLevel::handleFinished() {
    Level::handleFinished();
    hideContinueButton();
}

void BlendShapeLevel::setTransitioningToFinish(bool transitioning) {
    transitioningToFinish = transitioning;
    // Passing false only clears the state; it does not bring the button back.
    if (transitioning && !finished) hideContinueButton();
}

void BlendShapeLevel::handleTouchDown(bool touchDown) {
    if (!touchDown || !cancelOverlappingGuide) return;
    // The finger matters only with multi-touch. Otherwise all touched points compete, and
    // NO_FINGER just fills the argument.
    start(doCancelTouchesOverlapingGuides(multiTouch ? inputManager->fingerId : TouchPlane::NO_FINGER));
}

Routine BlendShapeLevel::doCancelTouchesOverlapingGuides(int finger) {
    // By then every plane and point has seen this touch.
    co_await physicsStep();
    Ref<GuidePoint> nearest;
    float nearestDistance = 0;
    // Goes over a copy, so that a change to the list while a touch is being cancelled cannot upset
    // the loop.
    for (const Ref<GuidePoint>& point : List(guidePoints)) {
        if (!point || !point->isTouchDown) continue;
        // A point held through its plane by another finger takes no part in this contest.
        if (multiTouch && point->touchPlane && point->touchPlane->fingerid != finger) continue;
        if (multiTouch && nearest && nearest->touchPlane == point->touchPlane) continue;
        const float distance = point->getTouchDistanceToControlPoint();
        // The nearest point so far meets each later one, and the loser is cancelled at once. With
        // distances 3, 1 and 2, the second point ousts the first and then the third is cancelled.
        // On a tie the earlier point stays.
        if (nearest && distance >= nearestDistance) {
            point->cancelTouch();
            continue;
        }
        if (nearest) nearest->cancelTouch();
        nearest = point;
        nearestDistance = distance;
    }
}

bool BlendShapeLevel::tryInterceptSpecialAdLevelAdvancement() {
    if (!flags().varyingProgression) return false;
    const auto item = SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression();
    if (!item) return false;
    // An item that is not to be skipped gives true only if its screen came up. A skipped one moves
    // on to the next level right here, so the result is true as well.
    if (!item->shouldSkip()) return static_cast<bool>(GameManager::Instance->showSpecialLevelAdProgressionUi(item));
    GameManager::Instance->transitionToNextLevel(/*shouldTransition=*/true, /*showAd=*/true);
    return true;
}

}  // namespace quellor
