/*
 * Builds plants, weather, garden things, a car and a snowman from simple solids and lists them by
 * name. Helpers make the larger props by joining, mirroring and repeating parts, while shorter
 * ones are put together right in the list. outdoorProps() calls the helpers and builds every mesh
 * anew on each call. No state is shared, so the order of the props does not matter. Faces look
 * towards -z, the way dial() points.
 */
#include "forge/models/field.h"
#include "forge/models/props/kit.h"

namespace forge {

namespace {

/// Balls, given as centre and radius, melted into one.
Mesh puffy(Rgb color, const std::vector<Vec4>& balls) {
    // The bounds start at the first centre, so the list must hold at least one ball. The factor
    // 1.4 leaves room for bulges where balls blend: a radius of 2 reaches 2.8 from its centre.
    Vec3 low(balls[0]), high = low;
    for (Vec4 ball : balls) {
        low = glm::min(low, Vec3(ball) - 1.4f * ball.w);
        high = glm::max(high, Vec3(ball) + 1.4f * ball.w);
    }
    auto field = [&](Vec3 p) {
        float distance = 1e3f;
        // The blend width follows the radius of the ball being added, so reordering the list can
        // change the shape. The first ball meets nothing but the far start value.
        for (Vec4 ball : balls) distance = blend(distance, sphere(p, Vec3(ball), ball.w), 0.2f * ball.w);
        return distance;
    };
    return sculpt(field, low, high, glm::distance(low, high) / 70, 1200).painted(color);
}

/// Two eyes and a smile, a unit across, in the xy plane.
Mesh smiley() {
    // The smile is a 120 degree arc that starts at +x. Turned by 210 degrees it runs from 210 to
    // 330, which centres it on straight down.
    return join({ball(COAL, {0.3f, 0.15f, 0}, {0.08f, 0.12f, 0.06f}).paired(),
                 ring(COAL, {}, 0.3f, 0.04f, 120).turned(Vec3(0, 0, 210)).moved(UP * 0.02f)});
}

Mesh tree() {
    return join({lathe(BARK, {{0.8f, 0}, {0.52f, 0.5f}, {0.42f, 2}, {0.4f, 6}}, 12),
                 rod(BARK, UP * 3.8f, {1.4f, 5.6f, 0}, 0.22f),
                 puffy(GREEN, {{0, 7.6f, 0, 2},
                               {-1.8f, 6.4f, 0, 1.5f},
                               {1.8f, 6.6f, 0, 1.5f},
                               {0.2f, 6.3f, -1.1f, 1.35f},
                               {0, 6.3f, 1.2f, 1.4f}})});
}

Mesh pine() {
    Mesh mesh = drum(BARK, {}, 0.4f, 1.5f);
    for (float tier : {0.f, 1.f, 2.f}) {
        // Tiers start at heights 1.1, 2.6 and 4.1 with radii 2.2, 1.7 and 1.2. Each is 2.8 tall,
        // so its tip runs 1.3 into the next and hides the join.
        float radius = 2.2f - 0.5f * tier;
        mesh += lathe(0x35a874,
                      {{0, 0}, {radius - 0.2f, 0}, {radius, 0.1f}, {radius - 0.05f, 0.3f}, {0.12f, 2.75f}, {0, 2.8f}})
                    .moved(UP * (1.1f + 1.5f * tier));
    }
    return mesh;
}

Mesh flower() {
    Mesh bloom = join(
        {ball(PINK, {0, 0.27f, 0}, {0.16f, 0.2f, 0.06f}).around(6, FORWARD), ball(YELLOW, {}, {0.16f, 0.16f, 0.12f})});
    // The leaf reaches from x = 0 to 0.5, so it turns about its inner tip. Moving it up before the
    // turn would swing it off the stem.
    return join({rod(GREEN, UP * 0.04f, UP * 1.1f, 0.04f), bloom.moved({0, 1.15f, -0.07f}),
                 ball(LIME, {0.25f, 0, 0}, {0.25f, 0.1f, 0.04f}).turned(Vec3(0, 0, 35)).moved(UP * 0.25f).paired()});
}

Mesh bench() {
    return join({box(WOOD, {0, 1.12f, -0.5f}, {4.6f, 0.16f, 0.44f}).repeated(3, FORWARD * 0.5f),
                 box(WOOD, {0, 1.75f, 0.72f}, {4.6f, 0.44f, 0.16f}).repeated(2, {0, 0.56f, 0.06f}),
                 join({rod(SLATE, {1.9f, 0.1f, -0.55f}, {1.9f, 1, -0.5f}, 0.1f),
                       rod(SLATE, {1.9f, 0.1f, 0.75f}, {1.9f, 2.4f, 0.92f}, 0.1f),
                       rod(SLATE, {1.9f, 0.98f, -0.5f}, {1.9f, 0.98f, 0.8f}, 0.09f)})
                     .paired()});
}

/// Drives towards +x.
Mesh car() {
    Mesh wheel = join({dial(COAL, {2.2f, 0.8f, -1.3f}, 0.8f, 0.55f), dial(CREAM, {2.2f, 0.8f, -1.8f}, 0.42f, 0.1f)});
    // These are mirrored in z below. paired() mirrors in x and would put yellow lamps at the back
    // and orange ones in front.
    Mesh lights = join(
        {ball(YELLOW, {3.45f, 1.65f, 1}, {0.18f, 0.3f, 0.3f}), ball(ORANGE, {-3.47f, 1.65f, 1}, {0.12f, 0.2f, 0.25f})});
    return join({box(RED, {0, 1.45f, 0}, {7, 1.8f, 3.4f}, 0.7f), box(RED, {-0.4f, 2.7f, 0}, {4.2f, 2.4f, 3}, 0.8f),
                 box(SKY, {-1.15f, 2.85f, 0}, {1.3f, 0.95f, 3.1f}, 0.2f).repeated(2, RIGHT * 1.5f),
                 box(SKY, {-0.4f, 2.85f, 0}, {4.3f, 0.95f, 1.9f}, 0.2f), corners(wheel), lights,
                 lights.scaled({1, 1, -1}), box(STEEL, {3.4f, 0.9f, 0}, {0.5f, 0.4f, 3}, 0.2f).paired()});
}

/// Held at the origin.
Mesh umbrella() {
    std::vector<Vec2> dome{{0, 3.5f},      {2.2f, 2.7f}, {2.2f, 2.7f}, {1.85f, 3.25f},
                           {1.25f, 3.68f}, {0.6f, 3.9f}, {0, 3.95f}};
    Mesh canopy = lathe(WHITE, dome, 24);
    Mesh mesh =
        join({rod(SLATE, {}, UP * 4.2f, 0.05f), ring(BARK, {0.25f, 0.2f, 0}, 0.25f, 0.08f, 180).scaled({1, -1, 1}),
              rod(BARK, UP * -0.2f, UP * 0.3f, 0.08f)});
    for (int stripe : {0, 1}) {
        auto inStripe = [&](int i) {
            // The angle times 4 / PI numbers eight sectors of 45 degrees, and the low bit
            // alternates between neighbours, negative sectors included. A triangle centred at 100
            // degrees gives 2.2, floored to 2, so it turns cream. The 24 segments leave three to a
            // sector.
            return (floorToInt(std::atan2(canopy.centerOf(i).z, canopy.centerOf(i).x) * 4 / PI) & 1) == stripe;
        };
        mesh += canopy.filtered(inStripe).painted(stripe ? RED : CREAM);
    }
    return mesh;
}

Mesh arch() {
    Mesh mesh = join({ring(WHITE, UP * 5.2f, 3, 0.2f, 180), drum(WHITE, {3, 0, 0}, 0.2f, 5.25f).paired(),
                      drum(CREAM, {3, 0, 0}, 0.5f, 0.5f).paired()});
    // Fifteen posies cover the half circle in steps of about 12.9 degrees. Each is made at x = 3,
    // turned about the origin and lifted last, since lifting it first would swing it off the arc.
    for (int i = 0; i <= 14; ++i) {
        Mesh posy = join({ball(i % 2 ? PINK : CORAL, {3, 0, -0.18f}, i % 2 ? 0.27f : 0.33f, 10),
                          ball(GREEN, {3, 0.28f, -0.05f}, {0.48f, 0.15f, 0.18f}, 8)});
        mesh += posy.turned(Vec3(0, 0, i * 180.f / 14)).moved(UP * 5.2f);
    }
    return mesh;
}

Mesh snowman() {
    return join({ball(WHITE, UP * 1.15f, {1.35f, 1.15f, 1.3f}), ball(WHITE, UP * 2.7f, 1),
                 ball(WHITE, UP * 4.05f, 0.78f, 20), smiley().scaled(Vec3(0.9f)).moved({0, 4.05f, -0.73f}),
                 cone(ORANGE, {0, 4.05f, -0.7f}, {0, 4, -1.4f}, 0.12f), hoop(RED, 3.45f, 0.62f, 0.17f),
                 box(RED, {0.45f, 3.05f, -0.85f}, {0.32f, 0.8f, 0.16f}),
                 ball(COAL, {0, 2.5f, -0.98f}, 0.09f).repeated(2, UP * 0.4f),
                 rod(BARK, {0.9f, 2.9f, 0}, {2.1f, 3.7f, 0}, 0.06f).paired(), drum(COAL, UP * 4.65f, 0.75f, 0.1f),
                 drum(COAL, UP * 4.7f, 0.48f, 0.7f)});
}

Mesh rainbow() {
    Mesh mesh;
    float radius = 4;
    // The radius shrinks before it is used, so the bands run from 3.68 down to 2.08. Tubes 0.4
    // wide at steps of 0.32 overlap and leave no gaps.
    for (Rgb color : {RED, ORANGE, YELLOW, LIME, BLUE, PURPLE}) mesh += ring(color, {}, radius -= 0.32f, 0.2f, 180);
    return mesh;
}

}  // namespace

std::vector<Prop> outdoorProps() {
    return {
        {"tree", tree()},
        {"pine", pine()},
        {"bush", join({puffy(GREEN, {{0, 0.8f, 0, 1}, {-1, 0.5f, -0.1f, 0.7f}, {1, 0.5f, 0, 0.75f}}),
                       ball(PINK, {0.3f, 1.2f, -0.87f}, 0.12f), ball(PINK, {-0.95f, 0.75f, -0.75f}, 0.12f),
                       ball(PINK, {1.1f, 0.6f, -0.73f}, 0.12f)})},
        {"cloud",
         puffy(WHITE,
               {{-0.4f, 0.3f, 0, 1.1f}, {0.8f, 0.1f, 0, 0.85f}, {-1.5f, -0.15f, 0, 0.65f}, {1.65f, -0.2f, 0, 0.55f}})
             .scaled({1, 1, 0.7f})},
        {"sun",
         join({ball(YELLOW, {}, {1.1f, 1.1f, 0.35f}), rod(ORANGE, UP * 1.38f, UP * 1.75f, 0.12f).around(12, FORWARD),
               smiley().scaled(Vec3(1.3f)).moved({0, 0, -0.33f})})},
        {"rainbow", rainbow()},
        {"rock", join({ball(0xa9b0c4, UP * 0.4f, {1.1f, 0.85f, 0.9f}, 7), ball(0x939bb3, {1, 0.2f, -0.4f}, 0.5f, 6)})
                     .faceted()},
        {"flower", flower()},
        {"fence", join({box(WHITE, {-1.6f, 1.1f, 0}, {0.5f, 2.2f, 0.16f}).repeated(5, RIGHT * 0.8f),
                        dial(WHITE, {-1.6f, 2.15f, 0.075f}, 0.25f, 0.15f).repeated(5, RIGHT * 0.8f),
                        box(CREAM, {0, 0.6f, 0.13f}, {4, 0.28f, 0.12f}).repeated(2, UP)})},
        {"bench", bench()},
        {"car", car()},
        {"umbrella", umbrella()},
        {"arch", arch()},
        {"snowman", snowman()},
        {"pumpkin", join({ball(ORANGE, {0.42f, 0.65f, 0}, {0.5f, 0.65f, 0.42f}, 12).around(8),
                          rod(GREEN, UP * 1.1f, {0.12f, 1.55f, 0}, 0.1f)})},
    };
}

}  // namespace forge
