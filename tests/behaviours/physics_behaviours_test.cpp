/*
 * Runs behaviours that act on rigid bodies, joints, gravity and generated road meshes in a
 * simulated scene. Each test builds its objects from YAML, lets physics run, and compares
 * velocities, positions or vertices with values that follow from the setup. Several also disable,
 * destroy or rebuild the component midway, because what it leaves behind matters as much as what
 * it does. Gravity is shared by the whole scene, so the tests on it compare against the value read
 * at the start.
 */
#include "behaviours/effects/lines.h"
#include "behaviours/physics/body_setters.h"
#include "behaviours/physics/jointed_bodies.h"
#include "behaviours/road/platforms.h"
#include "engine/render/effects/line_renderer.h"
#include "support/physics_test.h"

namespace quellor {
namespace {

using PhysicsBehavioursTest = PhysicsTest;

TEST_F(PhysicsBehavioursTest, AShooterPushesTheBodyInItsWayOnceForEachDelay) {
    // Within 1.1 s a delay of 0.5 gives shots at about 0.5 and 1.0. A delay of 0 means one shot,
    // not one a frame, and a reach of 3 falls short of the ball 5 units away.
    const std::pair<std::string, float> cases[] = {
        {"delayBetweenShots: 0.5", 2}, {"delayBetweenShots: 0", 1}, {"shotMaxDistance: 3", 0}};
    for (const auto& [setting, shots] : cases) {
        restart();
        // The collider sits on a child, so a hit on Skin has to find the body on its parent.
        // Gravity is off to leave the shots as the sole source of velocity.
        stage(
            "Ball: {position: [5, 3, 0], components: [Rigidbody: {useGravity: false}], children: {Skin: {components: "
            "[SphereCollider]}}}\n"
            "Flash: {}\n"
            "Gun: {position: [0, 3, 0], components: [ApplyForceToRigidBodyInTheWay: {from: ., to: /Ball, "
            "forceMagnitude: 1, "
            "forceMode: Impulse, optionalCustomShotVisualizationEffect: /Flash, " +
            setting + "}]}");
        advance(1.1f);
        // An impulse of 1 on a body of mass 1 adds a speed of 1, so the speed counts the shots.
        EXPECT_THAT(at<Rigidbody>("Ball")->velocity, IsNear(RIGHT * shots, 0.01f)) << setting;
        EXPECT_EQ(at("Flash")->activeSelf(), shots == 2) << setting;
    }
}

TEST_F(PhysicsBehavioursTest, GravityComesBackWhenItsSetterIsDisabledHalfway) {
    const Vec3 usual = gravity();
    const auto setter =
        spawn("components: [SetGravity: {targetGravity: [0, 5, 0], duration: 1, restoreOnDisable: true}]");
    advance(0.5f);
    EXPECT_GT(gravity().y, usual.y / 2);
    setter->setActive(false);
    // Outlasts the rest of the 1 s change, which would show if it were still running.
    advance(1);
    EXPECT_EQ(gravity(), usual);
}

TEST_F(PhysicsBehavioursTest, GravityIsNotLeftHalfwayByADestroyedSetter) {
    const Vec3 usual = gravity();
    // The restoring case goes first, because the other one leaves gravity at its target.
    for (const bool restores : {true, false}) {
        const auto setter = spawn<SetGravity>("components: [SetGravity: {targetGravity: [0, 5, 0], duration: 1}]");
        // Set after the spawn, so the flag has to be read when the setter goes away. Without it,
        // the change must still run to its full target although its component is gone.
        setter->restoreOnDisable = restores;
        advance(0.3f);
        destroy(setter->object());
        advance(1);
        EXPECT_EQ(gravity(), restores ? usual : Vec3(0, 5, 0));
    }
}

TEST_F(PhysicsBehavioursTest, ABalancedHingeComesUpright) {
    // The motor starts with the same velocity of -60 for both leans, so one fixed direction could
    // not right both.
    for (const std::string lean : {"30", "-30"}) {
        stage("Post: {position: [0, 5, 0], rotation: [0, 0, " + lean +
              "], components: [Rigidbody, SphereCollider, "
              "HingeJoint: {axis: [0, 0, 1], motor: {targetVelocity: -60, force: 500}}, BalanceHingeJoint]}");
        advance(1);
        EXPECT_THAT(at<Transform>("Post")->up(), IsNear(UP, 0.06f));
        restart();
    }
}

TEST_F(PhysicsBehavioursTest, ARebuiltRopeIsJoinedToItsOwnPartsAndHangsFromItsLast) {
    writeContent("link.yaml",
                 "{tag: CanBeGrabben, components: [Rigidbody, SphereCollider: {radius: 0.05}, CharacterJoint]}");
    const auto rope = spawn<SimpleRope>(
        "{position: [0, 5, 0], components: [SimpleRope: {partPrefab: link, parentObject: ., spawn: true, snapLast: "
        "true}]}");
    step();
    // Asks for a reset and a new spawn together. The rope must end with 4 parts, not the old ones
    // plus the new.
    rope->reset = rope->spawn = true;
    advance(1);
    const List<Ref<Transform>> parts = rope->transform().children();
    ASSERT_EQ(parts.count(), 4);
    // The first part has no earlier one to be joined to, and a joint left there would tie it to
    // something else.
    EXPECT_FALSE(parts[0]->get<CharacterJoint>());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parts[i]->get<Rigidbody>()->freezePosition == Axes::ALL, i == 3);
        // Parts sit 0.21 apart, from 5.21 up to 5.84. The last is the highest and the one frozen
        // in place, so the others hang below it.
        EXPECT_NEAR(parts[i]->position().y, 5.21f + 0.21f * i, 0.05f);
    }
}

