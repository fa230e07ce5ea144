/*
 * Makes a character's hair and what is worn on the head. Each style is a distance function blended
 * from ellipsoids, capsules and, in most cases, a shared cap; sculptHair meshes the one that the
 * look selects and drops what is buried in the head. Ties, glasses, veil and headband are built
 * from solids whose fixed coordinates fit those shapes. makeHair gathers hair and moustache in one
 * part of the figure and the rest in another.
 */
#include "forge/models/field.h"
#include "forge/models/head.h"
#include "forge/models/solids.h"

namespace forge {

namespace {

constexpr int HAIR_TRIANGLES = 1500;

/// Hair that hugs the skull, from the forehead over the ears to the nape.
float cap(Vec3 p, float volume) {
    // The line climbs from -0.38 at z = -0.6 to 0.39 at z = 0.5, with up to 0.12 more around z =
    // -0.02, above the ears.
    float hairline = 0.04f + 0.7f * p.z + 0.12f * ramp(0.3f, 0, std::abs(p.z + 0.02f));
    // Because the hairline slopes by 0.7, the height above it overstates the distance. 0.8 is
    // close to 1 / sqrt(1 + 0.49) and corrects that.
    return trim(ellipsoid(p, {0, 0.08f, -0.04f}, Vec3(0.78f, 0.74f, 0.75f) + volume), (hairline - p.y) * 0.8f, 0.1f);
}

/// An ellipsoid rolled about z and then turned about y.
float lock(Vec3 p, Vec3 center, Vec3 radii, float roll, float yaw = 0) {
    // Turning the point backwards has the same effect as turning the ellipsoid, so the plain
    // formula still serves.
    return ellipsoid(glm::inverse(euler(0, yaw, roll)) * (p - center), {}, radii);
}

/// A fringe parted to one side.
float sweptFringe(Vec3 p) {
    return blend(lock(p, {-0.25f, 0.56f, 0.46f}, {0.56f, 0.2f, 0.25f}, 27, -22),
                 lock(p, {0.5f, 0.47f, 0.39f}, {0.4f, 0.17f, 0.22f}, -48, 32), 0.08f);
}

float sideburns(Vec3 p) {
    return limb(folded(p), {0.69f, 0.3f, 0.17f}, {0.73f, 0, 0.2f}, 0.13f, 0.07f);
}

float quiff(Vec3 p) {
    // A plain min leaves creases between the three locks, so they read as separate waves; only
    // their join with the cap is smoothed.
    float waves = std::min({lock(p, {-0.16f, 0.72f, 0.46f}, {0.48f, 0.22f, 0.3f}, -14),
                            lock(p, {-0.1f, 0.85f, 0.12f}, {0.46f, 0.19f, 0.28f}, -16),
                            lock(p, {0.4f, 0.58f, 0.38f}, {0.3f, 0.17f, 0.24f}, -35, 25)});
    return blend(blend(cap(p, 0.07f), waves, 0.09f), sideburns(p), 0.08f);
}

float parted(Vec3 p) {
    // Subtracting an offset from the point moves the shape by that offset: the fringe sits 0.08
    // higher and 0.03 further back.
    return blend(blend(cap(p, 0.07f), sweptFringe(p - Vec3(0, 0.08f, -0.03f)), 0.07f), sideburns(p), 0.08f);
}

float crop(Vec3 p) {
    float top = ellipsoid(p, {0, 0.66f, 0}, {0.66f, 0.34f, 0.64f});
    return blend(blend(cap(p, 0.05f), top, 0.12f), sideburns(p), 0.08f);
}

float balding(Vec3 point) {
    Vec3 p = folded(point);
    float tufts = blend(sphere(p, {0.69f, 0.22f, -0.08f}, 0.2f), sphere(p, {0.6f, 0.08f, -0.36f}, 0.25f), 0.08f);
    return blend(tufts, limb(p, {0, -0.04f, -0.58f}, {0.3f, -0.02f, -0.53f}, 0.27f, 0.27f), 0.08f);
}

float fringedCap(Vec3 p) {
    return blend(cap(p, 0.08f), sweptFringe(p), 0.07f);
}

float ponytail(Vec3 p) {
    float tail = blend(lock(p, {0.55f, 0.8f, -0.72f}, {0.38f, 0.27f, 0.28f}, -15, 35),
                       lock(p, {0.85f, 0.22f, -0.85f}, {0.3f, 0.68f, 0.29f}, 8), 0.15f);
    float root = limb(p, {0.2f, 0.72f, -0.45f}, {0.45f, 0.88f, -0.68f}, 0.19f, 0.19f);
    return blend(fringedCap(p), blend(root, tail, 0.05f), 0.05f);
}

/// Hair that falls beside the face as far as `end`.
float curtain(Vec3 p, float end) {
    // Shrinking y below zero stretches the ellipsoid: its bottom drops from -0.85 to about -2.1,
    // well below `end`, so the trim alone sets the length.
    Vec3 squeezed(p.x, p.y > 0 ? p.y : p.y * 0.4f, p.z);
    float fall = trim(ellipsoid(squeezed, {0, 0.03f, -0.08f}, {0.97f, 0.88f, 0.85f}), end - p.y, 0.3f);
    float face = limb(p, {0, -0.12f, 0.5f}, {0, -1.5f, 0.3f}, 0.7f, 0.7f);
    // The fringed cap is blended in last, or the cuts for the face and at z = 0.4 would go through
    // the fringe too.
    return blend(trim(trim(fall, -face, 0.12f), p.z - 0.4f, 0.2f), fringedCap(p), 0.05f);
}

float bob(Vec3 p) {
    return curtain(p, -0.66f);
}

float longHair(Vec3 p) {
    return blend(curtain(p, -0.6f), ellipsoid(folded(p), {0.3f, -0.65f, -0.55f}, {0.52f, 0.72f, 0.3f}), 0.2f);
}

float bun(Vec3 p) {
    return blend(fringedCap(p), ellipsoid(p, {0, 0.98f, -0.3f}, {0.38f, 0.32f, 0.36f}), 0.05f);
}

float puffs(Vec3 p) {
    return blend(cap(p, 0.08f), sphere(folded(p), {0.7f, 0.78f, -0.12f}, 0.4f), 0.06f);
}

/// In the order of HairStyle.
constexpr float (*STYLES[])(Vec3){quiff, parted, crop, balding, ponytail, bob, longHair, bun, puffs};

Mesh sculptHair(HairStyle style) {
    int triangles = style == HairStyle::Balding ? HAIR_TRIANGLES / 2 : HAIR_TRIANGLES;
    // The box must hold every style with room to spare: long hair hangs down to -1.37, above the
    // floor at -1.6.
    Mesh hair = sculpt(STYLES[int(style)], {-1.35f, -1.6f, -1.35f}, {1.35f, 1.5f, 1.05f}, 0.045f, triangles);
    return hair.filtered([&](int i) {
        // One corner less than 0.02 deep is enough to keep a triangle: depths of 0.05, 0.03 and
        // 0.01 pass, three of 0.03 do not.
        return std::ranges::any_of(hair.triangles[i],
                                   [&](int v) { return headField(hair.vertices[v].position) > -0.02f; });
    });
}

Mesh band(Rgb color, Vec3 center, Vec3 axis, float radius, float thickness) {
    // The ring is turned while still centred on the origin; turning it after the move would swing
    // it away from `center`.
    return ring(color, {}, radius, thickness).turned(fromToRotation(FORWARD, axis)).moved(center);
}

Mesh hairTies(const Look& look) {
    switch (look.hairStyle) {
        // This circles the root in ponytail, which has radius 0.19 and its middle near (0.33, 0.8,
        // -0.57), so the two must change together.
        case HairStyle::Ponytail: return band(look.accent, {0.3f, 0.82f, -0.56f}, {0.6f, 0.5f, -0.6f}, 0.22f, 0.075f);
        // The band's plane cuts the puff 0.23 from its centre, where the sphere of radius 0.4 is
        // down to 0.33, so 0.34 just encloses it.
        case HairStyle::Puffs: return band(look.accent, {0.54f, 0.62f, -0.1f}, {1, 1, -0.1f}, 0.34f, 0.075f).paired();
        case HairStyle::Long:
        case HairStyle::Bob: return star(look.accent, 0.16f, 0.1f).turned(Vec3(-25, 40, 0)).moved({0.6f, 0.52f, 0.58f});
        default: return {};
    }
}

Mesh glasses(Rgb color) {
    Mesh lens = ring(color, {}, 0.235f, 0.022f).turned(Vec3(0, 16, 0)).moved({0.31f, -0.01f, 0.76f});
    // One half of the glasses: the bridge starts at x = 0 so that it meets its mirror image.
    return join({lens, cone(color, {0.53f, 0.02f, 0.7f}, {0.82f, 0.03f, 0.1f}, 0.02f, 0.02f),
                 cone(color, {0, 0.03f, 0.82f}, {0.09f, 0.02f, 0.82f}, 0.02f, 0.02f)})
        .paired();
}

Mesh veil() {
    Mesh outside = grid(14, 5, [](float u, float v) {
        float angle = lerp(-1.5f, 1.5f, u), fall = 1 - v;
        // The radius grows from 0.3 at the top to about 1.25 at the hem. The cosine alternates
        // between 1 and -1 at steps of 1/14 in u, which makes the pleats, so this 14 must match
        // the grid's.
        float radius = 0.3f + 0.95f * std::sqrt(fall) + 0.05f * fall * std::cos(14 * PI * u);
        Vec3 outward(-std::sin(angle), 0, -std::cos(angle));
        return Vertex{outward * Vec3(radius, 0, 0.7f * radius) + Vec3(0, 1 - 2.3f * fall * std::sqrt(fall), -0.42f),
                      normalized(outward + UP * v)};
    });
    Mesh lining = outside;
    for (Vertex& vertex : lining.vertices) vertex.normal = normalized(UP - vertex.normal);
    // Reversed winding makes the lining visible from within, where one-sided triangles of the
    // outside would vanish.
    for (Triangle& triangle : lining.triangles) std::swap(triangle[1], triangle[2]);
    Mesh flowers = ball(0xffc2d4, {0.42f, 0, 0}, 0.1f, 6).around(9).turned(Vec3(-12, 0, 0)).moved({0, 0.9f, -0.24f});
    return join({outside, lining, flowers});
}

}  // namespace

Figure makeHair(const Look& look) {
    Figure figure;
    // These assignments must come before the extras, which add to the same parts.
    figure[Hair] = sculptHair(look.hairStyle);
    figure[Details] = hairTies(look);
    if (look.has(Extra::Moustache))
        figure[Hair] +=
            ball(WHITE, {}, {0.16f, 0.06f, 0.06f}, 10).turned(Vec3(0, 14, -14)).moved({0.14f, -0.29f, 0.72f}).paired();
    if (look.has(Extra::Glasses)) figure[Details] += glasses(look.accent);
    if (look.has(Extra::Veil)) figure[Details] += veil();
    if (look.has(Extra::Headband))
        figure[Details] += band(look.accent, {0, 0.36f, -0.03f}, {0, 1, -0.22f}, 0.76f, 0.085f);
    return figure;
}

}  // namespace forge
