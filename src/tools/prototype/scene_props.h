#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/ui/image.h"
#include "tools/prototype/character_kit.h"

namespace quellor {

/// A door that swings open as the character enters its trigger, and shut as it leaves. Shut, it has no rotation.
class DoorManagerV3 : public Component, public ContactListener {
public:
    bool opened = false;
    bool called = false;                ///< It is swinging, and heeds nobody.
    int counter = 75, maxcounter = 75;  ///< Frames.
    float Speed = 7;

protected:
    void OnStart() override { counter = maxcounter; }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { swing(other, true); }
    void OnTriggerExit(Collider& other) override { swing(other, false); }

private:
    void swing(const Collider& other, bool open);
};

/// A bystander who watches the player and waves, while the player is near and in view.
class LookingAt : public Component, public LookAtHandler {
public:
    float ViewingDegree = 80;  ///< To either side.
    Ref<Animator> anim;
    Ref<Transform> playerTransform;
    float CurrentWeight = 0.01f;  ///< Grows towards `weight`.
    float weight = 1;
    float bodyWeight = 0, headWeight = 1, eyesWeight = 1, clampWeight = 0.1f;
    float DistanceToPlayer = 0, AngleWithPlayer = 0;
    float MaxDistanceToMove = 10;
    Ref<AnimatorController> WavingAndLooking, StandStill;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAnimatorIK() override;
};

/// Hands idle animations out to a crowd at random.
class RandomNpcIdleSetter : public Component {
public:
    std::string WARNING = "If MayReapeat is off number of idle animations and number of NPCs should be the same";
    bool MayRepeat = false;
    List<Ref<AnimatorController>> Idles;
    List<Ref<Object>> Npcs;
    List<bool> AlreadyAssigned;

protected:
    void OnStart() override;

private:
    /// What the designer has to mend, or null.
    const char* findFault() const;
    int drawIdle();
};

/// Pulses a hint button, which is red while Return is down.
class AlphaFlashing : public Component {
public:
    enum class alphaButton { shrinking, growing };

    alphaButton currentAlphaButton = alphaButton::shrinking;
    float CommentsMinAlpha = 0.2f, CommentsMaxAlpha = 1, ButtonCurrentAlpha = 1;
    Ref<Image> Button;

protected:
    void OnUpdate() override;
};

/// Recorded bones, in four parallel lists: world positions and rotations, and local scales.
class BonesRegistry : public DataAsset {
public:
    Vec3 CharacterPos;
    Quat CharacterRot;
    Vec3 CharacterSize;
    List<std::string> BonesName;
    List<Vec3> BonesPos;
    List<Quat> BonesRot;
    List<Vec3> BonesSize;
};

/// Records a character's bones while the scene runs, and poses a character from such a recording. Each switch acts
/// once and clears itself.
class CopyPoseToBones : public Component {
public:
    bool registerBonesInGame = false;  ///< Appends to the registry, and saves it.
    bool copyDataToskeleton = false;   ///< Acts as its template loads.
    Ref<BonesRegistry> bonesRegistry;
    Ref<Object> CharacterRoot;
    Ref<Transform> child;

    void requestRecording() { registerBonesInGame = true; }
    /// Where a name was recorded twice, the later entry wins.
    void copyToSkeleton() const;

protected:
    void OnLoaded() override;
    void OnUpdate() override;
};

}  // namespace quellor
