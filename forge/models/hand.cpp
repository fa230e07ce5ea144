/*
 * Builds a hand as one skinned model with a held clip for each pose. One table of fingers feeds
 * the distance field for the skin, the bone positions, the skin weights and the pose rotations.
 * The wrist is bone 0 and each finger then takes four bones, so the finger table, the curls in
 * each pose and the bone list must keep the same finger order.
 */
#include "forge/models/hand.h"

#include "forge/models/field.h"
#include "forge/models/solids.h"

namespace forge {

namespace {

constexpr int JOINTS = 3, BONES_PER_FINGER = JOINTS + 1;

struct Finger {
    const char* name;
    Vec3 knuckle, tip;
    float radius;
    // The side the finger bends to. It must not be parallel to the finger, since their cross
    // product is the hinge axis.
    Vec3 curlsTowards = FORWARD;

    Vec3 joint(int index) const { return lerp(knuckle, tip, std::array{0.f, 0.42f, 0.74f, 1.f}[index]); }
    float distance(Vec3 point) const { return limb(point, knuckle, tip, radius, radius * 0.88f); }
};

constexpr Finger FINGERS[]{
    {"Thumb", {-0.25f, 0.28f, 0.06f}, {-0.92f, 0.88f, 0.22f}, 0.165f, {0.7f, 0.6f, 0.9f}},
    {"Index", {-0.36f, 0.95f, 0}, {-0.52f, 1.8f, 0}, 0.135f},
    {"Middle", {-0.11f, 1.0f, 0}, {-0.13f, 1.93f, 0}, 0.135f},
    {"Ring", {0.14f, 0.97f, 0}, {0.25f, 1.83f, 0}, 0.13f},
    {"Pinky", {0.37f, 0.88f, 0}, {0.59f, 1.55f, 0}, 0.12f},
};
constexpr int FINGER_COUNT = std::size(FINGERS);

struct HandPose {
    const char* name;
    Vec3 thumb;                            ///< Euler angles at its root.
    std::array<float, FINGER_COUNT> curl;  ///< Degrees at each joint, by finger.
    float closed = 1;                      ///< 0 leaves the fingers spread.
};

constexpr HandPose POSES[]{
    {"hold", {0, 30, 5}, {12, 32, 38, 42, 46}},       {"grab", {0, 12, 10}, {25, 36, 36, 36, 36}, 0},
    {"fist", {0, 58, 0}, {34, 80, 80, 80, 80}},       {"flat", {0, -8, -22}, {0, 0, 0, 0, 0}},
    {"pinch", {0, 62, -12}, {6, 47, 16, 8, 2}, 0.3f}, {"thumbs_up", {0, 0, 35}, {-10, 80, 80, 80, 80}},
    {"scoop", {0, 10, -25}, {8, 20, 20, 20, 20}},     {"point", {0, 58, 0}, {34, 0, 80, 80, 80}},
};

// The index finger (1) starts at bone 1 + 1 * 4 = 5. Given FINGER_COUNT this yields 21, the number
// of bones.
int firstBoneOf(int finger) {
    return 1 + finger * BONES_PER_FINGER;
}

float handField(Vec3 p) {
    float palm = glm::length(glm::max(glm::abs(p - Vec3(0, 0.62f, 0)) - Vec3(0.28f, 0.26f, 0), 0.f)) - 0.19f;
    palm = blend(palm, ellipsoid(p, {0, -0.1f, 0}, {0.33f, 0.6f, 0.25f}), 0.2f);
    palm = blend(palm, FINGERS[0].distance(p), 0.14f);
    float fingers = 1;
    // A plain minimum keeps neighbouring fingers apart where a blend would web them together.
    for (const Finger& finger : std::span(FINGERS).subspan(1)) fingers = std::min(fingers, finger.distance(p));
    return blend(palm, fingers, 0.06f);
}

std::vector<float> handBinding(Vec3 point) {
    std::vector<float> pulls(firstBoneOf(FINGER_COUNT));
    std::array<float, FINGER_COUNT> nearness;
    float total = 0;
    // A finger 0.05 further away than another gets exp(-2.25), about a tenth of its weight.
    for (int i = 0; i < FINGER_COUNT; ++i) total += nearness[i] = std::exp(-45 * FINGERS[i].distance(point));
    for (int i = 0; i < FINGER_COUNT; ++i) {
        const Finger& finger = FINGERS[i];
        float share = nearness[i] / total;
        int bone = 0;
        // The finger's share travels down the chain from the wrist: at each joint, the part not
        // yet past it stays with the bone before, and the rest goes on. Right at a joint that
        // splits it in half. All pulls add up to 1, and the tip bone gets none.
        for (int joint = 0; joint < JOINTS; ++joint) {
            float width = joint == 0 ? 0.16f : 0.1f;
            float past =
                ramp(-width, width, glm::dot(point - finger.joint(joint), normalized(finger.tip - finger.knuckle)));
            pulls[bone] += share * (1 - past);
            share *= past;
            bone = firstBoneOf(i) + joint;
        }
        pulls[bone] += share;
    }
    return pulls;
}

Frame strike(const HandPose& pose) {
    Frame frame{{}, std::vector<Quat>(firstBoneOf(FINGER_COUNT))};
    for (int i = 0; i < FINGER_COUNT; ++i) {
        Vec3 along = FINGERS[i].tip - FINGERS[i].knuckle;
        Quat curl = axisAngle(glm::cross(along, FINGERS[i].curlsTowards), pose.curl[i]);
        Quat* joints = &frame.rotations[firstBoneOf(i)];
        // Curls the finger first, then turns its splayed direction upright by `closed`. The
        // thumb's root takes its own angles instead.
        joints[0] = i == 0 ? euler(pose.thumb) : slerp(Quat(), fromToRotation(along, UP), pose.closed) * curl;
        joints[1] = joints[2] = curl;
    }
    return frame;
}

}  // namespace

Model makeHand() {
    Model model{.meshName = "Body", .bones = {{"Wrist"}}};
    for (const Finger& finger : FINGERS) {
        for (int joint = 0; joint < BONES_PER_FINGER; ++joint) {
            std::string suffix = joint == JOINTS ? "Tip" : std::to_string(joint + 1);
            int parent = joint == 0 ? 0 : model.bones.size() - 1;
            model.bones.push_back({finger.name + suffix, parent, finger.joint(joint)});
        }
    }
    Mesh skin = sculpt(handField, {-1.2f, -0.8f, -0.4f}, {0.85f, 2.2f, 0.5f}, 0.025f, 4000);
    Mesh sleeve = join({drum(WHITE, {0, -0.35f, 0}, 0.42f, 0.26f), drum(0xe4e4e4, {0, -1.2f, 0}, 0.38f, 0.9f)});
    // The sleeve follows the wrist alone, but still gives four entries because bound() reads the
    // four strongest.
    model.surfaces = {{"Skin", 0xfbc7a0, skin.bound(handBinding)},
                      {"Top", 0x55b8f5, sleeve.scaled({1, 1, 0.8f}).bound([](Vec3) {
                           return std::vector<float>{1, 0, 0, 0};
                       })}};
    // The same frame at both ends holds the pose still.
    for (const HandPose& pose : POSES) model.clips.push_back({pose.name, 1, {strike(pose), strike(pose)}});
    return model;
}

}  // namespace forge
