#pragma once

#include "engine/animation/animator_controller.h"
#include "game/prelude.h"

namespace quellor {

/// Where a capture finds its blank records and its props.
inline constexpr auto POSE_CAPTURE_FOLDER = "KaltuDev/PoseDatasTEMP";
/// On a child of a capture view, it marks the prop's place rather than a character.
inline constexpr auto NOT_A_CHARACTER_TAG = "MainCamera";

enum class NecessaryAvatars { ONE, TWO, THREE, FOUR };

/// One character's pose in the pose library. Positions and rotations are in world space.
class PoseData : public DataAsset {
public:
    bool AlreadySet = false;  ///< A capture has written it.
    Ref<AnimatorController> animatorController;
    Vec3 AvatarPosition;
    Quat AvatarRotation;
    List<std::string> Tags;
    bool UsesAProp = false;
    Ref<Object> poseProp;
    Vec3 PropPosition;
    Quat PropRotation;
    Vec3 PropSize;
    NecessaryAvatars currentNecessaryAvatars = NecessaryAvatars::ONE;
    Ref<PoseData> PoseData2, PoseData3, PoseData4;  ///< The other characters of the pose.
    bool AvatarV6 = false;                          ///< Shown on an alternative model, as is `AvatarV7`.
    bool AvatarV7 = false;

    static List<Ref<PoseData>> library() { return loadAll<PoseData>("KaltuDev/PoseDatas"); }

    std::string displayName() const { return animatorController->assetName(); }
    bool hasTag(const std::string& tag) const { return Tags.indexOf(tag) >= 0; }
};

/// Every distinct tag of the pose library, in the order first met.
class TagMonitor : public DataAsset {
public:
    List<std::string> CurrentTags;

    /// The library's one monitor. When it is missing, this logs what to do about it.
    static Ref<TagMonitor> find();
    void rebuild();
};

/// On each character of a capture view: says which record the character is written into, and with what.
class PoseDataSetter : public Component {
public:
    std::string tag1, tag2, tag3, tag4, tag5, tag6, tag7, tag8;
    bool usesprop = false;
    std::string propname;
    bool V6 = false, V7 = false;
    Ref<PoseData> AssignedPoseData;
    bool two = false, three = false, four = false;  ///< It leads a pose of so many characters.
    Ref<PoseDataSetter> AssociatePoseDataSetter2, AssociatePoseDataSetter3, AssociatePoseDataSetter4;

    /// Captures the character as it stands, adding to the record's tags, and saves the record. A prop template that is
    /// missing is logged, and leaves the record's prop unset.
    void writeRecord() const;

private:
    void writeProp(PoseData& record) const;
    void writePartners(PoseData& record) const;
};

}  // namespace quellor
