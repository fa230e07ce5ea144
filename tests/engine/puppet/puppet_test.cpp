/*
 * Drops, drags, knocks over and switches a physics puppet, then checks its limbs and the character
 * shown. A scene from `stagePuppet` holds the animated character, the puppet's muscles and a
 * handle jointed to the left hand. Two positions matter: `positionOf` with a path under
 * Hero/Puppet gives the physical limb, while `bone` gives the bone of the target animator. The
 * measuring helpers run time forward themselves, so consecutive checks cover consecutive stretches
 * of one simulation and their order matters.
 */
#include "engine/animation/animator.h"
#include "engine/puppet/anatomy.h"
#include "engine/puppet/balance_behaviour.h"
#include "support/physics_test.h"

namespace engine {
namespace {

class StartKinematic : public PuppetStartHook {
public:
    void initialize(Puppet& puppet) override { puppet.mode = PuppetMode::Kinematic; }
};

COMPONENT(StartKinematic, PuppetStartHook);

class PuppetTest : public PhysicsTest {
protected:
    /// A woman, turned as in a level, with a handle on her left hand.
    void stagePuppet(const std::string& fields, bool balances = false) {
        // `formatText` turns doubled braces into single ones, so the triple pair wraps the fields:
        // "pinWeight: 0" becomes `Puppet: {pinWeight: 0}`, and an empty string leaves the
        // defaults.
        stage(formatText(R"(Hero: {{template: characters/woman_puppet, rotation: [0, 180, 0]}}
Hero/Puppet: {{components: [StartKinematic, Puppet: {{{}}}, BalanceBehaviour: {{enabled: {}}}]}}
Handle: {{components: [Rigidbody, ConfigurableJoint: {{connectedBody: ../Hero/Puppet/LeftHand, connectedAnchor: 0}}]}})",
                         fields, balances ? "true" : "false"));
        puppet = at<Puppet>("Hero/Puppet");
        step(2);
    }

    Vec3 bone(HumanBone which) const { return puppet->targetAnimator->bone(which)->position(); }

    /// The greatest value of `measure` over all muscles in the coming seconds.
    float worstOver(
        float duration, const std::function<float(Muscle&)>& measure, const std::function<void()>& eachFrame = [] {}) {
        // Starting from zero hides negative measures: limbs that stay above the floor have a
        // negative depth and give 0.
        float worst = 0;
        for (int i = 0; i < roundToInt(duration / FRAME_SECONDS); ++i) {
            // Runs before the step, so that a move requested here belongs to the frame measured
            // next.
            eachFrame();
            step();
            for (const auto& muscle : puppet->muscles()) worst = std::max(worst, measure(*muscle));
        }
        return worst;
    }

    /// Drags the handle as a finger would, and answers the widest gap in any joint meanwhile.
    float drag(Vec3 goal) {
        const auto handle = at<Rigidbody>("Handle");
        // The joint cannot pull a kinematic body back, so the hand must come to the handle. It
        // stays kinematic after the drag and goes on holding the hand until a test lets go.
        handle->isKinematic = true;
        return worstOver(1.5f, jointGap,
                         [&] { handle->movePosition(moveTowards(handle->destination(), goal, 0.25f)); });
    }

    static float jointGap(Muscle& muscle) {
        const auto joint = muscle.get<Joint>();
        if (!joint || !joint->connectedBody) return 0;
        // Takes the muscle's own origin as its end of the joint and compares it, in world space,
        // with the anchor on the connected body.
        return glm::distance(muscle.position(),
                             joint->connectedBody->transform().transformPoint(*joint->connectedAnchor));
    }
    static float speed(Muscle& muscle) { return glm::length(muscle.velocity); }
    // Positive once the collider's lowest point is under y = 0, which is taken as the floor.
    static float depth(Muscle& muscle) { return -muscle.get<Collider>()->bounds().min().y; }

