/*
 * Finds poses by tag, shows a chosen one on the preview characters and edits tags. A search resets
 * the preview, filters the library and makes a button for each match. A record passed to view
 * poses the selected character and becomes currentViewedPoseData, on which the arrow keys and the
 * edits of a single record depend. Every frame CheckNewAvatars reads that record to decide whether
 * alternative models replace the characters. A successful tag edit saves the records it changed
 * and ends in finishTagEdit, which refreshes the tag lists.
 */
#include "tools/poses/poses_manager_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "tools/poses/pose_buttons.h"
#include "tools/tool_files.h"

namespace quellor {
namespace {

constexpr int AUXILIARY_COUNT = 3;

void strike(const Object& avatar, Ref<AnimatorController> controller, Vec3 position, Quat rotation) {
    avatar.get<Animator>()->controller = std::move(controller);
    avatar.transform().setPositionAndRotation(position, rotation);
}

void strike(const Object& avatar, const PoseData& record) {
    strike(avatar, record.animatorController, record.AvatarPosition, record.AvatarRotation);
}

void imitate(const Object& avatar, const Object& model) {
    strike(avatar, model.get<Animator>()->controller, model.transform().position(), model.transform().rotation());
}

// Runs each frame after the turntable has turned, so a wanted model keeps following the character
// it replaces.
void standIn(Object& alternative, const Object& avatar, bool isWanted) {
    alternative.setActive(isWanted);
    if (isWanted) imitate(alternative, avatar);
}

// The capitals are written back into the field, so later messages quote them. The result refers to
// the field's own text, so a caller that clears the field needs a copy.
const std::string& upperCased(InputField& field) {
    return field.text = toUpper(field.text);
}

// The list is taken by value, so filtering leaves the caller's list whole; DoubleSearch relies on
// this to keep Results.
List<Ref<PoseData>> withTag(List<Ref<PoseData>> records, const std::string& tag) {
    std::erase_if(records, [&](const Ref<PoseData>& record) { return !record->hasTag(tag); });
    return records;
}

}  // namespace

COMPONENT(PosesManagerController, Component,
          FIELDS(AvatarRed, AvatarBLUE, RedMeshRender, BlueMeshRender, RedMaterial, BlueMaterial, InvisibleMaterial,
                 AvatarAuxiliar1, AvatarAuxiliar2, AvatarAuxiliar3, Aux1MeshRender, Aux2MeshRender, Aux3MeshRender,
                 Aux1Material, Aux2Material, Aux3Material, AvatarV6, AvatarV6Auxiliar1, AvatarV6Auxiliar2,
                 AvatarV6Auxiliar3, AvatarV7, AvatarV7Auxiliar1, AvatarV7Auxiliar2, AvatarV7Auxiliar3,
                 AvatarV6MeshRender, AvatarV7MeshRender, TPose, myTagList1Controller, myTagList2Controller,
                 Tag1InputField, Tag2InputField, AddTagInputField, RemoveTagInputField, SubstituteAllInputField,
                 NewTagInputField, LastActionMessage, TagsText, currentPoseText, buttonTemplate, buttonTemplate2,
                 rotationSpeed),
          ACTIONS(SingleSearch, DoubleSearch, AddTagToCurrentPoseData, RemoveTagCurrentPoseData, SubstituteTagInAll,
                  ColorAvatarActivatorInManagerRed, ColorAvatarActivatorInManagerBlue));

// avatarHasPoseApplied is cleared before the colour is chosen, so selectColor copies no pose. The
// monitor is rebuilt before the two list controllers are enabled.
void PosesManagerController::OnStart() {
    avatarHasPoseApplied = FirstSearch = false;
    rotationSpeed = 80;
    BuildTagList();
    ColorAvatarActivatorInManagerRed();
    InitiateTagList();
}

void PosesManagerController::OnUpdate() {
    if (input().wasReleased(Key::Space)) PlusRotationOn = !PlusRotationOn;
    PlusRotation();
    NavigateFast();
    // Comes last so that the models follow this frame's turn and any record change made through
    // NavigateFast.
    CheckNewAvatars();
}

void PosesManagerController::PlusRotation() const {
    if (PlusRotationOn) transform().rotate(UP * rotationSpeed * Time::delta());
}

// A search leaves no record viewed, so the keys do nothing until view has run. The index stops at
// both ends: with 5 buttons, Down does nothing at 4 and Up nothing at 0.
void PosesManagerController::NavigateFast() {
    if (!currentViewedPoseData) return;
    if (input().wasPressed(Key::DownArrow) && currentButton < ButtonsFound.count() - 1) {
        ButtonsFound[++currentButton]->OnClick();
    }
    if (input().wasPressed(Key::UpArrow) && currentButton > 0) ButtonsFound[--currentButton]->OnClick();
}

// The preview.

PosesManagerController::Role PosesManagerController::role(int number) const {
    if (number == 1) return {AvatarAuxiliar1, Aux1MeshRender, Aux1Material, AvatarV6Auxiliar1, AvatarV7Auxiliar1};
    if (number == 2) return {AvatarAuxiliar2, Aux2MeshRender, Aux2Material, AvatarV6Auxiliar2, AvatarV7Auxiliar2};
    if (number == 3) return {AvatarAuxiliar3, Aux3MeshRender, Aux3Material, AvatarV6Auxiliar3, AvatarV7Auxiliar3};
    return SelectedAvatarColorInManager == AvatarColorInManager::RED
               ? Role{AvatarRed, RedMeshRender, RedMaterial, AvatarV6, AvatarV7}
               : Role{AvatarBLUE, BlueMeshRender, BlueMaterial, AvatarV6, AvatarV7};
}

// The pose is copied before the other character is hidden. If the selected one is already active,
// only the stored colour changes.
void PosesManagerController::selectColor(AvatarColorInManager color) {
    SelectedAvatarColorInManager = color;
    Object& selected = *role(0).avatar;
    if (selected.activeSelf()) return;
    Object& other = color == AvatarColorInManager::RED ? *AvatarBLUE : *AvatarRed;
    if (avatarHasPoseApplied) imitate(selected, other);
    selected.setActive(true);
    other.setActive(false);
}

// A replaced character is hidden by its material and stays active, because activeSelf marks a role
// as in use; deactivating it would drop its model on the next frame. For a V6 record with one
// auxiliary shown, roles 0 and 1 get their V6 models, and 2 and 3 get none.
void PosesManagerController::CheckNewAvatars() const {
    const bool isViewing = avatarHasPoseApplied && currentViewedPoseData;
    const bool usesV6 = isViewing && currentViewedPoseData->AvatarV6;
    const bool usesV7 = isViewing && currentViewedPoseData->AvatarV7;
    if (usesV6 && usesV7) return;
    for (int number = 0; number <= AUXILIARY_COUNT; ++number) {
        const Role part = role(number);
        const bool isReplaced = part.avatar->activeSelf() && (usesV6 || usesV7);
        part.renderer->materials = {isReplaced ? InvisibleMaterial : part.material};
        standIn(*part.v6, *part.avatar, isReplaced && usesV6);
        standIn(*part.v7, *part.avatar, isReplaced && usesV7);
    }
    if (usesV6 || usesV7) (usesV6 ? AvatarV6MeshRender : AvatarV7MeshRender)->materials = {role(0).material};
}

void PosesManagerController::noteMissingAuxButtons() const {
    if (currentAuxQuantity == AuxQuantity::NONE) logInfo("button 2 empty");
}

// The selected character is left alone, as the loop starts at 1. exchange empties placedProp, so
// the next clear does not reach the same prop again.
void PosesManagerController::clearPreview() {
    destroyButtons(ButtonsFound2);
    currentAuxQuantity = AuxQuantity::NONE;
    destroy(std::exchange(placedProp, {}));
    for (int number = 1; number <= AUXILIARY_COUNT; ++number) role(number).avatar->setActive(false);
}

// Hides the auxiliaries, so LoadAux1 to LoadAux3 must come after it. Setting avatarHasPoseApplied
// lets selectColor carry the pose over and CheckNewAvatars use the record's model flags.
void PosesManagerController::view(const Ref<PoseData>& record) {
    currentViewedPoseData = record;
    clearPreview();
    avatarHasPoseApplied = true;
    strike(*role(0).avatar, *record);
    if (!record->UsesAProp) return;
    NecessaryProp = record->poseProp;
    // Under the turntable, so that it stays with the characters when they spin.
    placedProp = instantiate(NecessaryProp, record->PropPosition, record->PropRotation, transform());
    placedProp->transform().setLocalScale(record->PropSize);
}

void PosesManagerController::loadAux(int number, const Ref<PoseData>& record) {
    Object& avatar = *role(number).avatar;
    avatar.setActive(true);
    strike(avatar, *record);
    ButtonsFound2.push_back(copyButton(buttonTemplate2));
    ButtonsFound2.back()->ReferencedPoseData = record;
    ButtonsFound2.back()->SetText2(record->displayName());
    // NONE is 0, so number 2 gives TWO. The last call decides the value, so load the auxiliaries
    // in rising order.
    currentAuxQuantity = static_cast<AuxQuantity>(number);
}

// Searching.

void PosesManagerController::say(std::string message) const {
    LastActionMessage->text = std::move(message);
}

// Dropping currentViewedPoseData also blocks the arrow keys and edits of a single record, and
// makes CheckNewAvatars bring back the ordinary characters.
void PosesManagerController::resetView() {
    clearPreview();
    strike(*role(0).avatar, TPose, {}, {});
    currentViewedPoseData = nullptr;
    currentPoseText->text.clear();
    TagsText->text.clear();
}

void PosesManagerController::beginSearch(TypeOfSearh type) {
    destroyButtons(ButtonsFound);
    currentTypeOfSearch = type;
    Results = withTag(PoseData::library(), upperCased(*Tag1InputField));
}

// displayName reads the record's controller, so each match needs one. Resetting currentButton
// keeps it from pointing past a shorter list, and without a match FirstSearch stays as it was.
void PosesManagerController::showResults(const List<Ref<PoseData>>& matches) {
    ButtonsFoundTitles.clear();
    for (const Ref<PoseData>& record : matches) {
        ButtonsFound.push_back(copyButton(buttonTemplate));
        ButtonsFound.back()->ReferencedPoseData = record;
        ButtonsFound.back()->SetText1(record->displayName());
        ButtonsFoundTitles.push_back(record->displayName());
        FirstSearch = true;
    }
    currentButton = 0;
}

// An empty field still resets the preview, but the earlier buttons and Results stay.
void PosesManagerController::SingleSearch() {
    resetView();
    if (Tag1InputField->text.empty()) return say("PLEASE ADD A TAG IN THE INPUTFIELD BEFORE DOING THE SEARCH");
    beginSearch(TypeOfSearh::SINGLE);
    showResults(Results);
    say(formatText("{} RESUTLS OBTAINED FOR TAG '{}'!", Results.count(), Tag1InputField->text));
}

void PosesManagerController::DoubleSearch() {
    // Must precede resetView, which sets currentAuxQuantity to NONE and would make the note appear
    // on every search.
    noteMissingAuxButtons();
    resetView();
    if (Tag1InputField->text.empty() || Tag2InputField->text.empty()) {
        return say("PLEASE ADD A TAG IN THE INPUTFIELDS BEFORE DOING THE SEARCH");
    }
    beginSearch(TypeOfSearh::DOUBLE);
    // If 12 records have the first tag and 3 of them also the second, Results keeps 12 and
    // Results2 gets 3.
    Results2 = withTag(Results, upperCased(*Tag2InputField));
    showResults(Results2);
    say(formatText("{} RESUTLS OBTAINED FOR TAG '{}' AND TAG '{}'!", Results2.count(), Tag1InputField->text,
                   Tag2InputField->text));
}

// Tags.

std::string PosesManagerController::tagLine(const PoseData& record) {
    std::string line;
    for (const std::string& tag : record.Tags) line += tag + ",";
    return line;
}

// The field is emptied only after both checks, so a refused request keeps the typed tag. The tag
// is stored in capitals because searches capitalise what they look for.
void PosesManagerController::AddTagToCurrentPoseData() {
    if (AddTagInputField->text.empty()) return say("Please add a Tag to use <<Add Tag Function>>");
    if (!currentViewedPoseData) return say("Please view a Pose first in order to use <<Add Tag Function>>");
    const std::string tag = toUpper(std::exchange(AddTagInputField->text, ""));
    currentViewedPoseData->Tags.push_back(tag);
    saveAsset(*currentViewedPoseData);
    finishTagEdit(formatText("Tag '{}' succesfully added to current viewed pose!", tag));
}

void PosesManagerController::RemoveTagCurrentPoseData() {
    const std::string tag = RemoveTagInputField->text;
    if (tag.empty()) return say("Please add a Tag to use <<Remove Tag Function>>");
    if (!currentViewedPoseData) return say("Please view a Pose first in order to use <<Remove Tag Function>>");
    if (!currentViewedPoseData->Tags.remove(tag)) {
        return say("You tried to erase a non existent tag from the current viewed pose!");
    }
    saveAsset(*currentViewedPoseData);
    RemoveTagInputField->text.clear();
    finishTagEdit(formatText("Tag '{}' succesfully erased from current viewed pose!", tag));
}

// Works on the whole library, not just the current results, and needs no viewed pose. Both tags
// are copied out of their fields so that the final message can still name them after the fields
// are cleared.
void PosesManagerController::SubstituteTagInAll() {
    if (SubstituteAllInputField->text.empty() || NewTagInputField->text.empty()) {
        return say("Please add fill Tag to change and New Tag fields in order to use <<Remove Tag Function>>");
    }
    const std::string oldTag = upperCased(*SubstituteAllInputField);
    const std::string newTag = upperCased(*NewTagInputField);
    const List<Ref<PoseData>> tagged = withTag(PoseData::library(), oldTag);
    if (tagged.empty()) return say(formatText("Seems like tag '{}' doesn't even exists...", oldTag));
    for (const Ref<PoseData>& record : tagged) {
        std::ranges::replace(record->Tags, oldTag, newTag);
        saveAsset(*record);
    }
    SubstituteAllInputField->text.clear();
    NewTagInputField->text.clear();
    finishTagEdit(formatText("You changed tag '{}' for tag '{}'sucessfully!", oldTag, newTag));
}

// The list controllers are switched off so that InitiateTagList switches them on anew after the
// rebuild; otherwise they would already be enabled. The viewed record can be null here when
// SubstituteTagInAll is the caller.
void PosesManagerController::finishTagEdit(std::string message) {
    say(std::move(message));
    if (currentViewedPoseData) TagsText->text = tagLine(*currentViewedPoseData);
    BuildTagList();
    myTagList1Controller->setEnabled(false);
    myTagList2Controller->setEnabled(false);
    InitiateTagList();
}

// Without a monitor the tag list is not rebuilt, but edits to the records themselves are still
// saved.
void PosesManagerController::BuildTagList() {
    myTagMonitor = TagMonitor::find();
    if (myTagMonitor) myTagMonitor->rebuild();
}

void PosesManagerController::InitiateTagList() const {
    myTagList1Controller->setEnabled(true);
    myTagList2Controller->setEnabled(true);
}

}  // namespace quellor
