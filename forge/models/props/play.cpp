/*
 * Builds sports gear, musical things and stage pieces and lists them by name. The helpers model
 * one part, side or half where a shape is symmetrical, then mirror or turn copies of it into
 * place. Parts are turned while still at the origin and moved afterwards, because turns pivot
 * there. playProps() gathers the results with the shorter props and keeps nothing between calls.
 */
#include "forge/models/props/kit.h"

namespace forge {

namespace {

Mesh football() {
    constexpr float RADIUS = 0.5f;
    // Five segments make the patch a pentagon. Its rim lies about 0.488 from the centre, just
    // under the ball's 0.5, while its top rises to 0.514, so the edge is buried. One patch on the
    // pole and five tilted by 63.4 degrees, the angle between neighbouring corners of an
    // icosahedron, make six; the mirrored half completes the twelve.
    Mesh patch = lathe(COAL, {{0.19f, 0.45f}, {0.18f, 0.485f}, {0.1f, 0.506f}, {0, 0.514f}}, 5);
    Mesh half = join({patch, patch.turned(Vec3(0, 0, -63.4f)).turned(Vec3(0, 36, 0)).around(5)});
    return join({ball(WHITE, {}, RADIUS, 20), half, half.scaled(Vec3(-1))});
}

Mesh goal() {
    Mesh side = join({rod(WHITE, {4, 0.15f, 0}, {4, 5, 0}, 0.15f), rod(STEEL, {4, 5, 0}, {4, 0.1f, 2.5f}, 0.08f),
                      rod(STEEL, {4, 0.1f, 0}, {4, 0.1f, 2.5f}, 0.08f)});
    // Both sets of strings lie in the slanted plane from the bar at (5, 0) to the ground bar at
    // (0.1, 2.5), in y and z. Ten steps of 0.49 up and 0.25 forward would reach the bar, so the
    // tenth string stops one step short.
    return join({side.paired(), rod(WHITE, {-4, 5, 0}, {4, 5, 0}, 0.15f),
                 cone(WHITE, {-3.5f, 5, 0}, {-3.5f, 0.1f, 2.5f}, 0.025f, 0.025f).repeated(15, RIGHT * 0.5f),
                 cone(WHITE, {-4, 0.1f, 2.5f}, {4, 0.1f, 2.5f}, 0.025f, 0.025f).repeated(10, {0, 0.49f, -0.25f})});
}

Mesh crate() {
    Mesh side = join({box(WOOD, {0, 0.15f, -0.93f}, {1.9f, 0.3f, 0.14f}, 0.03f).repeated(2, UP * 1.7f),
                      box(WOOD, {0.86f, 1, -0.86f}, {0.3f, 2, 0.3f}, 0.03f),
                      box(WOOD, {}, {2.2f, 0.26f, 0.1f}, 0.03f).turned(Vec3(0, 0, 45)).moved({0, 1, -0.92f})});
    return join({box(0xc98a50, UP, {1.8f, 1.98f, 1.8f}, 0.02f), side.around(4)});
}

Mesh barbell() {
    Mesh plates = join(
        {drum(RED, UP * 1.7f, 0.85f, 0.3f), drum(BLUE, UP * 2.02f, 0.65f, 0.26f), drum(COAL, UP * 2.3f, 0.2f, 0.15f)});
    return join({rod(STEEL, RIGHT * -2.6f, RIGHT * 2.6f, 0.08f), plates.turned(Vec3(0, 0, 90)).paired()});
}

Mesh discoBall() {
    constexpr Rgb GLINTS[]{STEEL, WHITE, SKY, STEEL, 0xe3c8ff, 0x9fb0d4, WHITE};
    Mesh mesh = ball(WHITE, {}, 0.9f, 16).faceted();
    // This relies on faceted() giving triangles their own vertices, so that six in a row are two
    // triangles of one colour. For pairs 0, 1, 2 and 3 the index is 0, 2, 5 and 2; the uneven
    // steps scatter the glints. The rod is added after the loop to keep its own colour.
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].color = toLinear(GLINTS[i / 6 * (i / 6 + 3) / 2 % 7]);
    return mesh += rod(SLATE, UP * 0.8f, UP * 3.f, 0.03f);
}

Mesh speaker() {
    auto driver = [](float height, float radius) {
        Vec3 center(0, height, -0.7f);
        return join({ring(PURPLE, center, radius, 0.08f), dial(COAL, center, radius, 0.03f),
                     ball(STEEL, center, radius * 0.32f)});
    };
    return join({box(SLATE, UP * 1.4f, {1.7f, 2.8f, 1.4f}, 0.16f), driver(0.9f, 0.56f), driver(2.1f, 0.33f)});
}

Mesh guitar() {
    // The upper disc is 0.002 shallower than the lower one, so their fronts do not share a plane
    // and flicker where they overlap.
    return join(
        {dial(ORANGE, {0, 0, 0.15f}, 0.75f, 0.32f), dial(ORANGE, {0, 0.8f, 0.15f}, 0.56f, 0.318f),
         dial(COAL, {0, 0.55f, -0.15f}, 0.22f, 0.03f), box(BARK, {0, 1.7f, -0.15f}, {0.22f, 1.8f, 0.14f}, 0.04f),
         box(ORANGE, {0, 2.75f, -0.14f}, {0.34f, 0.5f, 0.16f}), box(BARK, {0, -0.2f, -0.18f}, {0.5f, 0.12f, 0.1f}),
         ball(CREAM, {0.22f, 2.65f, -0.14f}, 0.06f).repeated(2, UP * 0.2f).paired(),
         cone(CREAM, {-0.06f, -0.2f, -0.235f}, {-0.06f, 2.6f, -0.235f}, 0.01f, 0.01f).repeated(3, RIGHT * 0.06f)});
}

Mesh trophy() {
    std::vector<Vec2> cup{{0.36f, 0.3f},  {0.12f, 0.45f}, {0.1f, 0.75f}, {0.38f, 0.95f}, {0.54f, 1.3f},
                          {0.58f, 1.75f}, {0.5f, 1.75f},  {0.4f, 1.3f},  {0, 1.1f}};
    return join({box(BARK, UP * 0.16f, {0.95f, 0.32f, 0.95f}, 0.05f), lathe(GOLD, cup),
                 ring(GOLD, {0.68f, 1.35f, 0}, 0.22f, 0.055f).paired(),
                 star(CREAM, 0.2f, 0.1f).moved({0, 1.4f, -0.56f})});
}

}  // namespace