TEST_F(PhysicsBehavioursTest, ADrawnLineStopsAtAWallAndCollapsesWhenDisabled) {
    stage(
        "Wall: {position: [3, 1, 0], components: [BoxCollider]}\n"
        "End: {position: [6, 1, 0]}\n"
        "Beam: {position: [0, 1, 0], components: [LineRenderer, DrawLineRendererBetween: {lineRenderer: ., from: ., "
        "to: /End, extendedLength: 1}]}");
    const auto end = [&] { return at<LineRenderer>("Beam")->positions[1]; };
    stepPhysics(2);
    // The wall is one unit thick around x = 3, so the line meets its near face at 2.5.
    EXPECT_THAT(end(), IsNear({2.5f, 1, 0}, 0.02f));
    at("Wall")->setActive(false);
    stepPhysics(2);
    // With the way clear, the line passes End at 6 by the extendedLength of 1.
    EXPECT_THAT(end(), IsNear({7, 1, 0}));
    at("Beam")->setActive(false);
    // Checked without another step: the end must fall back to the start as soon as the object is
    // disabled.
    EXPECT_THAT(end(), IsNear({0, 1, 0}));
}

TEST_F(PhysicsBehavioursTest, AProfiledRoadFacesTheWayItsNormalsDo) {
    const Mesh& mesh = *spawn<MeshRenderer>(R"(
components:
  - PathSource: {bezier: {anchors: [[0, 0, 0], [0, 0, 10], [8, 2, 16]]}}
  - RoadSurfaceDefinition: {points: [[0.2, 0], [1, 0], [1.3, -0.1]], height: 0.5}
  - RoadMeshBuilder: {profile: .}
  - MeshRenderer
)")
                            ->mesh;
    // The profile lists positive x only, so a vertex at -1.3 shows that it is mirrored to the
    // other side.
    EXPECT_THAT(mesh.positions[2], IsNear({-1.3f, -0.1f, 0}, 0.3f));
    // Three points mirrored make a row of six, so vertex 11 is the underside partner of vertex 5,
    // lower by the height of 0.5.
    EXPECT_NEAR(mesh.positions[11].y - mesh.positions[5].y, -0.5f, 0.01f);
    for (const auto& indices : mesh.subMeshes) {
        // An empty list would let the loop below pass without checking a triangle.
        ASSERT_FALSE(indices.empty());
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 corner = mesh.positions[indices[i]];
            const Vec3 face =
                glm::cross(mesh.positions[indices[i + 1]] - corner, mesh.positions[indices[i + 2]] - corner);
            // The cross product follows the winding order, so a positive dot product means the
            // triangle faces the way its normal points. A triangle without area gives 0 and fails
            // as well.
            ASSERT_GT(glm::dot(face, mesh.normals[indices[i]]), 0) << i;
        }
    }
}

TEST_F(PhysicsBehavioursTest, ACarFallsThroughAPlatformOnlyWhileItIsFadedOut) {
    stage(
        "Bridge: {position: [0, 4, 0], components: [Platform], children: {Road Creator: {components: ["
        "PathSource: {bezier: {anchors: [[0, 0, -5], [0, 0, 5]]}}, RoadMeshBuilder, MeshCollider]}}}\n"
        "Car: {layer: Car, position: [0, 4.6, 0], components: [Rigidbody, BoxCollider]}");
    const auto platform = at<Platform>("Bridge");
    const auto road = at<MeshRenderer>("Bridge/Road Creator");
    // Shows that the road carries the car first, so that the later fall is due to the fade.
    advance(1);
    EXPECT_GT(positionOf("Car").y, 4);
    platform->fadeOut();
    advance(1);
    EXPECT_LT(positionOf("Car").y, 1);
    EXPECT_FLOAT_EQ(road->material()->color.a, 0.4f);

    platform->fadeIn();
    advance(0.7f);
    // The layer is restored while the fade is still running; the material turns solid only later,
    // by 1.1 s.
    EXPECT_EQ(road->object().layer, 0);
    EXPECT_FALSE(road->material()->isSolid());
    advance(0.4f);
    EXPECT_TRUE(road->material()->isSolid());
    platform->refreshThicknessBasedOnHeight();
    // The road lies at a height of 4, and the refresh makes it thick enough to reach down to 0.
    EXPECT_NEAR(road->bounds().min().y, 0, 0.01f);
}

}  // namespace
}  // namespace quellor
