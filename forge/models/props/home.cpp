/*
 * Models furniture and other household scenery from simple solids. Each builder places its parts
 * in the prop's own space and joins them into one coloured mesh, and homeProps pairs the meshes
 * with the names that their files will carry. Standing pieces start at y = 0, while the window and
 * the picture are modelled about their centre. Details on a front step towards -z, so that they
 * show above what lies behind them.
 */
#include "forge/models/props/kit.h"

namespace forge {

namespace {

Mesh chair() {
    // The legs end at y = 1, inside the seat board that spans 0.9 to 1.06, so no gap shows.
    return join({corners(cone(WOOD, {0.68f, 0, 0.62f}, {0.6f, 1, 0.55f}, 0.08f, 0.11f)),
                 box(WOOD, {0, 0.98f, 0}, {1.65f, 0.16f, 1.5f}), box(TEAL, {0, 1.1f, 0}, {1.5f, 0.2f, 1.35f}, 0.1f),
                 rod(WOOD, {0.62f, 1, 0.65f}, {0.62f, 2.6f, 0.78f}, 0.09f).paired(),
                 box(TEAL, {0, 2.35f, 0.7f}, {1.65f, 0.8f, 0.2f}, 0.1f)});
}

Mesh sofa() {
    // The loose cushion is turned while still at the origin and moved afterwards, because turned()
    // would otherwise swing it round the sofa's middle.
    return join({corners(drum(BARK, {2.1f, 0, 0.7f}, 0.15f, 0.3f)),
                 box(0xf07868, {0, 0.55f, 0.05f}, {4.8f, 0.65f, 1.9f}, 0.2f),
                 box(CORAL, {1.02f, 0.98f, -0.1f}, {2.05f, 0.45f, 1.7f}, 0.2f).paired(),
                 box(CORAL, {1.05f, 1.8f, 0.85f}, {2.2f, 1.8f, 0.6f}, 0.3f).paired(),
                 box(0xf07868, {2.3f, 1.05f, 0.05f}, {0.65f, 1.6f, 2.05f}, 0.3f).paired(),
                 box(YELLOW, {}, {0.95f, 0.95f, 0.36f}, 0.18f).turned(Vec3(18, 20, 8)).moved({1.45f, 1.65f, 0.3f})});
}

Mesh bed() {
    return join({box(WOOD, {0, 0.5f, 0}, {3.5f, 0.4f, 6.8f}), box(WOOD, {0, 1.2f, 3.4f}, {3.7f, 2.4f, 0.35f}, 0.17f),
                 box(WOOD, {0, 0.65f, -3.4f}, {3.7f, 1.3f, 0.35f}, 0.17f),
                 box(WHITE, {0, 0.9f, 0}, {3.3f, 0.5f, 6.5f}, 0.2f),
                 box(BLUE, {0, 0.9f, -0.95f}, {3.55f, 0.6f, 4.5f}, 0.25f),
                 box(SKY, {0, 0.93f, 1.2f}, {3.62f, 0.64f, 0.7f}, 0.25f),
                 box(CREAM, {0, 1.32f, 2.5f}, {2.2f, 0.45f, 1.2f}, 0.22f)});
}

Mesh window() {
    // The curtain folds step outwards from x = 1.3 to 1.82 and are mirrored last; mirroring first
    // would shift both sides the same way.
    return join({box(SKY, {}, {2.6f, 3, 0.1f}),
                 box(WHITE, {-1.3f, 0, -0.05f}, {0.16f, 3.1f, 0.22f}).repeated(3, RIGHT * 1.3f),
                 box(WHITE, {0, -1.5f, -0.05f}, {2.76f, 0.16f, 0.2f}).repeated(3, UP * 1.5f),
                 box(WHITE, {0, -1.62f, -0.15f}, {3.1f, 0.16f, 0.5f}),
                 rod(BARK, {-2.1f, 1.75f, -0.25f}, {2.1f, 1.75f, -0.25f}, 0.07f),
                 box(PINK, {1.3f, 0.15f, -0.28f}, {0.34f, 3.4f, 0.32f}, 0.16f).repeated(3, RIGHT * 0.26f).paired()});
}

Mesh door() {
    // One panel becomes four: mirrored in x, then repeated 3.2 higher. The panels' fronts at z =
    // -0.22 stand out from the door's at -0.175.
    return join({box(WHITE, {0, 3.5f, 0.05f}, {3.6f, 7, 0.25f}), box(TEAL, {0, 3.35f, -0.05f}, {3, 6.7f, 0.25f}),
                 box(0x63dbcf, {0.62f, 1.7f, -0.15f}, {0.9f, 2.3f, 0.14f}).paired().repeated(2, UP * 3.2f),
                 ball(GOLD, {1.15f, 3.25f, -0.33f}, 0.18f)});
}

Mesh plant() {
    // The leaf's foot is at the origin, so tilting swings it from there.
    Mesh leaf = ball(GREEN, {0, 0.95f, 0}, {0.3f, 0.95f, 0.08f}, 10);
    // Both rings of leaves are tilted, spun and only then lifted to y = 1. The inner three stand
    // steeper, at 13 degrees against 36.
    return join({cone(0xe8845c, {}, UP, 0.45f, 0.62f), drum(0xf29870, UP * 0.85f, 0.7f, 0.26f),
                 drum(0x6b4a38, UP, 0.58f, 0.13f), leaf.turned(Vec3(36, 0, 0)).around(6).moved(UP),
                 leaf.painted(LIME).turned(Vec3(13, 30, 0)).around(3).scaled(Vec3(1.15f)).moved(UP)});
}

Mesh shelf() {
    Mesh mesh =
        join({box(WOOD, {1.4f, 2.1f, 0}, {0.18f, 4.2f, 1}).paired(), box(BARK, {0, 2.1f, 0.45f}, {2.8f, 4.1f, 0.08f}),
              box(WOOD, {0, 0.1f, 0}, {2.9f, 0.18f, 1.04f}).repeated(4, UP * 1.34f)});
    constexpr Rgb COVERS[]{RED, TEAL, YELLOW, PURPLE, BLUE, PINK, LIME};
    for (int i = 0; i < 15; ++i) {
        int row = i / 5;
        // Heights cycle through 0.75, 0.95 and 0.85, and the middle row is mirrored, so its free
        // space is at the other end. Book 7 falls in row 1, column 2: x = (0.72 - 1.1) * -1 =
        // 0.38, with a height of 0.95.
        float height = 0.75f + 0.1f * (i * 5 % 3), x = (i % 5 * 0.36f - 1.1f) * (row == 1 ? -1 : 1);
        // 0.19 is the top of the lowest board, 0.1 + 0.18 / 2, and half the height on top of that
        // stands the book on it.
        mesh += box(COVERS[i % 7], {x, 0.19f + row * 1.34f + height / 2, 0}, {0.32f, height, 0.7f}, 0.04f);
    }
    return mesh;
}

}  // namespace

std::vector<Prop> homeProps() {
    // Names must differ, as each becomes a file name. The rug's discs are 0.03, 0.04 and 0.05
    // high, so each smaller one shows above the last. The picture's green cone is flattened at z =
    // 0 and moved forward afterwards, because scaling would shrink its offset too.
    return {
        {"rounded_box", box(WHITE, {}, Vec3(1), 0.16f)},
        {"chair", chair()},
        {"stool",
         join({drum(RED, UP * 0.95f, 0.75f, 0.25f), cone(WOOD, {0.62f, 0, 0}, {0.4f, 1, 0}, 0.08f, 0.1f).around(4)})},
        {"table", join({box(WOOD, {0, 2.08f, 0}, {4, 0.24f, 2.4f}, 0.12f),
                        corners(cone(CREAM, {1.7f, 0, 0.95f}, {1.55f, 2, 0.85f}, 0.1f, 0.16f))})},
        {"sofa", sofa()},
        {"bed", bed()},
        {"lamp", join({drum(SLATE, {}, 0.6f, 0.16f), rod(GOLD, UP * 0.1f, UP * 4.4f, 0.07f),
                       cone(0xffe9a0, UP * 4.1f, UP * 5.3f, 0.95f, 0.55f), hoop(ORANGE, 4.1f, 0.95f, 0.05f)})},
        {"window", window()},
        {"door", door()},
        {"plant", plant()},
        {"shelf", shelf()},
        {"rug", join({drum(PURPLE, {}, 3, 0.03f), drum(CREAM, {}, 2.5f, 0.04f), drum(PINK, {}, 2.1f, 0.05f)})
                    .scaled({1, 1, 0.7f})},
        {"picture",
         join({box(GOLD, {}, {2.2f, 1.7f, 0.16f}), box(SKY, {0, 0, -0.06f}, {1.85f, 1.35f, 0.08f}, 0.02f),
               dial(YELLOW, {0.5f, 0.3f, -0.08f}, 0.2f, 0.04f),
               cone(GREEN, {-0.3f, -0.67f, 0}, {-0.3f, 0.35f, 0}, 0.62f).scaled({1, 1, 0.05f}).moved({0, 0, -0.11f})})},
        {"television",
         join({box(WOOD, {0, 0.6f, 0}, {3.6f, 1.2f, 1.2f}), ball(CREAM, {0.3f, 0.65f, -0.62f}, 0.09f).paired(),
               drum(COAL, UP * 1.2f, 0.4f, 0.3f), box(COAL, {0, 2.4f, 0}, {3.1f, 1.95f, 0.25f}, 0.12f),
               box(SKY, {0, 2.4f, -0.1f}, {2.8f, 1.65f, 0.1f})})},
    };
}

}  // namespace forge
