/*
 * Measures the skinned characters as they would be drawn, to catch bad proportions, blend shapes
 * without effect and jumping clips. CastTest turns the mesh of the object Body into world points,
 * and furthestMove() compares two such snapshots vertex by vertex. The hand is judged by the
 * positions of its fingertips instead.
 */
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class CastTest : public SceneTest {
protected:
    /// In world space, as it would be drawn now.
    std::vector<Vec3> skin() const {
        Renderer::Shape shape = at<SkinnedMeshRenderer>("Body")->shape({});
        std::vector<Vec3> points;
        for (Vec3 point : shape.mesh->positions) points.push_back(transformPoint(shape.matrix, point));
        return points;
    }

    // Both lists must come from the same mesh, as they are matched by index. A point that is not
    // finite gives infinity, which fails any upper limit; std::max would otherwise pass over a NaN
    // unnoticed.
    static float furthestMove(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
        float furthest = 0;
        for (size_t i = 0; i < from.size(); ++i) {
            if (!isFinite(to[i])) return INFINITY;
            furthest = std::max(furthest, glm::distance(from[i], to[i]));
        }
        return furthest;
    }
};

TEST_F(CastTest, EveryoneStandsOnTheFloorAndEveryBlendShapeShows) {
    for (std::string name :
         {"woman", "man", "dancer", "athlete", "student", "surfer", "bride", "groom", "granny", "grandpa"}) {
        SCOPED_TRACE(name);
        spawn("base: characters/" + name + "_puppet");
        auto body = spawn<SkinnedMeshRenderer>("base: characters/" + name);
        // Taken before any weight is set, as the base for all the comparisons below.
        std::vector<Vec3> neutral = skin();
        auto [sole, crown] = std::ranges::minmax(neutral, {}, [](Vec3 point) { return point.y; });
        EXPECT_NEAR(sole.y, 0, 0.05f);
        EXPECT_NEAR(crown.y, 6.1f, 0.3f);

        ASSERT_GE(body->mesh->blendShapeIndex("Smile_Pos"), 0);
        for (int i = 0; i < body->blendShapeCount(); ++i) {
            body->setBlendShapeWeight(i, 100);
            // The lower limit catches a shape that does nothing, the upper one a shape that tears
            // the mesh.
            EXPECT_THAT(furthestMove(neutral, skin()), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.7f)))
                << body->mesh->blendShapes[i].name;
            // Back to 0, so that the next shape is measured alone.
            body->setBlendShapeWeight(i, 0);
        }
    }
}

TEST_F(CastTest, ClipsStayAboveTheFloorAndNeverJump) {
    constexpr int SAMPLES = 60;
    auto animator = spawn<Animator>("base: characters/man");
    for (const AnimatorState& state : animator->controller->layers[0].states) {
        SCOPED_TRACE(state.name);
        animator->play(state.name);
        std::vector<Vec3> before = skin();
        for (int i = 1; i <= SAMPLES; ++i) {
            // Poses the clip at a fraction of its length without letting time pass: sample 30 of
            // 60 is 0.5, the middle.
            animator->play(state.name, 0, float(i) / SAMPLES);
            std::vector<Vec3> now = skin();
            ASSERT_LT(furthestMove(before, now), 0.6f) << i;
            ASSERT_GT(std::ranges::min(now, {}, [](Vec3 point) { return point.y; }).y, -0.2f) << i;
            // The limit applies to one sample's step, not to the distance from the start of the
            // clip.
            before = now;
        }
    }
}

TEST_F(CastTest, TheHandPinchesAndPoints) {
    auto animator = spawn<Animator>("base: characters/hand");
    auto tip = [&](const std::string& finger) { return at<Transform>("Wrist//" + finger + "Tip")->position(); };
    animator->setTrigger("Pinch");
    // Half a second lets the pose be reached before the tips are measured.
    advance(0.5f);
    EXPECT_LT(glm::distance(tip("Thumb"), tip("Index")), 0.35f);
    animator->setTrigger("Point");
    advance(0.5f);
    EXPECT_GT(tip("Index").y, tip("Middle").y + 0.8f);
}

}  // namespace
}  // namespace engine
