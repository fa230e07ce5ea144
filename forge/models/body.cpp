/*
 * Models the body as a field of blended ellipsoids and limbs, then turns it into a mesh and
 * dresses it. Trunk, arm and leg describe only the +x side; bodyField folds each point onto that
 * side, which makes the body symmetric. The girths of the chosen build set the proportions.
 */
#include "forge/models/body.h"

#include "forge/models/outfit.h"
#include "forge/models/skeleton.h"

namespace forge {

namespace {

constexpr int BODY_TRIANGLES = 2500;

// The bust and neck are radii, but limbs is a factor: 1.12 widens the elbow from 0.165 to about
// 0.185.
struct Girths {
    Vec3 pelvis, waist, chest;
    float bust, neck, limbs;
};

constexpr Girths SLENDER{{0.57f, 0.43f, 0.42f}, {0.41f, 0.55f, 0.33f}, {0.48f, 0.47f, 0.35f}, 0.24f, 0.17f, 1};
constexpr Girths BROAD{{0.55f, 0.42f, 0.41f}, {0.52f, 0.6f, 0.41f}, {0.59f, 0.48f, 0.42f}, 0.1f, 0.21f, 1.12f};

float trunk(Vec3 p, const Girths& girths) {
    float shape = ellipsoid(p, {0, 2.55f, -0.03f}, girths.pelvis);
    shape = blend(shape, ellipsoid(p, {0, 3.05f, 0.01f}, girths.waist), 0.2f);
    shape = blend(shape, ellipsoid(p, {0, 3.62f, 0}, girths.chest), 0.2f);
    shape = blend(shape, limb(p, {0, 3.56f, 0.2f}, {0.17f, 3.56f, 0.2f}, girths.bust, girths.bust), 0.12f);
    shape = blend(shape, limb(p, {0.05f, 3.97f, -0.03f}, {0.45f, 3.88f, -0.01f}, 0.18f, 0.17f), 0.08f);
    return blend(shape, limb(p, {0, 3.9f, -0.02f}, {0, 4.45f, 0}, girths.neck, girths.neck), 0.12f);
}

/// Palm down, thumb forward.
float mitten(Vec3 point) {
    // Turns the forearm's direction onto +x, so the hand's shapes can be laid out along x from the
    // wrist.
    static const Quat TO_HAND = glm::inverse(fromToRotation(RIGHT, WRIST - ELBOW));
    Vec3 p = TO_HAND * (point - WRIST);
    float palm = ellipsoid(p, {0.2f, 0, 0}, {0.22f, 0.125f, 0.19f});
    float fingers = ellipsoid(p, {0.37f, -0.025f, -0.01f}, {0.2f, 0.1f, 0.185f});
    float thumb = limb(p, {0.13f, -0.02f, 0.1f}, {0.26f, -0.06f, 0.3f}, 0.09f, 0.075f);
    return blend(blend(palm, fingers, 0.06f), thumb, 0.05f);
}

float arm(Vec3 p, float girth) {
    float upper = limb(p, SHOULDER - Vec3(0, 0.035f, 0), ELBOW, 0.18f * girth, 0.165f * girth);
    float lower = limb(p, ELBOW, WRIST, 0.165f * girth, 0.122f * girth);
    // The plain minimum leaves no step at the elbow, because both parts have the same radius
    // there.
    return blend(std::min(upper, lower), mitten(p), 0.07f);
}

float shoe(Vec3 p) {
    float last = limb(p, {ANKLE.x, 0.17f, -0.06f}, {TOE.x, 0.12f, TOE.z + 0.02f}, 0.22f, 0.24f);
    // Cuts the shoe off at the ground for a flat sole; the toe end, with radius 0.24 at height
    // 0.12, would otherwise reach below it.
    return trim(last, -p.y, 0.08f);
}

float leg(Vec3 p, float girth) {
    constexpr Vec3 CALF{0.35f, 1.05f, 0.02f};
    float thigh = limb(p, HIP, KNEE, 0.295f, 0.205f * girth);
    float shin = std::min(limb(p, KNEE, CALF, 0.205f * girth, 0.205f * girth),
                          limb(p, CALF, ANKLE, 0.205f * girth, 0.14f * girth));
    return blend(std::min(thigh, shin), shoe(p), 0.1f);
}

}  // namespace

Field bodyField(Build build) {
    return [girths = build == Build::Slender ? SLENDER : BROAD](Vec3 point) {
        Vec3 p = folded(point);
        // The arm blends widely, by 0.14, up to height 3.7, and narrowly, by 0.03, from height 4,
        // so the top of the shoulder keeps its shape.
        return blend(blend(trunk(p, girths), arm(p, girths.limbs), lerp(0.14f, 0.03f, ramp(3.7f, 4, p.y))),
                     leg(p, girths.limbs), 0.1f);
    };
}

Figure makeBody(const Look& look) {
    auto bare = [](Build build) {
        return sculpt(bodyField(build), {-2.9f, -0.15f, -0.7f}, {2.9f, 4.85f, 0.85f}, 0.05f, BODY_TRIANGLES);
    };
    // Both builds are sculpted on the first call, whichever is asked for, and later looks reuse
    // them.
    static const Mesh SLENDER_BODY = bare(Build::Slender), BROAD_BODY = bare(Build::Broad);
    return dress(look.isSlender() ? SLENDER_BODY : BROAD_BODY, look);
}

}  // namespace forge
