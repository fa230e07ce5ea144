#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/ui/text.h"
#include "tools/poses/pose_data.h"

namespace quellor {

/// A turntable that shows groups of posed characters, one group at a time. Space turns it; Left and Right change the
/// view.
class PoseViewer : public Component {
public:
    List<Ref<Object>> Views;  ///< The children of each are its characters.
    Ref<Text> PosesNames;
    int TotalNumberPoses = 0;  ///< The index of the last view.
    int ActualPose = 0;
    float rotationSpeed = 160;  ///< Degrees a second.
    bool PlusRotationOn = false;
    bool automaticView = false;  ///< Moves on after each `maxtemp` frames of turning.
    int temp = 0;
    int maxtemp = 800;

    void ChangePoseForward();
    void ChangePoseBackward();

protected:
    void OnStart() override { show(0); }
    void OnUpdate() override;
    /// Whether an active child of a view is named in `PosesNames`.
    virtual bool isNamed(const Object& child) const;

private:
    void show(int index);
    void ChildrenList() const;
    void PlusRotation();
};

/// The capture scene: hands controllers and blank records out to the characters, and writes the records. Each of its
/// switches acts once and clears itself.
class DemoSceneManager : public PoseViewer {
public:
    std::string packTitle;

    bool SetControllers = false;
    std::string actualSeries = "Elders_2_";  ///< With a number, the name of a controller in Controllers/.
    int StartingNumber = 1;
    int totalInThisSeries = 0;
    bool AvatarV6SYSTEM = false;  ///< Each character has a hidden twin, tagged "Player", which gets the same.
    List<Ref<AnimatorController>> ToDistribute;
    List<Ref<Animator>> avatars, avatarsV6;

    bool DistributePoseDatas = false;
    int PoseDataDigitToStartWith = 0;
    List<Ref<PoseDataSetter>> avatars2;  ///< The characters that were given a record.

    bool WriteInfIntoPoseData = false;  ///< Writes the blank records.
    bool ForceOverWrite = false;        ///< Writes the others again.

    void requestWrite() { WriteInfIntoPoseData = true; }
    void requestOverWrite() { ForceOverWrite = true; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    List<Ref<Object>> childrenOfViews() const;
    void LoadControllersToDistribute();
    void collectAvatars();
    void DistributePoseDatasToViews();
    void WritePoseData();
    void OverWriteData();
};

/// A viewer that counts its views itself.
class NewDemoSceneManager : public PoseViewer {
public:
    NewDemoSceneManager() { maxtemp = 600; }

protected:
    void OnLoaded() override { TotalNumberPoses = Views.count() - 1; }
};

/// A viewer that a `RotationManager` can move on.
class DemoSceneManagerV2 : public PoseViewer {
protected:
    bool isNamed(const Object& child) const override { return child.tag != NOT_A_CHARACTER_TAG; }
};

/// Moves a viewer on after the turntable's marker, tagged "ptarget", has left its trigger so many times.
class RotationManager : public Component, public ContactListener {
public:
    Ref<DemoSceneManagerV2> myDSM;
    int maxTouches = 2;
    int counter = 0;

protected:
    void OnTriggerExit(Collider& other) override;
};

}  // namespace quellor
