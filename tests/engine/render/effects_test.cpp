/*
 * Checks particles, lines, trails and bent meshes by the geometry they produce, without drawing a
 * picture. Renderers are asked for their shape as seen from a given viewpoint, and the tests
 * compare its bounds, colours or points with values worked out by hand. Time moves only through
 * `step` and `advance`, so counts and positions follow from the frames run.
 */
#include "engine/render/effects/bend_deformer.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::Each;
using testing::SizeIs;

class EffectsTest : public SceneTest {
protected:
    // `object` is put in front of the components as it is, so text passed there must end with a
    // comma.
    Ref<ParticleSystem> particles(const std::string& fields, const std::string& object = "") {
        return spawn<ParticleSystem>("{" + object + "components: [{ParticleSystem: {" + fields + "}}]}");
    }

    /// As drawn for a camera in front of it, from which every triangle must show its front.
    static Bounds drawnBounds(const Renderer& renderer) {
        const MeshData& mesh = *renderer.shape({.position = {0, 0, -1000}}).mesh;
        mesh.validate();
        for (size_t i = 0; i < mesh.subMeshes[0].size(); i += 3) {
            const auto corner = [&](int k) { return mesh.positions[mesh.subMeshes[0][i + k]]; };
            // Seen from far down the negative z axis, a triangle shows its front when its normal
            // has a negative z.
            EXPECT_LT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0) << "triangle " << i / 3;
        }
        return mesh.bounds();
    }
};

TEST_F(EffectsTest, EmissionFollowsItsSchedule) {
    // Counts after 2.25 seconds: a rate of 10 gives 22.5, so 22 whole particles; 1010 for 0.05
    // seconds gives 50.5, so 50. A looping burst fires at 0, 1 and 2 seconds, but with a delay of
    // 1.5 only once.
    const std::pair<const char*, size_t> cases[] = {
        {"rate: 10", 22},
        {"rate: 1010, duration: 0.05, looping: false", 50},
        {"burst: 5", 15},
        {"burst: 5, startDelay: 1.5", 5},
        {"burst: 5, duration: 0, looping: false", 5},
        {"burst: 5, playOnEnable: false", 0},
        {"burst: 2000000000, maxParticles: 12", 12},
    };
    for (const auto& [fields, count] : cases) {
        // The long lifetime keeps particles from dying before they are counted.
        const auto system = particles(std::string(fields) + ", startLifetime: 9");
        advance(2.25f);
        EXPECT_THAT(system->particles(), SizeIs(count)) << fields;
    }
}

TEST_F(EffectsTest, ParticlesStayBehindUnlessTheyFollowAndStandStillWithTheClock) {
    const std::string fields = "burst: 1, looping: false, startLifetime: 9, spread: 0, startSpeed: 3, startSize: 1";
    const std::string pose = "rotation: [0, 0, -90], scale: 2, ";
    const auto left = particles(fields + ", gravityModifier: 0.1", pose);
    const auto carried = particles(fields + ", gravityModifier: 0.1, followObject: true", pose);
    step(61);
    // Moved after emission: the free particle must stay at z = 0 and the following one go along to
    // z = 5.
    for (const auto& system : {left, carried}) system->transform().translate({0, 0, 5});
    Time::setScale(0);
    step(10);
    // The rotation turns the upward spray towards x, where speed 3 at scale 2 covers 6 units in a
    // second, while gravity still pulls down in the world.
    EXPECT_THAT(drawnBounds(*left).center, IsNear({6, -0.981f, 0}, 0.03f));
    EXPECT_THAT(drawnBounds(*carried).center, IsNear({6, -0.981f, 5}, 0.03f));
    EXPECT_THAT(drawnBounds(*left).size, IsNear({2, 2, 0}));
}