    Ref<Puppet> puppet;
};

TEST_F(PuppetTest, AtFullPinItFollowsAWalk) {
    stagePuppet("", true);
    // The twin plays the same walk with no puppet attached, so it shows where each bone would be
    // without physics.
    const auto twin = spawn<Animator>("{base: characters/woman, rotation: [0, 180, 0]}");
    for (const auto& animator : {twin, puppet->targetAnimator}) {
        animator->applyRootMotion = true;
        animator->play("walk");
    }
    advance(0.5f);
    const auto offTarget = [&](Muscle& muscle) {
        // Relies on the muscles standing in the same order as `anatomy::PARTS`.
        const HumanBone which = anatomy::PARTS.at(puppet->muscles().indexOf(muscle)).bone;
        return glm::distance(bone(which), twin->bone(which)->position());
    };
    EXPECT_LT(worstOver(3, offTarget), 0.25f);
    EXPECT_EQ(puppet->get<BalanceBehaviour>()->state(), PuppetBehaviourState::Puppet);
}

TEST_F(PuppetTest, UnpinnedItFallsAndLiesStillInOnePiece) {
    for (const char* fields : {"pinWeight: 0, muscleWeight: 0", "pinWeight: 0", "state: Dead", "state: Frozen"}) {
        SCOPED_TRACE(fields);
        restart();
        stagePuppet(fields);
        // Stops the animation, so that movement measured below comes from physics and not from a
        // changing pose.
        puppet->targetAnimator->speed = 0;
        at<Rigidbody>("Hero/Puppet/Chest")->addForce({1, 0, 8}, ForceMode::VelocityChange);
        // Seven seconds for the fall, during which the joints must hold, then one second in which
        // nothing may still move.
        EXPECT_LT(worstOver(7, jointGap), 0.04f);
        EXPECT_LT(worstOver(1, speed), 0.03f);
        EXPECT_LT(worstOver(0.1f, depth), 0.02f);
        EXPECT_LT(bone(HumanBone::Head).y, 1.2f);
        // The shown hand must lie where the physical one does, so the fall reaches the visible
        // character too.
        EXPECT_THAT(bone(HumanBone::RightHand), IsNear(positionOf("Hero/Puppet/RightHand"), 0.02f));
    }
}

TEST_F(PuppetTest, PulledByAHandItFollowsWithoutStretchingOrShaking) {
    for (const char* fields :
         {"pinWeight: 0, muscleWeight: 0", "pinWeight: 0, muscleWeight: 0.3", "pinWeight: 0.4", ""}) {
        for (Vec3 goal : {Vec3(5, 9, 0), Vec3(8, 1, 0), Vec3(-3, 4, -2)}) {
            SCOPED_TRACE(formatText("{} to {}", std::string(fields), goal));
            restart();
            stagePuppet(fields);
            puppet->targetAnimator->speed = 0;
            EXPECT_LT(drag(goal), 0.1f);
            advance(4);
            EXPECT_THAT(bone(HumanBone::LeftHand), IsNear(goal, 0.2f));
            EXPECT_LT(worstOver(0.5f, speed), 0.3f);
            EXPECT_LT(worstOver(0.1f, depth), 0.03f);
        }
    }
}

TEST_F(PuppetTest, AHandleBelowTheFloorDoesNotDragItThrough) {
    stagePuppet("pinWeight: 0, muscleWeight: 0.2");
    // The gap is not checked here: the hand is stopped by the floor while the handle goes on to y
    // = -4, so the joint has to open.
    drag({3, -4, 0});
    advance(2);
    EXPECT_LT(worstOver(1, depth), 0.06f);
}

TEST_F(PuppetTest, ALimbMadeKinematicHoldsTheRest) {
    stagePuppet("pinWeight: 0, muscleWeight: 0");
    // Read before time passes, since with both weights at zero the body would start to drop.
    const Vec3 head = positionOf("Hero/Puppet/Head");
    at<Rigidbody>("Hero/Puppet/Head")->isKinematic = true;
    advance(2);
    EXPECT_THAT(bone(HumanBone::Head), IsNear(head, 0.05f));
}

TEST_F(PuppetTest, TheSameInputsGiveTheSameFall) {
    const auto fall = [&] {
        restart();
        stagePuppet("pinWeight: 0, muscleWeight: 0.1");
        drag({4, 7, 1});
        destroy(at<Joint>("Handle"));
        advance(2);
        return std::pair(bone(HumanBone::RightFoot), bone(HumanBone::Head));
    };
    // Compared without tolerance: both runs start from `restart` and must agree to the last bit.
    EXPECT_EQ(fall(), fall());
}

TEST_F(PuppetTest, KnockedOverItGetsUpWhereItFell) {
    stagePuppet("", true);
    const auto balance = puppet->get<BalanceBehaviour>();
    drag({12, 3, 0});
    EXPECT_EQ(balance->state(), PuppetBehaviourState::Unpinned);
    // Lets go of the hand, which a kinematic handle would hold in place while the puppet tries to
    // rise.
    at<Rigidbody>("Handle")->isKinematic = false;
    // Stops at the first change of state, to catch GetUp before it passes, and after 600 steps at
    // the latest.
    for (int i = 0; i < 600 && balance->state() == PuppetBehaviourState::Unpinned; ++i) step();
    EXPECT_EQ(balance->state(), PuppetBehaviourState::GetUp);
    advance(3);
    EXPECT_EQ(balance->state(), PuppetBehaviourState::Puppet);
    EXPECT_GT(bone(HumanBone::Head).y, 4);
    // The puppet started at x = 0, so this fails if it stands up at its old place.
    EXPECT_GT(bone(HumanBone::Head).x, 6);
}

TEST_F(PuppetTest, ModesMappingAndSwitchingOffDecideWhatIsShown) {
    // `initConfig` points at the puppet's own object, where StartKinematic sits. That is why the
    // limbs are still up after a second despite zero weights.
    stagePuppet("pinWeight: 0, muscleWeight: 0, initConfig: .");
    // A height of 4 divides a standing head from a fallen one, for the limb and the bone
    // separately.
    const auto headsAfter = [&](float duration) {
        advance(duration);
        const auto word = [](Vec3 head) { return std::string(head.y > 4 ? "up" : "down"); };
        return "limb " + word(positionOf("Hero/Puppet/Head")) + ", bone " + word(bone(HumanBone::Head));
    };
    EXPECT_EQ(headsAfter(1), "limb up, bone up");
    puppet->mode = PuppetMode::Active;
    EXPECT_EQ(headsAfter(2), "limb down, bone down");
    puppet->setEnabled(false);
    EXPECT_EQ(headsAfter(1), "limb down, bone down");
    puppet->setEnabled(true);
    puppet->mappingWeight = 0;
    // With no mapping the limbs still lie on the ground, but the bones return to the animated
    // pose.
    EXPECT_EQ(headsAfter(2), "limb down, bone up");
    puppet->mode = PuppetMode::Disabled;
    EXPECT_EQ(headsAfter(1), "limb up, bone up");
    // The ray passes through the place where the character stands, so a disabled puppet must leave
    // no collider there.
    EXPECT_FALSE(raycast({0, 5, -5}, FORWARD));
}

TEST_F(PuppetTest, OneUnpinnedArmDropsAndARemovedMuscleLeavesTheRestStanding) {
    stagePuppet("muscleWeight: 0");
    puppet->targetAnimator->play("cheer");
    for (const char* limb : {"RightArm", "RightForeArm", "RightHand"})
        at<Muscle>(std::string("Hero/Puppet/") + limb)->pinWeight = 0;
    // The limbs are siblings under the puppet, so this takes away one muscle of 15 and not the
    // foot below it.
    destroy(at("Hero/Puppet/LeftLeg"));
    advance(3);
    EXPECT_EQ(puppet->muscles().count(), 14);
    EXPECT_LT(bone(HumanBone::RightHand).y, bone(HumanBone::RightArm).y);
    // The left arm still cheers although `muscleWeight` is 0, because its pins hold it up.
    EXPECT_GT(bone(HumanBone::LeftHand).y, bone(HumanBone::LeftArm).y);
}

TEST_F(PuppetTest, OneLineMakesAPuppetThatCanBeScaledMovedAndCopied) {
    stage(R"(Hero: {scale: 0.5, children: {Man: {template: characters/man}, Puppet: {components: [Puppet]}}})");
    advance(0.5f);
    at<Transform>("Hero")->setPosition({20, 0, 0});
    // The copy must drive its own character: the limb checked below belongs to the original at x =
    // 20, the bone to the copy at x = -20.
    puppet = instantiate(at("Hero"), {-20, 0, 0}, Quat())->transform().findChild("Puppet")->get<Puppet>();
    advance(0.1f);
    EXPECT_THAT(positionOf("Hero/Puppet/Head"), IsNear({20, 2.2f, 0}, 0.15f));
    EXPECT_THAT(bone(HumanBone::Head), IsNear({-20, 2.2f, 0}, 0.15f));
    EXPECT_EQ(puppet->transform().childCount(), 15);
    EXPECT_LT(worstOver(0.5f, jointGap), 0.01f);
}

TEST_F(PuppetTest, ARigWithoutABoneDoesNotLoad) {
    EXPECT_THAT([&] { spawn("children: {Man: {components: [Animator]}, Puppet: {components: [Puppet]}}"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("mixamorig:Hips")));
}

}  // namespace
}  // namespace engine
