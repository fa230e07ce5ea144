/*
 * Leaves a morphing step once its goal is reached, at once or by way of a continue button. With
 * the button, one routine shows it after a delay while another polls the guide points. Every way
 * out goes through `advanceCutScene`, whose flag lets only the first call start the closing
 * routine, which ends in the base class.
 */
#include "posing/blendshape/blend_shape_cut_scene.h"

#include "game/util/transform_utils.h"
#include "posing/blendshape/blend_shape_guide_point.h"
#include "posing/continue/show_continue_button.h"
#include "posing/level/blend_shape_level.h"

namespace quellor {
namespace {

constexpr float BUTTON_DELAY = 2;
constexpr float POLL_SECONDS = 0.5f;
constexpr int SEARCH_DEPTH = 15;

}  // namespace

COMPONENT(BlendShapeCutScene, GuideCutScene,
          FIELDS(disableGuidePointsOnCompletion, advanceListeners, showContinueButtonWhenProgressAchieved,
                 delayBeforeAdvance));

void BlendShapeCutScene::advanceCutSceneByProgressProvider() {
    if (!showContinueButtonWhenProgressAchieved || !find<ShowContinueButtonWithDelay>(this)) return advanceCutScene();
    start(doShowButtonWithDelay(BUTTON_DELAY));
    start(doMonitorFullCompletion());
}

Routine BlendShapeCutScene::doShowButtonWithDelay(float delay) {
    co_await seconds(delay);
    if (const auto button = find<ShowContinueButtonWithDelay>(this)) button->showButton(ContinueButtonType::Continue);
}

Routine BlendShapeCutScene::doMonitorFullCompletion() {
    const auto points = findAll<BlendShapeGuidePoint>(level, SEARCH_DEPTH);
    do {
        // Waits before the first test, so a level without points advances after one poll.
        co_await seconds(POLL_SECONDS);
    } while (!std::ranges::all_of(points, &GuidePoint::autocompleted));
    advanceCutScene();
}

void BlendShapeCutScene::advanceCutScene() {
    if (!std::exchange(advanced, true)) start(doAdvanceCutScene());
}

Routine BlendShapeCutScene::doAdvanceCutScene() {
    // Listeners are told while the points are still active and before the delay.
    advanceListeners();
    if (disableGuidePointsOnCompletion) {
        for (const auto& point : findAll<BlendShapeGuidePoint>(level, SEARCH_DEPTH)) point->object().setActive(false);
    }
    co_await seconds(delayBeforeAdvance);
    // Named explicitly, since the override would find the flag set and do nothing.
    GuideCutScene::advanceCutScene();
}

}  // namespace quellor
