/*
 * Writes captured characters into pose records and keeps the list of tags that the library uses.
 * writeRecord gathers a character's prop, partners, place, controller and tags into its
 * AssignedPoseData and saves the record once, at the end. Separately, TagMonitor::rebuild collects
 * the distinct tags of the loaded library.
 */
#include "tools/poses/pose_data.h"

#include "engine/animation/animator.h"
#include "tools/tool_files.h"

namespace quellor {

ENUM(NecessaryAvatars, ONE, TWO, THREE, FOUR);
DATA_ASSET(PoseData, DataAsset,
           FIELDS(AlreadySet, animatorController, AvatarPosition, AvatarRotation, Tags, UsesAProp, poseProp,
                  PropPosition, PropRotation, PropSize, currentNecessaryAvatars, PoseData2, PoseData3, PoseData4,
                  AvatarV6, AvatarV7));
DATA_ASSET(TagMonitor, DataAsset, FIELDS(CurrentTags));
COMPONENT(PoseDataSetter, Component,
          FIELDS(tag1, tag2, tag3, tag4, tag5, tag6, tag7, tag8, usesprop, propname, V6, V7, AssignedPoseData, two,
                 three, four, AssociatePoseDataSetter2, AssociatePoseDataSetter3, AssociatePoseDataSetter4));

Ref<TagMonitor> TagMonitor::find() {
    auto monitor = load<TagMonitor>("KaltuDev/PoseDatas/TagMonitor");
    if (!monitor) {
        logInfo(
            "Please send the contents of <<SendToResources>> folder to your project's <<Resouces>> folder. If you "
            "don't know how to follow this step check the Read me doc ");
    }
    return monitor;
}

void TagMonitor::rebuild() {
    List<std::string> tags;
    for (const Ref<PoseData>& record : PoseData::library()) {
        for (const std::string& tag : record->Tags) {
            if (tags.indexOf(tag) < 0) tags.push_back(tag);
        }
    }
    // exchange stores the new list and hands back the old one, so the asset is saved only when the
    // two differ; a changed order counts as a difference.
    if (std::exchange(CurrentTags, tags) != tags) saveAsset(*this);
}

// Needs AssignedPoseData to be set and an Animator on the same object. Tags are appended, so a
// caller that writes a record again must clear them first.
void PoseDataSetter::writeRecord() const {
    PoseData& record = *AssignedPoseData;
    if (usesprop) writeProp(record);
    writePartners(record);
    record.AvatarPosition = transform().position();
    record.AvatarRotation = transform().rotation();
    record.animatorController = get<Animator>()->controller;
    for (const std::string& tag : {tag1, tag2, tag3, tag4, tag5, tag6, tag7, tag8}) {
        if (!tag.empty()) record.Tags.push_back(tag);
    }
    // Set before saving so that the flag is stored too; WritePoseData skips records that carry it.
    record.AlreadySet = true;
    saveAsset(record);
}

void PoseDataSetter::writeProp(PoseData& record) const {
    const std::string propPath = fileInFolder(POSE_CAPTURE_FOLDER, propname);
    // One missing prop costs only its own record's prop, not the rest of the capture.
    record.poseProp = load<Object>(propPath);
    if (!record.poseProp) reportError("there is no prop template at {}", propPath);
    record.UsesAProp = true;
    // The prop's place comes from a marker under the same parent as the character; with several
    // markers, the last one wins.
    for (const Ref<Transform>& sibling : transform().parent()->children()) {
        if (sibling->object().tag != NOT_A_CHARACTER_TAG) continue;
        record.PropPosition = sibling->position();
        record.PropRotation = sibling->rotation();
        record.PropSize = sibling->localScale();
    }
}

void PoseDataSetter::writePartners(PoseData& record) const {
    // The highest flag wins: with three set and four not, partners is 2, PoseData2 and PoseData3
    // are filled, and the cast below gives THREE because ONE is 0.
    const int partners = four ? 3 : three ? 2 : two ? 1 : 0;
    if (partners == 0) return;
    record.PoseData2 = AssociatePoseDataSetter2->AssignedPoseData;
    if (partners >= 2) record.PoseData3 = AssociatePoseDataSetter3->AssignedPoseData;
    if (partners >= 3) record.PoseData4 = AssociatePoseDataSetter4->AssignedPoseData;
    record.currentNecessaryAvatars = static_cast<NecessaryAvatars>(partners);
}

}  // namespace quellor