// The basketball's three upright rings stand 120 degrees apart, and as full circles they cross the
// equator every 60. The target's discs share one back plane and grow 0.03 deeper as they shrink,
// so each shows in front of the larger one.
std::vector<Prop> playProps() {
    return {
        {"balloon", join({ball(RED, UP * 3.2f, {0.68f, 0.8f, 0.68f}, 20), cone(RED, UP * 2.3f, UP * 2.5f, 0.1f),
                          rod(WHITE, {}, UP * 2.35f, 0.015f)})},
        {"football", football()},
        {"basketball",
         join({ball(ORANGE, {}, 0.55f, 20), ring(COAL, {}, 0.55f, 0.02f).around(3), hoop(COAL, 0, 0.55f, 0.02f)})},
        {"goal", goal()},
        {"crate", crate()},
        {"barbell", barbell()},
        {"mat", join({box(PURPLE, UP * 0.03f, {6, 0.06f, 2.6f}), dial(PURPLE, {3, 0.22f, 1.3f}, 0.22f, 2.6f)})},
        {"pole",
         join({drum(STEEL, {}, 0.6f, 0.15f), rod(STEEL, UP * 0.1f, UP * 9.f, 0.1f), ball(GOLD, UP * 9.f, 0.2f)})},
        {"stage", join({drum(PURPLE, {}, 4, 0.5f), drum(PINK, UP * 0.45f, 4.1f, 0.15f),
                        ball(YELLOW, {4, 0.24f, 0}, 0.13f).around(24)})},
        {"disco_ball", discoBall()},
        {"speaker", speaker()},
        {"guitar", guitar()},
        {"microphone", join({cone(COAL, UP * -0.35f, UP * 0.4f, 0.07f, 0.11f), ball(STEEL, UP * 0.55f, 0.22f, 12),
                             hoop(PINK, 0.4f, 0.13f, 0.04f)})},
        {"trophy", trophy()},
        {"skateboard",
         join({box(TEAL, UP * 0.42f, {3, 0.12f, 0.95f}), corners(dial(YELLOW, {0.95f, 0.18f, 0.48f}, 0.18f, 0.22f))})},
        {"target", join({dial(RED, {}, 1.2f, 0.15f), dial(WHITE, {}, 0.92f, 0.18f), dial(RED, {}, 0.62f, 0.21f),
                         dial(YELLOW, {}, 0.3f, 0.24f)})},
    };
}

}  // namespace forge
