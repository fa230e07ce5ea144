/*
 * Checks how bodies fall, rest, bounce, react to forces and push each other. Scenes are mostly
 * staged above a floor whose top is at y = 0, then simulated by seconds with advance or by single
 * physics steps with stepPhysics, and the final positions are compared with worked values. The
 * last two tests rebuild bodies while they are in use and fill one with numbers that are not
 * finite.
 */
#include "support/physics_test.h"

namespace engine {
namespace {

TEST_F(PhysicsTest, EveryKindOfColliderComesToRestOnTheFloor) {
    // Each height is the distance from the object's origin to its lowest point. The sphere's
    // radius of 0.5 times 3 gives 1.5, and the part hanging 2 below its body adds half a box to
    // make 2.5.
    const std::pair<std::string, float> cases[] = {
        {"components: [Rigidbody, BoxCollider]", 0.5f},
        {"scale: 3, components: [Rigidbody, SphereCollider]", 1.5f},
        {"components: [Rigidbody, CapsuleCollider: {axis: [1, 0, 0], radius: 0.3}]", 0.3f},
        {"scale: [1, 2, 1], components: [Rigidbody, MeshCollider: {mesh: primitives/cube}]", 1},
        {"components: [Rigidbody], children: {Part: {position: [0, -2, 0], components: [BoxCollider]}}", 2.5f},
    };
    for (const auto& [body, height] : cases) {
        restart();
        stage("Thing: {position: [0, 20, 0], " + body + "}");
        advance(5);
        EXPECT_NEAR(positionOf("Thing").y, height, 0.03f) << body;
        EXPECT_LT(glm::length(at<Rigidbody>("Thing")->velocity), 0.05f) << body;
    }
}

TEST_F(PhysicsTest, TrianglesOfADrawnMeshCarryABodyAndABouncyOneThrowsItBack) {
    stage(
        R"(Table: {position: [0, 3, 0], scale: [4, 1, 4], components: [MeshRenderer: {mesh: primitives/cube}, MeshCollider]}
Ball: {position: [0, 6, 0], components: [Rigidbody, SphereCollider]})");
    advance(2);
    // The MeshCollider names no mesh and uses the one its renderer draws. The table's top is at
    // 3.5, and the ball's radius adds 0.5.
    EXPECT_THAT(positionOf("Ball"), IsNear({0, 4, 0}, 0.03f));

    at<Collider>("Table")->bounciness = 0.8f;
    at<Rigidbody>("Ball")->setPosition({0, 8, 0});
    advance(1);
    // The ball drops by 4, and a bounce keeping 0.8 of the speed returns 0.8 * 0.8 = 0.64 of the
    // height. The table's bounciness is enough; the ball has none set.
    EXPECT_NEAR(positionOf("Ball").y, 4 + 4 * 0.64f, 0.2f);
}

TEST_F(PhysicsTest, ForceModesDifferByMassAndStepLength) {
    // The speeds gained from 10 with a mass of 2 and steps of 0.02 seconds: 10 * 0.02 / 2, 10 *
    // 0.02, 10 / 2 and 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        const auto body = spawn<Rigidbody>("components: [Rigidbody: {mass: 2, useGravity: false}]");
        body->addForce({10, 0, 0}, mode);
        // Fifty steps make one second, so the distance covered equals the speed.
        stepPhysics(50);
        EXPECT_THAT(body->position(), IsNear({speed, 0, 0}, 0.01f));
    }
}

TEST_F(PhysicsTest, APushOffCentreSpinsABodyExceptOnFrozenAxes) {
    const auto body =
        spawn<Rigidbody>("{position: [5, 5, 5], components: [Rigidbody: {freezePosition: yz, freezeRotation: y}]}");
    body->addForceAtPosition({1, 0, 1}, {5, 6, 6}, ForceMode::Impulse);
    stepPhysics();
    EXPECT_THAT(body->velocity, IsNear({1, 0, 0}));
    // The offset (0, 1, 1) crossed with the push (1, 0, 1) gives (1, 1, -1). The frozen y drops
    // out, and an inertia of 1/6, that of a unit cube of mass 1, turns the rest into 6 and -6.
    EXPECT_THAT(body->angularVelocity, IsNear({6, 0, -6}, 0.05f));
}

TEST_F(PhysicsTest, KinematicBodiesAndMovedCollidersPushButJumpsDoNot) {
    stage(R"(Hand: {position: [-2, 0.5, 0], components: [Rigidbody: {isKinematic: true}, BoxCollider]}
Plough: {position: [-2, 0.5, 5], components: [BoxCollider]}
A: {position: [0, 0.5, 0], components: [Rigidbody, BoxCollider]}
B: {position: [0, 0.5, 5], components: [Rigidbody, BoxCollider]})");
    const auto hand = at<Rigidbody>("Hand");
    for (int i = 0; i < 60; ++i) {
        // Building on the destination instead of the position adds up every move, even if a frame
        // brings no physics step. Sixty moves of 0.05 lead from -2 to 1.
        hand->movePosition(hand->destination() + RIGHT * 0.05f);
        // The Plough has no body at all; moving its transform has to push B just the same.
        at<Transform>("Plough")->translate(RIGHT * 0.05f);
        step();
    }
    advance(1);
    EXPECT_THAT(hand->position(), IsNear({1, 0.5f, 0}));
    EXPECT_THAT(positionOf("A"), IsNear({2.3f, 0.5f, 0}, 0.4f));
    EXPECT_THAT(positionOf("B"), IsNear({2.3f, 0.5f, 5}, 0.6f));

    const Vec3 before = positionOf("A");
    // This jumps across A and lands 0.3 clear of it. A sweep from the old place would knock A
    // away.
    hand->setPosition(before + RIGHT * 1.3f);
    advance(1);
    EXPECT_THAT(positionOf("A"), IsNear(before, 0.01f));
}

TEST_F(PhysicsTest, BodiesSurviveBeingCopiedReparentedScaledAndTakenApart) {
    stage(R"(Outer: {position: [9, 3, 0], components: [BoxCollider]}
Box: {position: [0, 3, 0], components: [Rigidbody, BoxCollider]})");
    stepPhysics(5);
    const auto copy = instantiate(at<Rigidbody>("Box"), {-9, 3, 0}, Quat());
    const auto box = at<Rigidbody>("Box");
    // The Box keeps its place in the world and its own body, so it comes to rest at x = 0 although
    // its new parent stands at x = 9. Doubled in size, it rests at height 1.
    box->transform().setParent(at<Transform>("Outer"));
    box->transform().setLocalScale(Vec3(2));
    at("Outer")->add<Rigidbody>();
    advance(3);
    EXPECT_THAT(copy->position(), IsNear({-9, 0.5f, 0}, 0.05f));
    EXPECT_THAT(positionOf("Outer"), IsNear({9, 0.5f, 0}, 0.05f));
    EXPECT_THAT(box->position(), IsNear({0, 1, 0}, 0.05f));

    destroy(copy);
    // Removes the body and leaves the object with its collider, which then hangs in place without
    // a floor. The Box has to notice that the floor is gone even though it was at rest.
    destroy(at<Rigidbody>("Outer"));
    at<Collider>("Floor")->setEnabled(false);
    advance(1);
    EXPECT_LT(box->position().y, -5);
    EXPECT_NEAR(positionOf("Outer").y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, NonsenseInOneBodyHarmsNeitherItNorItsNeighbour) {
    expectError("finite");
    stage(R"(Good: {position: [0, 0.5, 0], components: [Rigidbody, BoxCollider]}
Bad: {position: [0, 1.5, 0], components: [Rigidbody, BoxCollider, SphereCollider, MeshCollider, ConfigurableJoint: {connectedBody: ../Good}]})");
    const auto bad = at<Rigidbody>("Bad");
    const auto joint = at<ConfigurableJoint>("Bad");
    // Plain fields take NAN without complaint at this point, so the simulation has to cope with
    // them in its own steps.
    bad->mass = bad->drag = at<SphereCollider>("Bad")->radius = at<BoxCollider>("Bad")->friction =
        joint->drive.stiffness = NAN;
    bad->velocity = joint->anchor = joint->axis = joint->minAngles = Vec3(NAN);
    bad->addForce(Vec3(INFINITY));
    bad->movePosition(Vec3(NAN));
    setGravity(Vec3(NAN));
    advance(1);
    // A full second of steps adds no further messages, so a complaint is not repeated with each
    // step.
    EXPECT_EQ(timesLogged("finite"), 3);
    EXPECT_THAT(positionOf("Good"), IsNear({0, 0.5f, 0}, 0.05f));
    EXPECT_THAT(positionOf("Bad"), IsNear({0, 1.5f, 0}, 0.05f));
}

}  // namespace
}  // namespace engine
