/*
 * Handles clicks in the pose browser and fills its tag lists. A pose button passes its pose to the
 * shared controller, updates the texts and then loads the further characters the pose needs; its
 * subclasses do their own bookkeeping first. Tag buttons copy their label into a search field.
 */
#include "tools/poses/pose_buttons.h"

#include "tools/poses/poses_manager_controller.h"

namespace quellor {

COMPONENT(PoseButton, Component,
          FIELDS(ReferencedPoseData, myPosesManagerController, TagsText, AnimationName, UpdateMessage, myText),
          ACTIONS(OnClick));
COMPONENT(ButtonTagResults, PoseButton);
COMPONENT(ButtonAvatarAux, PoseButton);
COMPONENT(TagButton, Component, FIELDS(myText, InputFieldText), ACTIONS(OnClick));
COMPONENT(ButtonTagList1Button, TagButton);
COMPONENT(ButtonTagList2Button, TagButton);
COMPONENT(TagListController, Component, FIELDS(buttonTemplate));
COMPONENT(TagList1Controller, TagListController);
COMPONENT(TagList2Controller, TagListController);

void PoseButton::OnClick() {
    const PoseData& record = *ReferencedPoseData;
    myPosesManagerController->view(ReferencedPoseData);
    InputField::clearFocus();
    UpdateMessage->text = formatText("Loaded animation '{}'!", record.displayName());
    AnimationName->text = record.displayName();
    TagsText->text = PosesManagerController::tagLine(record);

    // The tests build on each other: a pose for three characters passes the first two and loads
    // PoseData2 and PoseData3.
    if (record.currentNecessaryAvatars >= NecessaryAvatars::TWO) SetAux1();
    if (record.currentNecessaryAvatars >= NecessaryAvatars::THREE) SetAux2();
    if (record.currentNecessaryAvatars >= NecessaryAvatars::FOUR) SetAux3();
}

void PoseButton::SetAux1() const {
    myPosesManagerController->LoadAux1(ReferencedPoseData->PoseData2);
}

void PoseButton::SetAux2() const {
    myPosesManagerController->LoadAux2(ReferencedPoseData->PoseData3);
}

void PoseButton::SetAux3() const {
    myPosesManagerController->LoadAux3(ReferencedPoseData->PoseData4);
}

// Finds its own position by comparing labels. Among equal titles the last one wins, and with no
// match currentButton keeps its value.
void ButtonTagResults::OnClick() {
    PosesManagerController& browser = *myPosesManagerController;
    for (int i = 0; i < browser.ButtonsFoundTitles.count(); ++i) {
        if (browser.ButtonsFoundTitles[i] == myText->text) browser.currentButton = i;
    }
    PoseButton::OnClick();
}

void ButtonAvatarAux::OnClick() {
    myPosesManagerController->noteMissingAuxButtons();
    PoseButton::OnClick();
}

// The label is used as the search text, so it must be exactly the tag.
void TagButton::OnClick() const {
    InputFieldText->interactable = true;
    InputFieldText->text = myText->text;
    InputField::clearFocus();
}

void TagListController::OnEnable() {
    myTagMonitor = TagMonitor::find();
    // Without a monitor the buttons from an earlier enabling stay in place.
    if (!myTagMonitor) return;
    // Old copies go first, or each enabling would list the tags again.
    destroyButtons(buttons);
    for (const std::string& tag : myTagMonitor->CurrentTags) {
        buttons.push_back(copyButton(buttonTemplate));
        buttons.back()->myText->text = tag;
    }
}

}  // namespace quellor
