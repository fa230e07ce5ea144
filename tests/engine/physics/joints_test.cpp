/*
 * Lets jointed bodies move for a while and checks where they settle. The hinge and character
 * joints name no connected body and so hang in the world, while the rope and the handle are tied
 * to other bodies.
 */
#include "support/physics_test.h"

namespace engine {
namespace {

TEST_F(PhysicsTest, AHingeMotorTurnsAtItsSpeedUpToTheLimit) {
    const auto hinge = spawn<HingeJoint>(
        "components: [HingeJoint: {axis: [0, 0, 1], anchor: [0, -1, 0], maxAngle: 60, motor: {targetVelocity: 40, "
        "force: 500}}]");
    advance(1);
    EXPECT_NEAR(hinge->transform().eulerAngles().z, 40, 2);
    // At 40 a second the motor would have reached 120 by now, so the limit of 60 must have stopped
    // it.
    advance(2);
    EXPECT_LT(angleBetween(hinge->transform().rotation(), euler(0, 0, 60)), 2);
    EXPECT_THAT(hinge->transform().transformPoint(-UP), IsNear(-UP, 0.02f));
}

TEST_F(PhysicsTest, ACharacterJointDroopsAsFarAsItsSwingLimit) {
    for (const char* secondary : {"[0, 1, 0]", "[0, 0, 1]"}) {
        // The inner braces are doubled because formatText would read single ones as placeholders.
        // Both secondary axes must give the same droop.
        const auto joint = spawn<Joint>(formatText(
            "components: [CharacterJoint: {{anchor: [-2, 0, 0], swingLimit: 35, secondaryAxis: {}}}]", secondary));
        advance(2);
        EXPECT_THAT(joint->transform().right(), IsNear(euler(0, 0, -35) * RIGHT, 0.03f));
    }
}

TEST_F(PhysicsTest, ARopeHangsTogetherUntilALinkIsDestroyed) {
    const auto part = spawn<Rigidbody>("components: [Rigidbody: {drag: 2}, SphereCollider: {radius: 0.1}]");
    // Holds the first link in place. The copies made below start with the same settings, so each
    // has to be freed again.
    part->freezePosition = part->freezeRotation = Axes::ALL;
    List<Ref<Rigidbody>> rope{part};
    for (int i = 1; i <= 15; ++i) {
        const auto next = instantiate(part, RIGHT * (0.2f * float(i)), Quat());
        next->freezePosition = next->freezeRotation = {};
        next->object().add<ConfigurableJoint>()->connectedBody = rope.back();
        rope.push_back(next);
    }
    advance(8);
    // Each link hangs from the one before at its own centre. The first copy thus stays at (0.2, 0,
    // 0) and the other 14 hang below it, 14 * 0.2 = 2.8 deep.
    EXPECT_THAT(rope.back()->position(), IsNear({0.2f, -2.8f, 0}, 0.1f));

    destroy(rope[5]->object());
    advance(1);
    // Link 4 is three links below the pivot, 3 * 0.2, and stays there. Link 6 loses its hold and
    // falls with the rest.
    EXPECT_NEAR(rope[4]->position().y, -0.6f, 0.1f);
    EXPECT_LT(rope[6]->position().y, -6);
}

TEST_F(PhysicsTest, AGivenAnchorBringsTheBodyOverWithoutTuggingTheOther) {
    stage(R"(Limb: {position: [0, 5, 0], components: [Rigidbody: {useGravity: false}]}
Handle: {components: [Rigidbody: {useGravity: false}, ConfigurableJoint: {connectedBody: ../Limb, connectedAnchor: [1, 0, 0]}]})");
    advance(0.5f);
    // The jump shows that the Handle comes to the Limb, not the other way round: it ends one unit
    // beside it, as the connected anchor says.
    at<Transform>("Limb")->setPosition({7, 7, 7});
    advance(0.5f);
    EXPECT_THAT(positionOf("Limb"), IsNear({7, 7, 7}));
    EXPECT_THAT(positionOf("Handle"), IsNear({8, 7, 7}));
}

}  // namespace
}  // namespace engine
