/*
 * Builds food, gifts, gadgets and hats and lists them by name. Round things come from profiles of
 * radius and height turned about the y axis, the rest from joined boxes, balls, cones and rings.
 * Neighbouring parts overlap slightly or stand a little proud, which hides seams and keeps faces
 * from sharing a plane. smallProps() makes everything anew on each call.
 */
#include "forge/models/props/kit.h"

namespace forge {

namespace {

Mesh apple() {
    // The profile climbs from the lower end of the axis to the upper one. Both ends are set back
    // from their neighbours, -0.27 against -0.31 and 0.23 against 0.29, which makes the dimples.
    std::vector<Vec2> profile{{0, -0.27f},    {0.12f, -0.31f}, {0.22f, -0.26f}, {0.3f, -0.14f}, {0.35f, 0.02f},
                              {0.34f, 0.15f}, {0.28f, 0.25f},  {0.18f, 0.3f},   {0.08f, 0.29f}, {0, 0.23f}};
    return join({lathe(RED, profile, 16), rod(BARK, UP * 0.22f, {-0.03f, 0.45f, 0}, 0.025f),
                 ball(LIME, {0.14f, 0, 0}, {0.14f, 0.06f, 0.03f}).turned(Vec3(0, 0, 25)).moved(UP * 0.35f)});
}

Mesh cake() {
    // A tier is 0.58 tall with its icing. The lower one stands on the plate at 0.08 and ends at
    // 0.66, and the upper one starts at 0.65, so they overlap by 0.01. Change the heights
    // together, and move the cherries and the candle with them.
    auto tier = [](float base, float radius) {
        return join({drum(PINK, UP * base, radius, 0.55f), hoop(WHITE, base + 0.52f, radius - 0.04f, 0.08f),
                     drum(WHITE, UP * (base + 0.5f), radius, 0.08f)});
    };
    return join({drum(SKY, {}, 1.15f, 0.08f), tier(0.08f, 0.95f), tier(0.65f, 0.6f),
                 ball(RED, {0.78f, 0.73f, 0}, 0.09f).around(10), rod(BLUE, UP * 1.2f, UP * 1.65f, 0.05f),
                 ball(YELLOW, UP * 1.83f, {0.08f, 0.14f, 0.08f})});
}

Mesh gift() {
    // The ring's inner edge lies at 0.26 - 0.27 = -0.01, right at the knot, so the turn tilts the
    // loop without pulling it away. Squashing it after the turn would skew it.
    Mesh loop =
        ring(YELLOW, {0.26f, 0, 0}, 0.2f, 0.07f).scaled({1, 0.75f, 1.6f}).turned(Vec3(0, 0, 25)).moved(UP * 1.3f);
    // At 1.44 deep the strap stands 0.02 proud of the 1.4 lid on either side, and its top is 0.03
    // above the lid.
    Mesh ribbon = box(YELLOW, UP * 0.62f, {0.26f, 1.24f, 1.44f}, 0.03f);
    return join({box(TEAL, UP * 0.5f, {1.3f, 1, 1.3f}), box(0x63dbcf, UP * 1.06f, {1.4f, 0.3f, 1.4f}), ribbon,
                 ribbon.turned(UP * 90.f), loop.paired()});
}

Mesh cerealBox() {
    // The four rings are spread about the origin first and moved to the disc afterwards; the other
    // order would circle them round the box's own origin.
    return join({box(YELLOW, UP * 0.85f, {1.2f, 1.7f, 0.45f}, 0.03f),
                 box(RED, {0, 1.38f, -0.22f}, {0.95f, 0.3f, 0.04f}), dial(WHITE, {0, 0.62f, -0.21f}, 0.46f, 0.03f),
                 ring(ORANGE, {0.22f, 0, 0}, 0.09f, 0.045f).around(4, FORWARD).moved({0, 0.62f, -0.25f})});
}

Mesh heart() {
    return pillow(0xff5c85, 40, 0.45f, [](float t) {
        // At t = 0 the height is 13 - 5 - 2 - 1 = 5, so the notch lies at 6 / 32 = 0.19. At t =
        // 0.5 it is -17, which puts the tip at -0.5. The sides reach 16 / 32 = 0.5, so the heart
        // is one unit wide. The minus sign sends the outline down the -x side first.
        float a = -2 * PI * t, height = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
        return Vec2(std::sin(a) * (3 + 13 * std::sin(a) * std::sin(a)), height + 1) / 32.f;
    });
}

Mesh camera() {
    return join({box(TEAL, {}, {1.2f, 0.8f, 0.45f}, 0.12f), box(CREAM, {0, 0.3f, 0}, {1.23f, 0.26f, 0.48f}),
                 dial(COAL, {0, -0.04f, -0.2f}, 0.31f, 0.25f), ball(SKY, {0, -0.04f, -0.44f}, {0.2f, 0.2f, 0.06f}),
                 drum(RED, {-0.38f, 0.4f, 0}, 0.1f, 0.1f), box(YELLOW, {0.42f, 0.29f, -0.23f}, {0.2f, 0.13f, 0.06f})});
}

Mesh bouquet() {
    return join({cone(CREAM, UP * 0.5f, UP * -0.4f, 0.42f, 0.06f),
                 ball(GREEN, {0.42f, 0.52f, 0}, {0.2f, 0.06f, 0.12f}).around(6),
                 ball(PINK, {0.27f, 0.64f, 0}, 0.19f).around(5), ball(RED, UP * 0.78f, 0.2f)});
}

}  // namespace

// The cup's drink is wider than the inner wall at its height, so it closes the cup and hides where
// the profile stops. The donut's icing has a thinner tube than the dough but sits 0.05 further
// forward, so it shows in front, at -0.205 against -0.17, and stays buried behind.
std::vector<Prop> smallProps() {
    return {
        {"apple", apple()},
        {"cake", cake()},
        {"gift", gift()},
        {"cup", join({lathe(CORAL, {{0, 0}, {0.22f, 0}, {0.28f, 0.08f}, {0.3f, 0.6f}, {0.25f, 0.6f}, {0.24f, 0.4f}}),
                      drum(0x6b4a38, UP * 0.45f, 0.26f, 0.05f), ring(CORAL, {0.38f, 0.32f, 0}, 0.14f, 0.045f)})},
        {"bowl", lathe(BLUE, {{0, 0},
                              {0.35f, 0},
                              {0.62f, 0.2f},
                              {0.78f, 0.55f},
                              {0.75f, 0.6f},
                              {0.7f, 0.55f},
                              {0.55f, 0.25f},
                              {0.3f, 0.1f},
                              {0, 0.1f}})},
        {"cereal_box", cerealBox()},
        {"donut", join({ring(WOOD, {}, 0.3f, 0.17f), ring(PINK, {0, 0, -0.05f}, 0.3f, 0.155f),
                        rod(WHITE, {0.27f, 0, -0.2f}, {0.33f, 0.05f, -0.2f}, 0.018f).around(7, FORWARD)})},
        {"ice_cream", join({cone(WOOD, UP * 0.4f, UP * -0.4f, 0.26f, 0.03f), ball(PINK, UP * 0.52f, 0.3f),
                            ball(CREAM, UP * 0.86f, 0.26f), ball(RED, UP * 1.16f, 0.08f)})},
        {"heart", heart()},
        {"star", star(YELLOW, 0.55f, 0.35f).faceted()},
        {"coin",
         join({dial(GOLD, {0, 0, 0.06f}, 0.48f, 0.12f), ring(YELLOW, {}, 0.45f, 0.08f), star(YELLOW, 0.3f, 0.26f)})},
        {"camera", camera()},
        {"phone", join({box(PURPLE, {}, {0.5f, 0.95f, 0.1f}, 0.05f), box(SKY, {0, 0, -0.04f}, {0.4f, 0.78f, 0.04f})})},
        {"bouquet", bouquet()},
        {"top_hat",
         join({drum(COAL, {}, 1.05f, 0.1f), drum(COAL, {}, 0.68f, 1.15f), drum(RED, UP * 0.08f, 0.7f, 0.26f)})},
        {"party_hat",
         join({cone(PURPLE, {}, UP * 1.3f, 0.52f), hoop(YELLOW, 0.04f, 0.5f, 0.08f), ball(YELLOW, UP * 1.3f, 0.15f)})},
        {"santa_hat", join({cone(RED, {}, UP * 0.8f, 0.72f, 0.32f), ball(RED, UP * 0.72f, 0.35f),
                            cone(RED, UP * 0.76f, {0.75f, 0.95f, 0}, 0.31f, 0.07f), hoop(WHITE, 0.05f, 0.7f, 0.18f),
                            ball(WHITE, {0.8f, 0.93f, 0}, 0.2f)})},
        {"witch_hat", join({drum(0x5b4690, {}, 1.3f, 0.08f), cone(0x5b4690, {}, UP * 1.8f, 0.7f),
                            cone(ORANGE, UP * 0.08f, UP * 0.32f, 0.7f, 0.6f)})},
        {"sun_hat", join({drum(0xf7dc9a, {}, 1.35f, 0.08f),
                          lathe(0xf7dc9a, {{0.76f, 0}, {0.7f, 0.4f}, {0.45f, 0.62f}, {0, 0.68f}}),
                          hoop(CORAL, 0.15f, 0.73f, 0.09f)})},
        {"crown", join({drum(GOLD, {}, 0.55f, 0.3f),
                        join({cone(GOLD, {0.4f, 0.25f, 0}, {0.56f, 0.75f, 0}, 0.17f),
                              ball(YELLOW, {0.56f, 0.75f, 0}, 0.07f), ball(RED, {0.54f, 0.15f, 0}, 0.07f)})
                            .around(7)})},
    };
}

}  // namespace forge
