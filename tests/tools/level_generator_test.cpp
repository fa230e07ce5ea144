/*
 * Checks the path from a coloured picture to a level. Pictures drawn as text go through paint() to
 * the scanner, which groups pixels into regions and lines, and to LevelGenerator, whose pieces are
 * then looked up by name and measured. Other tests save generated levels and load them as scenes,
 * or feed the pictures of a random layout back into LevelGenerator. Pixel y = 0 is the bottom row
 * throughout.
 */
#include "engine/assets/authoring.h"
#include "engine/render/renderer.h"
#include "support/drawing_test.h"
#include "tools/levelgen/platform_random_generator.h"
#include "tools/levelgen/single_prefab_plugins.h"

namespace quellor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Rows from the top, in the colours of the tools' table: ground, car, obstacle, collectible, finish, unknown.
Bitmap paint(const std::vector<std::string>& rows) {
    const std::map<char, const char*> colors{{'#', "#5bd345"}, {'C', "#0000ff"}, {'X', "#ff0000"},  {'o', "#ffd800"},
                                             {'F', "#ff00ff"}, {'?', "#123456"}, {'.', "#00000000"}};
    // The first row sets the width for the whole picture, so no later row may be shorter. A
    // character outside the table makes at() throw.
    Bitmap picture(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < picture.height(); ++y) {
        // Text starts at the top but pixels count from the bottom: with two rows, y = 0 reads
        // rows[1] and y = 1 reads rows[0].
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, *Color::fromHex(colors.at(rows.rbegin()[y][x])));
    }
    return picture;
}

TEST(TextureColorScanner, FillsDepthFirstAndLinesAlongOneAxis) {
    const Bitmap picture = paint({"X#..#", "#.##.", "X##..", "C##.."});
    auto scanner = TextureColorScanner::create(picture);
    List<IntVec2> pixels;
    ASSERT_TRUE(scanner.next());
    EXPECT_EQ(scanner.index(), 2);
    scanner.fill(pixels);
    // The fill goes sideways before it goes up: (1,0), (2,0), up to (2,1), back to (1,1), and only
    // then (2,2) and (3,2). The ground pixel at (0,2) meets the region only at a corner and is
    // left out.
    EXPECT_EQ(pixels, (List<IntVec2>{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {2, 2}, {3, 2}}));
    ASSERT_TRUE(scanner.next());
    EXPECT_EQ(scanner.coord(), (IntVec2{1, 3}));

    std::vector<List<IntVec2>> lines;
    for (scanner = TextureColorScanner::create(paint({".#.", ".#.", ".##"})); scanner.next();) {
        scanner.fillLine(lines.emplace_back());
    }
    EXPECT_THAT(lines, ElementsAre(List<IntVec2>{{1, 0}, {2, 0}}, List<IntVec2>{{1, 1}, {1, 2}}));
    EXPECT_THAT([&] { scanner.index(); }, ThrowsMessage<Error>("Index not defined for color"));
}

// At 2048 * 2048 = 4,194,304 pixels, a fill that called itself for every pixel could run out of
// stack.
TEST(TextureColorScanner, FillsAHugeRegion) {
    auto scanner = TextureColorScanner::create(Bitmap(2048, 2048, Color::RED));
    List<IntVec2> pixels;
    ASSERT_TRUE(scanner.next());
    scanner.fill(pixels);
    EXPECT_EQ(pixels.count(), 2048 * 2048);
    EXPECT_FALSE(scanner.next());
}

class LevelGeneratorTest : public SceneTest {
protected:
    Ref<LevelGenerator> generator = spawn<LevelGenerator>("base: tools/levelgen/from_picture");

    Transform& piece(const std::string& name) const { return *generator->transform().findChild(name); }
};

