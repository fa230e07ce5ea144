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

void PoseButton::offer(Ref<PoseData> record) {
    ReferencedPoseData = std::move(record);
    myText->text = ReferencedPoseData->displayName();
}

void PoseButton::OnClick() {
    const PoseData& record = *ReferencedPoseData;
    myPosesManagerController->view(ReferencedPoseData);
    InputField::clearFocus();
    UpdateMessage->text = formatText("Loaded animation '{}'!", record.displayName());
    AnimationName->text = record.displayName();
    TagsText->text = PosesManagerController::tagLine(record);

    const Ref<PoseData> partners[] = {record.PoseData2, record.PoseData3, record.PoseData4};
    for (int i = 0; i < static_cast<int>(record.currentNecessaryAvatars); ++i) {
        myPosesManagerController->LoadAux(i + 1, partners[i]);
    }
}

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

void TagButton::OnClick() const {
    InputFieldText->interactable = true;
    InputFieldText->text = myText->text;
    InputField::clearFocus();
}

void TagListController::OnEnable() {
    myTagMonitor = TagMonitor::find();
    if (!myTagMonitor) return;
    destroyButtons(buttons);
    for (const std::string& tag : myTagMonitor->CurrentTags) {
        buttons.push_back(copyButton(buttonTemplate));
        buttons.back()->myText->text = tag;
    }
}

}  // namespace quellor
