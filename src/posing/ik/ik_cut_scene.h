#pragma once

#include "posing/cutscene/guide_cut_scene.h"

namespace quellor {

/// A step in which an IK character is posed. On leaving, the limbs glide onto the target pose and stay there.
class IKCutScene : public GuideCutScene {
public:
    bool disableIKOnCompletion = true;  ///< Puppets too. Turn it off when another posing step follows.
    bool disableGuidePointsOnCompletion = true;
    bool autosolveOnCompletion = true;
    bool advanced = false;  ///< It has begun to leave, which it does only once.
    bool advancedByContinueButton = false;
    Event<> advanceListeners;  ///< Told when it begins to leave.
    bool disableAdvancement = false;

    void advanceCutScene() override;
    void advanceCutSceneByContinueButton() override;
    void setDisableAdvancement(bool disable) { disableAdvancement = disable; }

protected:
    bool refusesToAdvance() const override { return disableAdvancement; }

private:
    Routine doAdvanceCutScene();
};

/// Each time it is enabled, adds actions of other components to the listeners of the IK step above it.
class AssignCallbackToParentIKCutSceneAdvanceListener : public Component {
public:
    List<Ref<Component>> targets;
    List<std::string> methods;  ///< For each target, the name of an action without an argument.

    void registerCallback(Ref<Component> component, std::string method);

protected:
    void OnEnable() override { start(doAssign()); }

private:
    Routine doAssign();
};

}  // namespace quellor