TEST_F(LevelGeneratorTest, TheSamplePictureBecomesALevelMeasuredFromTheCar) {
    generator->generate();
    const int pieces = generator->transform().childCount();
    generator->generate();
    EXPECT_EQ(generator->transform().childCount(), pieces);

    // With scale read as size, the platform runs along z from 3.5 - 6 = -2.5 to 3.5 + 6 = 9.5,
    // which is also where the guide ends and where the board's edge is expected below.
    const std::tuple<const char*, Vec3, Vec3> expected[] = {
        {"car", {0, -0.5, 0}, Vec3(1)},           {"platform", {0, -1.5, 3.5}, {4, 2, 12}},
        {"crumbling#6", {0, 1, 25}, {4, 1, 0.9}}, {"coins#2", {0, 1.5, 13}, Vec3(1)},
        {"cylinder", {0, 1.5, 17}, Vec3(1)},      {"cylinder_stair", {0, 0.5, 49.5}, Vec3(1)},
        {"spring", {0, 1, 35}, {3, 0.4, 3}},      {"guide", {0, 1.5, 7}, {4, 4, 5}},
        {"finish", {0, 0.75, 53.5}, {4, 0.4, 3}},
    };
    for (const auto& [name, position, scale] : expected) {
        EXPECT_THAT(piece(name).position(), IsNear(position)) << name;
        EXPECT_THAT(piece(name).localScale(), IsNear(scale)) << name;
    }
    EXPECT_THAT(piece("board").transformPoint({0, 0.5, -0.5}), IsNear({0, 1.4, 9.5}));
    const auto colorOf = [&](const char* name) { return piece(name).get<MeshRenderer>()->materials[0]->color; };
    EXPECT_NE(colorOf("domino"), colorOf("domino#2"));
    EXPECT_EQ(colorOf("domino"), colorOf("domino#3"));
}

TEST_F(LevelGeneratorTest, APathBendsTheLevelAndKeepsItUpright) {
    const auto bend = at<PathOrientationTransformer>("Bend");
    generator->orientationTransformer = bend;
    generator->generate();
    const PathPoint there = bend->getPath().atDistance(39);
    // Makes sure the path has already bent away here, since on a straight stretch the comparisons
    // below would prove little.
    EXPECT_LT(there.position.x, -3);
    EXPECT_THAT(piece("stairs").position(), IsNear(there.position + UP));
    EXPECT_THAT(piece("stairs").forward(), IsNear(there.direction));
    EXPECT_THAT(piece("stairs").up(), IsNear(UP));

    // A new normalOffset has no effect until reset(), so the old point still counts as on the
    // path. Afterwards only the point moved 3 units along the normal does.
    bend->normalOffset = 3;
    EXPECT_TRUE(bend->isWithinAffinity(there.position));
    bend->reset();
    EXPECT_FALSE(bend->isWithinAffinity(there.position));
    EXPECT_TRUE(bend->isWithinAffinity(there.position + there.normal * 3.f));
}

