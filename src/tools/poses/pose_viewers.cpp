/*
 * Steps through a list of views, showing one at a time with the names of its characters'
 * controllers, while the turntable can spin. Arrow keys, a frame count or a trigger count change
 * the index, and each change goes through show. The capture scene adds work around this: at start
 * it hands out controllers and records, and on later frames it writes the records of the
 * characters collected in avatars2.
 */
#include "tools/poses/pose_viewers.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/input_field.h"
#include "tools/tool_files.h"

namespace quellor {
namespace {

constexpr auto TURNING_MARKER_TAG = "ptarget";

/// Counts one up, and starts again on reaching the limit.
bool countsUpTo(int& counter, int limit) {
    // With a limit of 3, successive calls give false, false, true; a limit of 1 gives true every
    // time.
    if (++counter < limit) return false;
    counter = 0;
    return true;
}

}  // namespace

COMPONENT(PoseViewer, Component,
          FIELDS(Views, PosesNames, TotalNumberPoses, rotationSpeed, PlusRotationOn, automaticView, maxtemp),
          ACTIONS(ChangePoseForward, ChangePoseBackward));
COMPONENT(DemoSceneManager, PoseViewer,
          FIELDS(packTitle, SetControllers, actualSeries, StartingNumber, totalInThisSeries, AvatarV6SYSTEM,
                 DistributePoseDatas, PoseDataDigitToStartWith, WriteInfIntoPoseData, ForceOverWrite),
          ACTIONS(requestWrite, requestOverWrite));
COMPONENT(NewDemoSceneManager, PoseViewer);
COMPONENT(DemoSceneManagerV2, PoseViewer);
COMPONENT(RotationManager, Component, FIELDS(myDSM, maxTouches));

void PoseViewer::OnUpdate() {
    if (input().wasReleased(Key::Space)) {
        PlusRotationOn = !PlusRotationOn;
    } else if (input().wasReleased(Key::RightArrow)) {
        ChangePoseForward();
    } else if (input().wasReleased(Key::LeftArrow)) {
        ChangePoseBackward();
    }
    PlusRotation();
    PosesNames->color = lerp(Color::RED, Color::BLUE, pingPong(Time::now(), 1));
}

void PoseViewer::ChangePoseForward() {
    // With TotalNumberPoses at 4, index 3 goes to 4 and 4 wraps to 0; an index above the last
    // stays where it is.
    show(ActualPose == TotalNumberPoses ? 0 : ActualPose + (ActualPose < TotalNumberPoses));
}

void PoseViewer::ChangePoseBackward() {
    show(ActualPose == 0 ? TotalNumberPoses : ActualPose - (ActualPose > 0));
}

// ActualPose is set first because ChildrenList reads it to pick the view, so the index must exist
// in Views.
void PoseViewer::show(int index) {
    ActualPose = index;
    for (int i = 0; i < Views.count(); ++i) Views[i]->setActive(i == index);
    ChildrenList();
}

bool PoseViewer::isNamed(const Object& child) const {
    return child.tag != NOT_A_CHARACTER_TAG && child.tag != TURNING_MARKER_TAG;
}

void PoseViewer::ChildrenList() const {
    std::string names;
    for (const Ref<Transform>& child : Views[ActualPose]->transform().children()) {
        if (!child->object().activeSelf() || !isNamed(child->object())) continue;
        const Ref<AnimatorController> controller = child->get<Animator>()->controller;
        if (controller) names += (names.empty() ? "" : " & ") + controller->assetName();
    }
    PosesNames->text = names;
    InputField::clearFocus();
}

void PoseViewer::PlusRotation() {
    if (!PlusRotationOn) return;
    transform().rotate(UP * rotationSpeed * Time::delta());
    // The count stands still while the turntable is stopped or automaticView is off.
    if (automaticView && countsUpTo(temp, maxtemp)) ChangePoseForward();
}

// The base start comes last because it shows view 0 and builds the caption from the controllers
// just handed out.
void DemoSceneManager::OnStart() {
    LoadControllersToDistribute();
    DistributePoseDatasToViews();
    PoseViewer::OnStart();
}

// If both switches are set in one frame, the records written by the first step are already marked,
// so the second clears their tags and writes them again.
void DemoSceneManager::OnUpdate() {
    PoseViewer::OnUpdate();
    WritePoseData();
    OverWriteData();
}

// Hidden views and hidden children are included, in view order. The pairing in collectAvatars and
// the numbering of records depend on that order.
List<Ref<Object>> DemoSceneManager::childrenOfViews() const {
    List<Ref<Object>> found;
    for (const Ref<Object>& view : Views) {
        for (const Ref<Transform>& child : view->transform().children()) {
            if (child->object().tag != NOT_A_CHARACTER_TAG) found.push_back(child->object());
        }
    }
    return found;
}

// Characters and twins are matched by position: avatars[i] belongs with avatarsV6[i], so the twins
// must come in the same order as their characters.
void DemoSceneManager::collectAvatars() {
    avatars.clear();
    avatarsV6.clear();
    for (const Ref<Object>& child : childrenOfViews()) {
        if (child->activeSelf()) {
            avatars.push_back(child->get<Animator>());
        } else if (AvatarV6SYSTEM && child->tag == "Player") {
            avatarsV6.push_back(child->get<Animator>());
        }
    }
}

// Needs a controller for each active character, so totalInThisSeries must be at least
// avatars.count().
void DemoSceneManager::LoadControllersToDistribute() {
    if (!std::exchange(SetControllers, false)) return;
    ToDistribute.clear();
    for (int i = 0; i < totalInThisSeries; ++i) {
        // Series "Elders_2_" from number 1 with a total of 3 gives Elders_2_1, Elders_2_2 and
        // Elders_2_3.
        const std::string controllerName = formatText("{}{}", actualSeries, StartingNumber + i);
        ToDistribute.push_back(load<AnimatorController>(fileInFolder("Controllers", controllerName)));
    }
    collectAvatars();
    for (int i = 0; i < avatars.count(); ++i) {
        avatars[i]->controller = ToDistribute[i];
        if (!AvatarV6SYSTEM) continue;
        avatarsV6[i]->controller = ToDistribute[i];
        for (const Ref<Transform>& part : avatarsV6[i]->transform().children()) {
            if (part->name() == "HEAD") part->get<Animator>()->controller = ToDistribute[i];
        }
    }
}

void DemoSceneManager::DistributePoseDatasToViews() {
    if (!std::exchange(DistributePoseDatas, false)) return;
    for (const Ref<Object>& child : childrenOfViews()) {
        const auto setter = child->get<PoseDataSetter>();
        if (!setter) throwError("{} needs a PoseDataSetter", child->path());
        // The number moves on with each child, hidden twins included: from 5, the first gets
        // PoseData5 and the next PoseData6.
        setter->AssignedPoseData =
            require<PoseData>(formatText("{}/PoseData{}", POSE_CAPTURE_FOLDER, PoseDataDigitToStartWith++));
        avatars2.push_back(setter);
    }
}

void DemoSceneManager::WritePoseData() {
    if (!std::exchange(WriteInfIntoPoseData, false)) return;
    for (const Ref<PoseDataSetter>& setter : avatars2) {
        if (!setter->AssignedPoseData->AlreadySet) setter->writeRecord();
    }
    logInfo("done");
}

void DemoSceneManager::OverWriteData() {
    if (!std::exchange(ForceOverWrite, false)) return;
    for (const Ref<PoseDataSetter>& setter : avatars2) {
        if (!setter->AssignedPoseData->AlreadySet) continue;
        setter->AssignedPoseData->Tags.clear();
        setter->writeRecord();
    }
    logInfo("over write done");
}

// The tag is tested first, so other colliders leave the counter alone. With maxTouches at 2, every
// second exit of the marker moves the viewer on.
void RotationManager::OnTriggerExit(Collider& other) {
    if (other.object().tag == TURNING_MARKER_TAG && countsUpTo(counter, maxTouches)) myDSM->ChangePoseForward();
}

}  // namespace quellor
