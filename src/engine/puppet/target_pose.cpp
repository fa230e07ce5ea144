/*
 * Samples the character's bones, predicts where they will be at a physics step, and lets another
 * pose be written over them and taken back. Motions are kept relative to `space` and turned into
 * world terms on request. overwrite and restore work as a pair through `shown`, which is set by
 * the first and cleared by the second.
 */
#include "engine/puppet/target_pose.h"

namespace engine {
namespace {

// Anything faster is a cut from one pose to another, and is not expected to go on.
constexpr float MAX_SPEED = 50;
constexpr float MAX_ANGULAR_SPEED = 30;
constexpr float MAX_SECONDS_AHEAD = 0.1f;

}  // namespace

float secondsSinceStep() {
    // The nudge keeps a time that rounding has left just short of a step from counting as almost a
    // whole step past the last one.
    return static_cast<float>(std::fmod(Time::preciseNow() + 1e-7, Time::FIXED_DELTA));
}

TargetPose::TargetPose(Transform& space, const Transform& character)
    : space(space), bones(requireHumanBones(character)) {}

bool TargetPose::isWhole() const {
    return std::ranges::all_of(bones, [](const Ref<Transform>& bone) { return static_cast<bool>(bone); });
}

void TargetPose::read(float seconds) {
    const RigidPose intoSpace = poseOf(space).inverse();
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        animated[i] = localPose(i);
        const RigidPose pose = intoSpace * poseOf(*bones[i]);
        const Vec3 step = pose.position - motions[i].pose.position;
        const Vec3 turn = turnBetween(motions[i].pose.rotation, pose.rotation);
        // At 0.02 s the limits are 1 unit and 0.6 radians. With seconds at 0 neither test can
        // pass, so the speeds stay zero and nothing is divided by zero.
        const bool isSmooth =
            glm::length(step) < MAX_SPEED * seconds && glm::length(turn) < MAX_ANGULAR_SPEED * seconds;
        motions[i] = isSmooth ? Motion{pose, step / seconds, turn / seconds} : Motion{pose};
    }
    // A pose read 0.005 s after a step starts at -0.005, so motionOf looks back to that step.
    secondsAhead = -secondsSinceStep();
}

TargetPose::Motion TargetPose::motionOf(HumanBone which) const {
    const auto& [pose, velocity, angularVelocity] = motions[which];
    const float ahead = std::min(secondsAhead, MAX_SECONDS_AHEAD);
    const RigidPose later{pose.position + velocity * ahead,
                          glm::normalize(Quat(1, angularVelocity * (ahead / 2)) * pose.rotation)};
    return {poseOf(space) * later, space.rotation() * velocity, space.rotation() * angularVelocity};
}

void TargetPose::overwrite(const std::function<void()>& write) {
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) bones[i]->setLocalPose(animated[i].position, animated[i].rotation);
    write();
    shown.emplace();
    // Read back from the bones, since restore compares for exact equality.
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) (*shown)[i] = localPose(i);
}

std::optional<HumanPose> TargetPose::overwritten() const {
    if (!shown || !isWhole()) return std::nullopt;
    return readPose(bones);
}

void TargetPose::restore() {
    if (!shown) return;
    for (int i = 0; i < HUMAN_BONE_COUNT; ++i) {
        // What the game has set since then stays.
        const RigidPose now = localPose(i);
        // Position and rotation are judged apart: a bone that the game has only turned still gets
        // its animated position back.
        bones[i]->setLocalPose(now.position == (*shown)[i].position ? animated[i].position : now.position,
                               now.rotation == (*shown)[i].rotation ? animated[i].rotation : now.rotation);
    }
    shown.reset();
}

}  // namespace engine