TEST_F(LevelGeneratorTest, AFaultyPictureEndsTheRunWithItsReason) {
    // The unknown pixel is the third character in the upper of two rows, hence [2,1]. The obstacle
    // and the collectible at (2,2) have an empty pixel beneath them. The last picture has no car.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{".C?F", ".###"}, "Unknown color #123456 at [2,1]"},
        {{"..X.", ".C.F", ".###"}, "Cannot recognize red obstacle's ground"},
        {{"..o.", ".C.F", ".###"}, "Could not identify platform for a collectible"},
        {{"...F", ".###"}, "ndex"},
    };
    for (const auto& [rows, message] : cases) {
        generator->textures = {createAsset<Texture>(paint(rows))};
        EXPECT_THAT([&] { generator->generate(); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
    // The picture without a car is still set, so the exact match shows that the missing plugin is
    // reported before that picture's own error.
    generator->plugins.removeAt(0);
    EXPECT_THAT([&] { generator->generate(); }, ThrowsMessage<Error>("Plugin not found"));
}

TEST_F(SceneTest, AnAuthoredLevelLoadsAsAScene) {
    config.editMode = true;
    for (const std::string name : {"from_picture", "random"}) {
        restart();
        const Node level = author({"tools/levelgen/" + name, name == "random" ? "Layout" : "Level", "generate"});
        writeContent(name + ".yaml", emitYaml(level));
    }
    config.editMode = false;
    for (const char* name : {"from_picture", "random"}) {
        restart();
        loadSceneNow(name);
        step(2);
        EXPECT_GT(findComponents<MeshRenderer>().count(), 25);
        keepPicture(service<Graphics>().screenshot(), name);
    }
}

TEST_F(SceneTest, ASeededLayoutRepeatsAndItsPicturesBuildALevel) {
    const auto layoutOf = [&](uint64_t seed) {
        config.seed = seed;
        restart();
        const auto random = spawn<PlatformRandomGenerator>("base: tools/levelgen/random");
        random->pictureFolder = scratchFolder();
        random->generate();
        std::vector<Vec3> centers;
        for (const Ref<Transform>& cube : random->transform().children()) centers.push_back(cube->position());

        const auto builder = spawn<LevelGenerator>("base: tools/levelgen/from_picture");
        // These pictures come from the random layout, so its generate() has to run first.
        builder->textures = {require<Texture>("level"), require<Texture>("ai-guides")};
        builder->generate();
        EXPECT_TRUE(builder->transform().findChild("platform#9")) << "no floating platform with seed " << seed;
        return centers;
    };
    const std::vector<Vec3> first = layoutOf(1);
    EXPECT_EQ(layoutOf(1), first);
    for (uint64_t seed = 2; seed < 12; ++seed) EXPECT_NE(layoutOf(seed), first);
}

TEST_F(SceneTest, ALayoutSurvivesHopelessRangesAndRefusesToHaveNoGround) {
    const auto random = spawn<PlatformRandomGenerator>("base: tools/levelgen/random");
    // No layout can satisfy these settings, yet generate() must return, after exactly 500 logged
    // attempts.
    random->distanceBetweenCollectiblesRange = {0, 0};
    random->elevationChangeRange = {-5, -2};
    random->accessibleUnitsCount = 0;
    random->generate();
    EXPECT_EQ(timesLogged("Attempting"), 500);
    random->numberOfGroundLevelChanges = 0;
    EXPECT_THAT([&] { random->generate(); }, ThrowsMessage<Error>(HasSubstr("at least one bounds")));
}

TEST(PlatformRandomGenerator, ReachNeedsARunUpAndAShortEnoughJump) {
    const std::tuple<float, float, bool> cases[] = {
        // Left edge, top, and whether a car on [0, 20] at height 0 gets there.
        {5, -3, false}, {90, -1, true}, {25, 4, true}, {26, 4, false}, {21, 5, false}, {17, 4, false}, {18, 4, true},
    };
    // Targets are 9 wide. At height 4 a left edge of 25 leaves a gap of 5 from the edge at 20 and
    // passes, while 26 leaves 6 and fails. A lower target is reached even at 90, but not when it
    // lies underneath, as the span 5 to 14 does.
    for (const auto& [left, top, reachable] : cases) {
        const Bounds to = Bounds::between({left, top - 1, 0}, {left + 9, top, 0});
        EXPECT_EQ(PlatformRandomGenerator::isAccessible(Bounds::between({0, -1, 0}, {20, 0, 0}), to, 10, 4), reachable)
            << left << ", " << top;
    }
}

TEST_F(SceneTest, CollectiblesGoOnlyWhereTheCarCanGet) {
    const auto reach = spawn<CollectibleRandomGenerator>("base: tools/levelgen/random");
    // Ground covers x 1 to 7 and 10 to 11 in row 0, and 16 to 17 in row 1. The first stretch leads
    // only to the second, and the third gets no collectibles.
    reach->texture = createAsset<Texture>(paint({"................##", ".#######..##......"}));
    reach->accessibleUnitsCount = 4;
    reach->generate();
    ASSERT_EQ(reach->nodes.count(), 3);
    EXPECT_THAT(reach->nodes[0].to, ElementsAre(&reach->nodes[1]));
    EXPECT_EQ(reach->nodes[1].collectiblePositions.front().y, 1);
    EXPECT_TRUE(reach->nodes[2].collectiblePositions.empty());
}

}  // namespace
}  // namespace quellor