TEST_F(EffectsTest, AStretchedParticleReachesAheadAsABeam) {
    const auto beam =
        particles("burst: 1, startSpeed: 0, spread: 0, direction: [1, 0, 0], facing: Stretched, startSize: 0.5");
    step();
    beam->lengthScale = 8;
    // Size 0.5 times a length scale of 8 makes a beam 4 long, starting at the particle instead of
    // being centred on it.
    EXPECT_THAT(drawnBounds(*beam).min(), IsNear({0, -0.25f, 0}));
    EXPECT_THAT(drawnBounds(*beam).max(), IsNear({4, 0.25f, 0}));
}

TEST_F(EffectsTest, ConfettiOutlivesItsSparklesAndThenClearsItselfAway) {
    const auto confetti = spawn("base: effects/confetti");
    advance(3.2f);
    // The object must still exist here, as the next line reads its particle system.
    ASSERT_TRUE(confetti);
    EXPECT_FALSE(confetti->get<ParticleSystem>()->isAlive());
    advance(2);
    EXPECT_FALSE(confetti);
}

TEST_F(EffectsTest, ALineKeepsItsWidthRoundCornersAndShadesByLength) {
    const auto line = spawn<LineRenderer>(R"(
position: [1, 0, 0]
components:
  - LineRenderer:
      positions: [[0, 0, 0], [0, 0, 0], [3, 0, 0], [3, 1, 0]]
      useWorldSpace: false
      width: 0.2
      colorGradient: [[0, "#000000"], [1, "#ffffff"]]
)");
    // The points run from x = 1 to 4 in the world, and half the width, 0.1, is added on each side
    // and at the ends.
    EXPECT_THAT(drawnBounds(*line).min(), IsNear({0.9f, -0.1f, 0}));
    EXPECT_THAT(drawnBounds(*line).max(), IsNear({4.1f, 1.1f, 0}));
    // The corner lies 3 units along a line of 4, hence 0.75. The doubled first point adds no
    // vertices, so index 2 belongs to the corner.
    EXPECT_FLOAT_EQ(line->shape({}).mesh->colors[2].r, 0.75f);

    line->positions = {UP, UP};
    EXPECT_EQ(line->shape({}).mesh, nullptr);
}

TEST_F(EffectsTest, ATrailShrinksBackOntoItsObject) {
    const auto trail = spawn<TrailRenderer>("components: [{TrailRenderer: {lifetime: 0.51}}]");
    for (int frame = 0; frame < 60; ++frame) {
        trail->transform().translate(RIGHT);
        step();
    }
    EXPECT_EQ(trail->positions.front().x, 60);
    // At 60 frames a second, 0.51 seconds reach back 30 whole frames, from x = 60 to x = 30.
    EXPECT_EQ(trail->positions.back().x, 30);
    advance(1);
    EXPECT_THAT(trail->positions, Each(IsNear({60, 0, 0})));
}

TEST_F(EffectsTest, BendingKeepsLengthLeavesTheSharedMeshAloneAndUndoesItself) {
    const auto bend = spawn<BendDeformer>("components: [{MeshRenderer: {mesh: primitives/quad}}, {BendDeformer: {}}]");
    // A copy, taken before bending, to show afterwards that the shared mesh has not changed.
    const std::vector<Vec3> straight = require<Mesh>("primitives/quad")->positions;
    bend->offset.x = PI / 4;
    step(3);
    const Ref<Mesh> bent = bend->get<MeshRenderer>()->mesh;
    // A strip of length 1 bent into a quarter circle has radius 2 / PI, so its end moves that far
    // sideways and stands that far above the base at y = -0.5.
    EXPECT_THAT((bent->positions[0] + bent->positions[2]) / 2.f, IsNear({2 / PI, 2 / PI - 0.5f, 0}))
        << "a quarter circle";
    EXPECT_THAT(bent->positions[0] - bent->positions[2], IsNear(UP));
    EXPECT_EQ(bent->positions[1], straight[1]);
    EXPECT_EQ(require<Mesh>("primitives/quad")->positions, straight);

    bend->offset.x = 0;
    step();
    // Reads the same mesh as before, so the deformer must restore it in place.
    EXPECT_EQ(bent->positions, straight);
}

}  // namespace
}  // namespace engine
