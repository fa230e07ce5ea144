/*
 * Checks that sampled paths have the right length, pace and orientation, on a straight line, a
 * twisted closed lap and anchors that barely make a path. The first test goes through a
 * PathSource, whose object places the path in the world; the others build SampledPath directly
 * from a BezierPath.
 */
#include "engine/path/path_source.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using PathTest = SceneTest;

TEST_F(PathTest, FollowsItsObjectItsEditsAndEachRuleForItsEnd) {
    const auto source = spawn<PathSource>(R"(
        position: [1, 0, 0]
        rotation: [0, 90, 0]
        scale: [2, 2, 2]
        components: [{PathSource: {bezier: {anchors: [[0, 0, 0], [0, 3, 5]], space: Xz}}}])");
    // The Xz space drops the 3 from the second anchor, leaving a line of length 5 along z. Scale
    // and rotation make it 10 long and run it along x from 1 to 11.
    const SampledPath path = source->path();
    EXPECT_NEAR(path.length(), 10, 1e-4f);
    EXPECT_EQ(source->bezier.bounds().size, Vec3(0, 0, 5));
    // Past the end, 13 becomes 3 when looping and 7 when reversing, so x is 4 and 8. Looping -3
    // gives 7, and NAN counts as the start.
    const std::tuple<float, PathEnd, float> cases[] = {{13, PathEnd::Stop, 11},   {-3, PathEnd::Stop, 1},
                                                       {13, PathEnd::Loop, 4},    {-3, PathEnd::Loop, 8},
                                                       {13, PathEnd::Reverse, 8}, {NAN, PathEnd::Stop, 1}};
    for (const auto& [distance, end, x] : cases)
        EXPECT_THAT(path.atDistance(distance, end).position, IsNear({x, 0, 0}));
    EXPECT_THAT(path.atTime(0.5f).normal, IsNear(-FORWARD));
    // The pose takes the path's sideways normal as its up, so a quarter roll is needed to stand
    // something upright on it.
    EXPECT_THAT(path.atTime(0.5f).rotation() * euler(0, 0, 90) * UP, IsNear(UP));
    // The nearest point is (5, 0, 0), which lies 4 from the start at x = 1.
    EXPECT_NEAR(path.closestDistance({5, 7, -2}), 4, 1e-3f);

    source->bezier.anchors.push_back({0, 0, 8});
    EXPECT_NEAR(source->path().length(), 16, 1e-3f);
}

TEST_F(PathTest, ATwistedLapIsSmoothAndEvenlyPacedAllTheWayRound) {
    const BezierPath lap{{{0, 0, 0}, {0, 1, 10}, {1, 8, 12}, {3, 9, 5}, {9, 2, 6}, {7, 0, -4}}, true};
    const SampledPath path(lap);
    for (Vec3 anchor : lap.anchors) EXPECT_THAT(path.closestPoint(anchor), IsNear(anchor));
    constexpr float STRIDE = 0.05f;
    // Runs one unit past the length, so that the seam where the lap closes is covered too.
    for (float distance = 0; distance < path.length() + 1; distance += STRIDE) {
        const PathPoint here = path.atDistance(distance, PathEnd::Loop);
        const PathPoint next = path.atDistance(distance + STRIDE, PathEnd::Loop);
        // A step along the tangent must land on the next sample, which holds only if distances are
        // true arc lengths.
        ASSERT_THAT(next.position, IsNear(here.position + here.direction * STRIDE, 0.003f)) << distance;
        ASSERT_LT(angleBetween(here.rotation(), next.rotation()), 4) << distance;
        ASSERT_NEAR(glm::dot(here.normal, here.direction), 0, 0.01f) << distance;
    }
}

TEST_F(PathTest, DegeneratePathsGiveFinitePosesOrAnError) {
    // No anchor, a single one, two in the same place, a plain line, and a way there and back. Some
    // have no length to loop over or no direction to derive a normal from.
    const List<Vec3> cases[] = {{}, {UP}, {UP, UP}, {Vec3(), UP}, {Vec3(), RIGHT, Vec3()}};
    for (const List<Vec3>& anchors : cases) {
        for (bool closed : {false, true}) {
            const SampledPath path({anchors, closed});
            const PathPoint point = path.atDistance(0.7f, PathEnd::Loop);
            EXPECT_TRUE(isFinite(point.position) && isFinite(point.rotation()) && isFinite(path.closestPoint(FORWARD)));
            EXPECT_NEAR(glm::length(point.normal), 1, 1e-3f);
        }
    }
    EXPECT_THROW(SampledPath(BezierPath{{UP, Vec3(INFINITY)}}), Error);
}

}  // namespace
}  // namespace engine
