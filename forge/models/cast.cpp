/*
 * Defines the characters and assembles each into a model with blend shapes. makeCharacter joins
 * body, hair and head into a faceless figure, adds a neutral face for the base surfaces, and then
 * goes through the shape table, building the figure anew for both directions of each shape. A
 * shape either changes the expression from which the face is made or warps the finished figure.
 */
#include "forge/models/cast.h"

#include "forge/models/body.h"
#include "forge/models/head.h"
#include "forge/models/skeleton.h"

namespace forge {

namespace {

constexpr Rgb FAIR = 0xffd9bf, PEACH = 0xfbc7a0, TAN = 0xe0a273, BROWN = 0xb87a50, DEEP = 0x94603f;
constexpr const char* MATERIAL_NAMES[MATERIAL_COUNT]{"Skin", "Hair", "Top", "Bottom", "Shoes", "Details"};

/// 1 at the centre, fading to nothing at the radii.
float within(Vec3 point, Vec3 center, Vec3 radii) {
    // Dividing by the radii turns the ellipsoid into a unit sphere, so a length of 1 is its
    // surface.
    return ramp(1, 0, glm::length((point - center) / radii));
}

// How far each swelling moves a point on the +x side, at an amount of 1 or -1.

Vec3 cheeks(Vec3 p, float amount) {
    Vec3 local = p - HEAD_CENTER;
    float reach = glm::length((local - Vec3(0.72f, -0.4f, 0.3f)) / Vec3(0.5f, 0.44f, 0.8f));
    // Only the sign of the amount matters, here as in the other swellings, and the negative
    // direction is weaker. Squaring the reach keeps the effect strong near the centre.
    return Vec3(0.18f * local.x, -0.03f, 0.16f * local.z) * (amount > 0 ? 1 : -0.6f) * ramp(1, 0, reach * reach);
}

Vec3 nose(Vec3 p, float amount) {
    Vec3 local = p - HEAD_CENTER - Vec3(0, -0.19f, 0.7f);
    // The first ramp limits the effect to a narrow oval seen from the front; the second leaves
    // points behind the nose's centre unmoved.
    return (local * (amount > 0 ? 0.9f : -0.5f) + FORWARD * (amount > 0 ? 0.16f : 0)) *
           ramp(0.19f, 0.1f, glm::length(Vec2(local.x * 0.85f, local.y * 1.3f))) * ramp(0, 0.07f, local.z);
}

Vec3 chin(Vec3 p, float amount) {
    return Vec3(0, -0.16f, 0.06f) * (amount > 0 ? 1 : -0.5f) *
           within(p - HEAD_CENTER, {0, -0.75f, 0.45f}, {0.75f, 0.45f, 0.5f});
}

Vec3 hairVolume(Vec3 p, float amount) {
    // Begins 0.4 above the head's centre and is full at 0.9, so the lower part of the head keeps
    // its shape.
    return (p - HEAD_CENTER) * (amount > 0 ? 0.3f : -0.08f) * ramp(0.4f, 0.9f, p.y - HEAD_CENTER.y);
}

Vec3 belly(Vec3 p, float amount) {
    // The front moves by up to 1.05 of its depth and the back by only 0.3, so the belly grows
    // mostly forward.
    Vec3 outward(p.x * 0.55f, 0, p.z * (0.3f + 0.75f * ramp(-0.2f, 0.3f, p.z)));
    // The last ramp fades out from x 0.8 to 1.2, which leaves the outer arms alone.
    return outward * (amount > 0 ? 1 : -0.3f) * ramp(0.95f, 0.1f, std::abs(p.y - 2.95f)) * ramp(1.2f, 0.8f, p.x);
}

Vec3 muscles(Vec3 p, float amount) {
    auto bulge = [&](Vec3 from, Vec3 to, float strength) {
        // Splits the offset from the bone's middle into a part along the bone and a part away from
        // it; only the latter is scaled, so the limb thickens without growing longer.
        Vec3 offset = p - (from + to) / 2.f, outward = projectOnPlane(offset, to - from);
        // A share of the bone's length: 0 at the middle and 0.5 at either joint, where some of the
        // swelling is still left. The second ramp below stops it at 0.6 from the bone.
        float along = glm::length(offset - outward) / glm::distance(from, to);
        return outward * strength * ramp(0.62f, 0.05f, along) * ramp(0.6f, 0.3f, glm::length(outward));
    };
    Vec3 chest = Vec3(p.x * 0.2f, 0, p.z * 0.35f) * within(p, {0, 3.7f, 0}, {1.6f, 0.6f, 2});
    return (bulge(SHOULDER, ELBOW, 0.75f) + bulge(ELBOW, WRIST, 0.4f) + chest) * (amount > 0 ? 1 : -0.4f);
}

Vec3 hips(Vec3 p, float amount) {
    // Only points behind z = 0 move in depth, so the front stays flat.
    Vec3 outward(p.x * 0.45f, 0, std::min(p.z, 0.f) * 0.6f);
    return outward * (amount > 0 ? 1 : -0.4f) * ramp(0.85f, 0, std::abs(p.y - 2.35f)) * ramp(1.5f, 1, p.x);
}

/// A pair of blend shapes, `name`_Pos and `name`_Neg: a change of expression, or else a swelling.
struct ShapePair {
    const char* name;
    // A pointer to a member lets a table row say which value of the expression to set. Each row
    // sets either this or the swelling.
    float Expression::*feature = nullptr;
    Vec3 (*swelling)(Vec3, float) = nullptr;
};

constexpr ShapePair SHAPES[]{
    {"Smile", &Expression::smile}, {"Mouth", &Expression::mouth}, {"MouthWidth", &Expression::mouthWidth},
    {"Brows", &Expression::brows}, {"Worry", &Expression::worry}, {"Eyes", &Expression::eyes},
    {"Gaze", &Expression::gaze},   {"Cheeks", nullptr, cheeks},   {"Nose", nullptr, nose},
    {"Chin", nullptr, chin},       {"Hair", nullptr, hairVolume}, {"Belly", nullptr, belly},
    {"Muscles", nullptr, muscles}, {"Hips", nullptr, hips},
};

Figure withOnHead(Figure figure, const Figure& addition) {
    // Additions are modelled around the origin, so they are moved to the head's place and bound to
    // it. The figure is taken by value, which leaves the caller's faceless one intact for the next
    // shape.
    for (int i = 0; i < MATERIAL_COUNT; ++i) figure[i] += addition[i].moved(HEAD_CENTER).bound(headBinding);
    return figure;
}

Figure shaped(const Figure& faceless, const Look& look, const ShapePair& shape, float amount) {
    Expression expression;
    if (shape.feature) expression.*shape.feature = amount;
    // The face goes on before any warp, so it moves along with the swelling. For a swelling the
    // expression stays neutral.
    Figure figure = withOnHead(faceless, makeFace(look, expression));
    if (!shape.swelling) return figure;
    for (Mesh& mesh : figure)
        mesh = mesh.warped([&](Vec3 p) { return p + shape.swelling(folded(p), amount) * Vec3(signOf(p.x), 1, 1); });
    return figure;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its looks stay valid.
const std::vector<Look>& cast() {
    using enum Build;
    using enum HairStyle;
    using enum Extra;
    // clang-format off
    static const std::vector<Look> CAST{
        //                                                    skin   hair      eyes      top       bottom    shoes     accent
        {"woman",   Slender, Ponytail, SHORT_SLEEVES, CROPPED,  PEACH, 0xa8502c, 0x3f9e6e, 0xff6f7d, 0x3f6fc4, 0xffd04a, 0xffd04a, {}},
        {"man",     Broad,   Quiff,    SHORT_SLEEVES, TROUSERS, PEACH, 0x6b4029, 0x4a8fd6, 0x2fc2b0, 0x445a94, 0xff6252, 0xffe066, {Badge}},
        {"dancer",  Slender, Puffs,    NO_SLEEVES,    CROPPED,  BROWN, 0x3d2826, 0x7a4424, 0xffd04a, 0xa76cf0, 0xff6fa8, 0xff6fa8, {Tutu}},
        {"athlete", Broad,   Crop,     NO_SLEEVES,    SHORTS,   DEEP,  0x30242a, 0x6b3d22, 0xff8a3d, 0x3d8bf0, 0x4fd18b, WHITE,    {Headband, Socks}},
        {"student", Slender, Bob,      LONG_SLEEVES,  SHORTS,   FAIR,  0x37304a, 0x7a4a2c, 0x55b8f5, 0xf0616d, 0x8f6be8, WHITE,    {Stripes, Socks}},
        {"surfer",  Slender, Long,     NO_SLEEVES,    SHORTS,   TAN,   0xf7cb5c, 0x3aa0d8, 0x35cfc0, 0xff7fa3, 0xff9a4a, 0xff6f7d, {}},
        {"bride",   Slender, Bun,      NO_SLEEVES,    CROPPED,  FAIR,  0xeeb552, 0x4a8fd6, 0xfffaf6, 0xfffaf6, 0xffc2d4, 0xffa9c4, {Gown, Veil}},
        {"groom",   Broad,   Parted,   LONG_SLEEVES,  TROUSERS, TAN,   0x3a2a2a, 0x6b4426, 0x434d7d, 0x394169, 0x4a3434, 0xf0506a, {Suit}},
        {"granny",  Slender, Bun,      LONG_SLEEVES,  SHORTS,   FAIR,  0xdcdbe8, 0x6a8fb8, 0xb993e8, 0x4fa89c, 0x9c5a6a, 0xd9577a, {Skirt, Glasses, Pearls}},
        {"grandpa", Broad,   Balding,  LONG_SLEEVES,  TROUSERS, PEACH, 0xeeecf0, 0x5f8a6a, 0xf0b44a, 0x8a6a55, 0x5c4038, 0x7a4a3a, {Moustache, Glasses}},
    };
    // clang-format on
    return CAST;
}

Model makeCharacter(const Look& look) {
    Figure head = makeHair(look);
    // The head's mesh takes the skin slot of the hair's figure, so one call can put both on the
    // body.
    head[Skin] = makeHead(look);
    Figure faceless = withOnHead(makeBody(look), head);
    Figure neutral = withOnHead(faceless, makeFace(look, {}));

    Model model{.meshName = "Body", .bones = skeleton()};
    // In the same order as MATERIAL_NAMES and the figure's meshes, since one index reads all
    // three.
    const Rgb colors[MATERIAL_COUNT]{look.skin, look.hair, look.top, look.bottom, look.shoes, WHITE};
    for (int i = 0; i < MATERIAL_COUNT; ++i) model.surfaces.push_back({MATERIAL_NAMES[i], colors[i], neutral[i]});
    for (const ShapePair& shape : SHAPES) {
        // Adds _Pos before _Neg, so the 14 rows give 28 names. Each surface receives its shapes in
        // the same order, and a shape's index therefore matches its name's.
        for (float amount : {1.f, -1.f}) {
            model.shapeNames.push_back(std::string(shape.name) + (amount > 0 ? "_Pos" : "_Neg"));
            Figure figure = shaped(faceless, look, shape, amount);
            for (int i = 0; i < MATERIAL_COUNT; ++i) model.surfaces[i].shapes.push_back(std::move(figure[i]));
        }
    }
    return model;
}

}  // namespace forge
