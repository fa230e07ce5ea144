/*
 * Ends an IK posing step in stages. Advancing notifies the listeners, then a routine lets the
 * guide points glide to their solution, switches off solvers, puppets and points as configured,
 * and only then hands over to the base class. A separate component hooks named actions of other
 * components into the step's listeners.
 */
#include "posing/ik/ik_cut_scene.h"

#include "engine/puppet/puppet.h"
#include "game/util/transform_utils.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/ik/ik_multi_guide_point.h"
#include "posing/level/blend_shape_level.h"

namespace quellor {
namespace {

constexpr int SEARCH_DEPTH = 15;
constexpr float GLIDE_SECONDS = 0.5f;
constexpr float CONTINUE_BUTTON_GLIDE_SECONDS = 1.5f;

List<Ref<GuidePoint>> findIkPoints(const Ref<BlendShapeLevel>& level) {
    List<Ref<GuidePoint>> points;
    for (const auto& point : findAll<IKGuidePoint>(level, SEARCH_DEPTH)) points.push_back(point);
    for (const auto& point : findAll<IKMultiGuidePoint>(level, SEARCH_DEPTH)) points.push_back(point);
    return points;
}

template <class T>
void disableAll(const Ref<BlendShapeLevel>& level) {
    for (const Ref<T>& component : findAll<T>(level, SEARCH_DEPTH)) component->setEnabled(false);
}

}  // namespace

COMPONENT(IKCutScene, GuideCutScene,
          FIELDS(disableIKOnCompletion, disableGuidePointsOnCompletion, autosolveOnCompletion, advanceListeners,
                 disableAdvancement),
          ACTIONS(setDisableAdvancement));
COMPONENT(AssignCallbackToParentIKCutSceneAdvanceListener, Component, FIELDS(targets, methods));

void IKCutScene::advanceCutScene() {
    if (advanced || disableAdvancement) return;
    // Set before the listeners run, so that a listener that advances the step again returns at the
    // check above.
    advanced = true;
    advanceListeners();
    start(doAdvanceCutScene());
}

void IKCutScene::advanceCutSceneByContinueButton() {
    // Set before the base call, so that an advance it leads to already picks the longer glide.
    advancedByContinueButton = true;
    GuideCutScene::advanceCutSceneByContinueButton();
}

Routine IKCutScene::doAdvanceCutScene() {
    if (autosolveOnCompletion) {
        const float duration = advancedByContinueButton ? CONTINUE_BUTTON_GLIDE_SECONDS : GLIDE_SECONDS;
        bool gliding = false;
        // `|=` does not short-circuit, so each point is told to autocomplete even after one has
        // reported a glide. If none does, there is no wait.
        for (const Ref<GuidePoint>& point : findIkPoints(level)) gliding |= point->autocomplete(duration);
        if (gliding) co_await seconds(duration);
    }
    if (disableIKOnCompletion) {
        // Comes after the wait, so the solver keeps running during the glide.
        disableAll<FullBodyIK>(level);
        disableAll<Puppet>(level);
    }
    if (disableGuidePointsOnCompletion) {
        for (const Ref<GuidePoint>& point : findIkPoints(level)) point->object().setActive(false);
    }
    GuideCutScene::advanceCutScene();
}

void AssignCallbackToParentIKCutSceneAdvanceListener::registerCallback(Ref<Component> component, std::string method) {
    targets.push_back(std::move(component));
    methods.push_back(std::move(method));
}

Routine AssignCallbackToParentIKCutSceneAdvanceListener::doAssign() {
    // The lists are read a frame later, so callbacks registered in the frame of enabling are still
    // included.
    co_await nextFrame();
    const Ref<IKCutScene> step = findParent<IKCutScene>(this);
    // The two lists run in parallel: `methods` needs an entry for each target. An unknown action
    // throws, which leaves earlier targets added and later ones not.
    for (int i = 0; i < targets.count(); ++i) {
        Component& target = *targets[i];
        const Action* action = target.typeInfo().findAction(methods[i], false);
        if (!action) throwError("{} has no action {} without an argument", target.describe(), methods[i]);
        step->advanceListeners.add(target, [&target, action] { action->invoke(target, nullptr); });
    }
}

}  // namespace quellor
