/*
 * Props that each run on their own: a door, a bystander who looks at the player, a dealer of idle
 * animations, a pulsing button and a recorder of poses. The door, the bystander's gaze and the
 * button advance by frames, so their timing follows the frame rate. Recording and replaying a pose
 * walk the skeleton through the same visitBones(), and meet in the registry, where bones are
 * matched by name.
 */
#include "tools/prototype/scene_props.h"

#include "tools/tool_files.h"

namespace quellor {
namespace {

/// What a weight or an alpha changes by in a frame.
constexpr float STEP = 0.01f;

/// Parents first, leaving out what is switched off.
void visitBones(Transform& bone, const std::function<void(Transform&)>& visit) {
    // An inactive bone takes everything below it out of the walk, active or not.
    if (!bone.object().activeSelf()) return;
    visit(bone);
    for (const Ref<Transform>& below : bone.children()) visitBones(*below, visit);
}

}  // namespace

COMPONENT(DoorManagerV3, Component, FIELDS(opened, maxcounter, Speed));
COMPONENT(LookingAt, Component,
          FIELDS(ViewingDegree, anim, playerTransform, weight, bodyWeight, headWeight, eyesWeight, clampWeight,
                 MaxDistanceToMove, WavingAndLooking, StandStill));
COMPONENT(RandomNpcIdleSetter, Component, FIELDS(WARNING, MayRepeat, Idles, Npcs, AlreadyAssigned));
ENUM(AlphaFlashing::alphaButton, shrinking, growing);
COMPONENT(AlphaFlashing, Component,
          FIELDS(currentAlphaButton, CommentsMinAlpha, CommentsMaxAlpha, ButtonCurrentAlpha, Button));
DATA_ASSET(BonesRegistry, DataAsset,
           FIELDS(CharacterPos, CharacterRot, CharacterSize, BonesName, BonesPos, BonesRot, BonesSize));
COMPONENT(CopyPoseToBones, Component,
          FIELDS(registerBonesInGame, copyDataToskeleton, bonesRegistry, CharacterRoot, child),
          ACTIONS(requestRecording, copyToSkeleton));

void DoorManagerV3::swing(const Collider& other, bool open) {
    // Events during a swing are dropped, not queued: leaving while the door still opens does not
    // shut it afterwards.
    if (!isPlayer(other) || called || opened == open) return;
    counter = 0;
    called = true;
}

void DoorManagerV3::OnUpdate() {
    constexpr float OPEN_YAW = -130;
    if (!called) return;
    // `opened` keeps its old value until the swing ends, so the target is the opposite of it. Each
    // frame covers a share of what is left: at Speed 7 and 0.02 seconds, 0.14. The door therefore
    // slows as it nears the target.
    transform().setRotation(nlerp(transform().rotation(), euler(0, opened ? 0 : OPEN_YAW, 0), Time::delta() * Speed));
    if (++counter < maxcounter) return;
    opened = !opened;
    called = false;
}

void LookingAt::OnStart() {
    CurrentWeight = STEP;
}

void LookingAt::OnUpdate() {
    const Vec3 toPlayer = playerTransform->position() - transform().position();
    DistanceToPlayer = glm::length(toPlayer);
    AngleWithPlayer = angleBetween(transform().forward(), toPlayer);
    if (DistanceToPlayer <= MaxDistanceToMove && AngleWithPlayer < ViewingDegree) {
        anim->controller = WavingAndLooking;
        // From 0.01 to a weight of 1 takes about 99 frames, so the head turns gradually.
        if (CurrentWeight < weight) CurrentWeight += STEP;
    } else if (std::exchange(anim->controller, StandStill) != StandStill) {
        // The exchange above sets StandStill and reports what was there before, so this runs just
        // on the change. The next look then starts from a small weight again.
        CurrentWeight = STEP;
    }
}

void LookingAt::OnAnimatorIK() {
    anim->setLookAtWeight(CurrentWeight, bodyWeight, headWeight, eyesWeight, clampWeight);
    anim->setLookAtPosition(playerTransform->position());
}

void RandomNpcIdleSetter::OnStart() {
    // Leaves before the first assignment, so on a fault no character's controller is changed.
    if (const char* fault = findFault()) return logInfo(fault);
    AlreadyAssigned.assign(Idles.size(), false);
    for (const Ref<Object>& npc : Npcs) npc->get<Animator>()->controller = Idles[drawIdle()];
}

const char* RandomNpcIdleSetter::findFault() const {
    // The null test comes first, since the animator lookup needs an object.
    if (std::ranges::any_of(Npcs, [](const Ref<Object>& npc) { return !npc || !npc->get<Animator>(); })) {
        return "Please be sure all Npc assigned to the Array haave an Animator Component attached to them";
    }
    if (std::ranges::any_of(Idles, std::logical_not())) return "Please be sure the Idle Array is well filled";
    // Without repeats, drawIdle() uses up one idle per character. With more characters than idles
    // it would find every flag set and loop for ever.
    if (!MayRepeat && Idles.count() != Npcs.count()) {
        return "Please be sure the number of idle animations to distribute is the same as Npcs";
    }
    return nullptr;
}

// Without repeats it draws again until it meets an unused index: of three idles with 0 and 2
// taken, it goes on until 1 comes up. A flag must therefore still be false at each call.
int RandomNpcIdleSetter::drawIdle() {
    while (true) {
        const int index = rng().range(0, Idles.count());
        if (MayRepeat) return index;
        if (AlreadyAssigned[index]) continue;
        AlreadyAssigned[index] = true;
        return index;
    }
}

void AlphaFlashing::OnUpdate() {
    if (currentAlphaButton == alphaButton::shrinking) {
        ButtonCurrentAlpha -= STEP;
        // The direction turns after the limit is reached or passed, so alpha may overstep it by up
        // to one STEP. From 1 to 0.2 takes about 80 frames.
        if (ButtonCurrentAlpha <= CommentsMinAlpha) currentAlphaButton = alphaButton::growing;
    } else {
        ButtonCurrentAlpha += STEP;
        if (ButtonCurrentAlpha >= CommentsMaxAlpha) currentAlphaButton = alphaButton::shrinking;
    }
    Button->setAlpha(ButtonCurrentAlpha);
    if (input().wasPressed(Key::Return)) Button->color = Color::RED;
    if (input().wasReleased(Key::Return)) Button->color = Color::WHITE;
}

void CopyPoseToBones::OnLoaded() {
    if (std::exchange(copyDataToskeleton, false)) copyToSkeleton();
}

void CopyPoseToBones::OnUpdate() {
    if (!std::exchange(registerBonesInGame, false)) return;
    BonesRegistry& registry = *bonesRegistry;
    visitBones(CharacterRoot->transform(), [&](const Transform& bone) {
        // One push to each list per bone keeps an index pointing at the same bone in all four,
        // which copyToSkeleton() relies on.
        registry.BonesName.push_back(bone.name());
        registry.BonesPos.push_back(bone.position());
        registry.BonesRot.push_back(bone.rotation());
        registry.BonesSize.push_back(bone.localScale());
    });
    saveAsset(registry);
}

void CopyPoseToBones::copyToSkeleton() const {
    const BonesRegistry& registry = *bonesRegistry;
    visitBones(CharacterRoot->transform(), [&](Transform& bone) {
        // The search does not stop at a match, which is what lets a later entry win. A bone
        // without an entry keeps its pose, and bones that share a name get the same one.
        for (int i = 0; i < registry.BonesName.count(); ++i) {
            if (registry.BonesName[i] != bone.name()) continue;
            // These are world values, so the parents-first order matters: a parent placed after
            // its children would carry them away from their places.
            bone.setPositionAndRotation(registry.BonesPos[i], registry.BonesRot[i]);
            bone.setLocalScale(registry.BonesSize[i]);
        }
    });
}

}  // namespace quellor
