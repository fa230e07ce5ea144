#pragma once

#include "engine/physics/contact_listener.h"
#include "posing/cutscene/cut_scene.h"

/// Small components that move a cut scene on to its next step, or change which step that is.
namespace quellor {

/// Advances a step when it starts, or some time after.
class AdvanceCutScene : public Component {
public:
    Ref<CutScene> cutScene;  ///< Left out: the nearest on or above it.
    float delay = 0;

    void advanceCutScene() { getCutScene()->advanceCutScene(); }
    Ref<CutScene> getCutScene();

protected:
    Routine OnStartRoutine() override;
};

/// Advances a step when any body enters its trigger.
class AdvanceCutSceneTrigger : public Component, public ContactListener {
public:
    Ref<CutScene> cutScene;

    void OnTriggerEnter(Collider&) override { cutScene->advanceCutScene(); }
};

/// Some time after being enabled, changes which step follows another.
class AssignNextCutScene : public Component {
public:
    Ref<CutScene> previous, next;
    bool requireDynamicCutSceneSkipFeature = true;
    float delay = 0;

protected:
    void OnEnable() override;

private:
    Routine doAssign();
};

/// When enabled, changes which step follows another, and may go on to it.
class SetNextCutScene : public Component {
public:
    Ref<CutScene> previous, next;
    bool advanceImmediately = false;
    bool waitForEndOfFrame = false;

protected:
    void OnEnable() override { start(doSetNext()); }

private:
    Routine doSetNext();
};

}  // namespace quellor
