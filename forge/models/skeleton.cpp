/*
 * Lays out the bones of a figure and works out how strongly each one pulls on a given point. The
 * binding functions return one weight per bone, and the weights add up to 1. They split the point
 * between limbs and trunk first, then spread() passes each share down a chain of bones, blending
 * round the joints. The bone list is built on first use and shared after that.
 */
#include "forge/models/skeleton.h"

#include "forge/models/field.h"

namespace forge {

namespace {

std::vector<Bone> makeSkeleton() {
    // The order must match the bone indices used as parents here and as places in the weights.
    // Parents come before their children.
    std::vector<Bone> bones{{"Hips", -1, {0, 2.6f, 0}},         {"Spine", Hips, {0, 2.9f, 0}},
                            {"Spine1", Spine, {0, 3.25f, 0}},   {"Spine2", Spine1, {0, 3.6f, 0}},
                            {"Neck", Spine2, {0, 4.15f, 0}},    {"Head", Neck, {0, 4.45f, 0}},
                            {"HeadTop_End", Head, {0, 5.9f, 0}}};
    for (float side : {-1.f, 1.f}) {
        auto add = [&](const char* name, int parent, Vec3 position) {
            bones.push_back({std::string(side < 0 ? "Left" : "Right") + name, parent, position * Vec3(side, 1, 1)});
        };
        add("Shoulder", Spine2, COLLAR);
        add("Arm", boneOf(Shoulder, side), SHOULDER);
        add("ForeArm", boneOf(Arm, side), ELBOW);
        add("Hand", boneOf(ForeArm, side), WRIST);
        add("UpLeg", Hips, HIP);
        add("Leg", boneOf(UpLeg, side), KNEE);
        add("Foot", boneOf(Leg, side), ANKLE);
        add("ToeBase", boneOf(Foot, side), TOE);
    }
    for (Bone& bone : bones) bone.name = "mixamorig:" + bone.name;
    return bones;
}

/// A bone, and how far a point is past the joint where that bone takes over from the one before.
using Handover = std::pair<int, float>;

// Splits the share at each joint without losing any. With a share of 1 and handovers of 0.5 and
// 0.2, the first bone gets 0.5, the next 0.4 and the last 0.1. It adds to `pulls`, so calls can
// build on each other.
void spread(std::vector<float>& pulls, float share, int bone, std::initializer_list<Handover> chain) {
    for (auto [next, past] : chain) {
        pulls[bone] += share * (1 - past);
        share *= past;
        bone = next;
    }
    pulls[bone] += share;
}

/// Gives the share of a point that the arm takes.
float bindArm(std::vector<float>& pulls, Vec3 point) {
    Vec3 p = folded(point), along = glm::normalize(WRIST - SHOULDER);
    auto past = [&](Vec3 joint, float width) { return ramp(-width, width, glm::dot(p - joint, along)); };
    // The line measured against ends at the elbow. Beyond x = 0.9 the distance is eased by twice
    // the excess, so that the forearm and hand still count as arm.
    float offAxis = limb(p, COLLAR, ELBOW, 0, 0) - 2 * std::max(p.x - 0.9f, 0.f);
    float share = ramp(0.58f, 0.24f, offAxis) * ramp(0.12f, 0.58f, p.x);
    spread(pulls, share, boneOf(Shoulder, point.x),
           {{boneOf(Arm, point.x), past(SHOULDER, 0.27f)},
            {boneOf(ForeArm, point.x), past(ELBOW, 0.17f)},
            {boneOf(Hand, point.x), past(WRIST, 0.1f)}});
    return share;
}

void bindLegs(std::vector<float>& pulls, Vec3 p, float share) {
    // Low down the legs part almost sharply at x = 0; higher up they blend over 0.141 to either
    // side. The 0.001 keeps the ramp from having no width.
    float crotchWidth = 0.001f + 0.14f * ramp(1.85f, 2.2f, p.y);
    for (float side : {-1.f, 1.f}) {
        spread(pulls, share * ramp(-crotchWidth, crotchWidth, p.x * side), boneOf(UpLeg, side),
               {{boneOf(Leg, side), ramp(KNEE.y + 0.2f, KNEE.y - 0.2f, p.y)},
                {boneOf(Foot, side), ramp(ANKLE.y + 0.2f, ANKLE.y - 0.02f, p.y)},
                {boneOf(ToeBase, side), ramp(TOE.z - 0.1f, TOE.z + 0.1f, p.z)}});
    }
}

void bindTrunk(std::vector<float>& pulls, Vec3 p, float share) {
    spread(pulls, share, Hips,
           {{Spine, ramp(2.65f, 3.1f, p.y)},
            {Spine1, ramp(3.0f, 3.45f, p.y)},
            {Spine2, ramp(3.35f, 3.8f, p.y)},
            {Neck, ramp(4.05f, 4.3f, p.y)},
            {Head, ramp(4.25f, 4.5f, p.y)}});
}

}  // namespace

const std::vector<Bone>& skeleton() {
    static const std::vector<Bone> BONES = makeSkeleton();
    return BONES;
}

std::vector<float> bodyBinding(Vec3 point) {
    std::vector<float> pulls(BONE_COUNT);
    // The arm goes first because legs and trunk divide what it leaves.
    float rest = 1 - bindArm(pulls, point);
    // The fold runs up from the crotch to the hip, and lower behind so that the seat keeps its shape.
    float belowFold = HIP.y - point.y + 0.4f * (std::abs(point.x) - HIP.x) + 0.2f * point.z;
    float legs = ramp(-0.28f, 0.32f, belowFold);
    bindLegs(pulls, point, rest * legs);
    bindTrunk(pulls, point, rest * (1 - legs));
    return pulls;
}

std::vector<float> headBinding(Vec3) {
    std::vector<float> pulls(BONE_COUNT);
    pulls[Head] = 1;
    return pulls;
}

// The skirt blends the legs over 0.45 to either side, far wider than the body does, so the cloth
// spans the gap. The factor 0.9 leaves the upper leg a tenth of its share even at the hem. From
// height 2.75 up the trunk takes everything.
std::vector<float> skirtBinding(Vec3 point) {
    std::vector<float> pulls(BONE_COUNT);
    float legs = ramp(2.75f, 1.75f, point.y);
    for (float side : {-1.f, 1.f}) {
        spread(pulls, legs * ramp(-0.45f, 0.45f, point.x * side), boneOf(UpLeg, side),
               {{boneOf(Leg, side), 0.9f * ramp(KNEE.y + 0.3f, KNEE.y - 0.45f, point.y)}});
    }
    bindTrunk(pulls, point, 1 - legs);
    return pulls;
}

}  // namespace forge
