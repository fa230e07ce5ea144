/*
 * Solves human poses for hand, foot, shoulder and body goals on a test rig and checks reach, bone
 * lengths, smoothness, bending direction and behaviour on bad input. The fixture holds a rig with
 * offsets relative to parent bones, its rest pose in character space, and the goals; aim() fills a
 * goal and solve() reads rig and goals afresh. Solved poses are in character space, so positions
 * are compared with rest or with a converted rig, not with the rig itself.
 */
#include "engine/ik/body_solver.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "support/test_rig.h"

namespace engine {
namespace {

using enum HumanBone;
using Effector = IKEffectorType;

constexpr std::array LIMB_ENDS{Effector::LeftHand, Effector::RightHand, Effector::LeftFoot, Effector::RightFoot};

// Counts back through the enum, so it relies on a limb's bones being numbered in a row: for
// RightHand, one joint up is the elbow and two up is the joint the arm hangs from.
HumanBone boneOf(Effector effector, int jointsUp = 0) {
    return HumanBone(int(IK_EFFECTOR_BONES[int(effector)]) - jointsUp);
}

class BodySolverTest : public testing::Test {
protected:
    HumanPose rig = testRig();
    // Built from rig, which must therefore be declared first. It keeps the original stance when a
    // test changes rig later.
    const HumanPose rest = toCharacterSpace(rig);
    IKGoals goals;

    // Replaces one goal and leaves the others, so tests that run several separate cases clear
    // goals in between.
    void aim(Effector effector, Vec3 position) { goals[effector] = {position, Quat(), 1, 0}; }
    HumanPose solve() const { return toCharacterSpace(BodySolver(rig).solve(rig, goals)); }
    float limbLength(Effector end) const {
        return glm::length(rig.positions[boneOf(end)]) + glm::length(rig.positions[boneOf(end, 1)]);
    }

    void expectFeetPlanted(const HumanPose& pose) const {
        for (HumanBone foot : {LeftFoot, RightFoot})
            EXPECT_LT(glm::distance(pose.positions[foot], rest.positions[foot]), 0.005f);
    }
};

TEST_F(BodySolverTest, HandsAndFeetLandOnReachableGoalsAndBonesKeepTheirLength) {
    Random random(7);
    float worstMiss = 0, worstStretch = 0;
    for (int i = 0; i < 10000; ++i) {
        const Effector end = LIMB_ENDS[i % 4];
        // Relies on the feet coming after the hands in the enum.
        const bool isFoot = end >= Effector::LeftFoot;
        // Anywhere from a folded limb to a straight one, but no kick steeper than 45 degrees above the hip.
        Vec3 direction = random.onUnitSphere();
        if (isFoot && direction.y > 0.7f) direction.y *= -1;
        // The distance is a share of the full limb length, measured from shoulder or hip: 0.36 to
        // 1 for arms, 0.45 to 1 for legs. At 1 the limb has to be straight.
        const Vec3 goal =
            rest.positions[boneOf(end, 2)] + direction * (random.range(isFoot ? 0.45f : 0.36f, 1.f) * limbLength(end));
        goals = {};
        aim(end, goal);
        const HumanPose pose = solve();
        worstMiss = std::max(worstMiss, glm::distance(pose.positions[boneOf(end)], goal) / limbLength(end));
        for (int bone = 1; bone < HUMAN_BONE_COUNT; ++bone) {
            const float length = glm::distance(pose.positions[bone], pose.positions[parentBone(HumanBone(bone))]);
            worstStretch = std::max(worstStretch, std::abs(length / glm::length(rig.positions[bone]) - 1));
        }
    }
    EXPECT_LT(worstMiss, 0.01f);
    EXPECT_LT(worstStretch, 0.001f);
}

TEST_F(BodySolverTest, NoJointJumpsAlongSlowSweeps) {
    const struct {
        const char* name;
        Effector effector;
        std::vector<Vec3> path;
    } sweeps[] = {
        {"wide circle",
         Effector::RightHand,
         {{1.7f, 3, 0}, {4, 4, 0}, {1, 8, 0}, {-3, 4, 0.6f}, {0, -1, 0.6f}, {30, 2, 0}}},
        {"onto the head", Effector::LeftHand, {{-1.7f, 3, 0}, {-1.5f, 5, 0}, {-0.3f, 5.4f, 0}, {0, 4.9f, -0.5f}}},
        {"across the chest", Effector::RightHand, {{2.5f, 4.1f, 0.05f}, {-2, 4.1f, 0.05f}}},
        {"behind the back",
         Effector::RightHand,
         {{1, 4, 4}, {0.9f, 2.6f, 0}, {0, 2.9f, -0.6f}, {2, 3, -2}, {2, 4, -4}}},
        {"kicks",
         Effector::RightFoot,
         {{0.3f, 0.3f, 0}, {0.4f, 2, 3}, {0.5f, 5, 1}, {2, 4.5f, 0}, {5, 0.3f, 0}, {0.3f, 2, -3}}},
        {"knee lift", Effector::LeftFoot, {{-0.3f, 0.3f, 0}, {-0.3f, 1.9f, 0}, {1.5f, 1, 0.5f}}},
        {"squat and sway", Effector::Body, {{0, 4, 0}, {0, 1, 0}, {3, 2, 0}, {-3, 2, 1}}},
        {"shoulder", Effector::LeftShoulder, {{-0.6f, 4.1f, 0}, {-3, 3, 0}, {0, 2.5f, 2}, {2, 6, 0}}},
    };
    constexpr float STEP = 0.004f;
    for (const auto& sweep : sweeps) {
        goals = {};
        // Pinning the left hand has to come first: in the sweep that moves that hand, the next
        // line replaces the pin with the start of the path.
        aim(Effector::LeftHand, rest.positions[LeftHand]);
        aim(sweep.effector, sweep.path[0]);
        HumanPose last = solve();
        float worstMove = 0, worstTurn = 0;
        for (Vec3 corner : sweep.path) {
            // goal refers into goals, so solve() sees each step. The first corner is the start and
            // takes no steps; the body's drop from height 4 to 1 takes about 750. The loop ends
            // when the goal lands exactly on the corner.
            for (Vec3& goal = goals[sweep.effector].position; goal != corner;) {
                goal = moveTowards(goal, corner, STEP);
                const HumanPose pose = solve();
                for (int bone = 0; bone < HUMAN_BONE_COUNT; ++bone) {
                    worstMove = std::max(worstMove, glm::distance(pose.positions[bone], last.positions[bone]));
                    worstTurn = std::max(worstTurn, angleBetween(pose.rotations[bone], last.rotations[bone]));
                }
                last = pose;
            }
        }
        // A goal step of 0.004 may move a joint by less than 0.06 and turn it by less than 5
        // degrees, even where the goal is far out of reach.
        EXPECT_LT(worstMove, 15 * STEP) << sweep.name;
        EXPECT_LT(worstTurn, 5) << sweep.name;
    }
}

TEST_F(BodySolverTest, ElbowsAndKneesStickOutTheHumanWay) {
    const struct {
        const char* name;
        Effector effector;
        Vec3 goal;
        HumanBone joint;
        Vec3 expected;
    } poses[] = {
        {"hand on head", Effector::RightHand, {0.4f, 5.3f, 0}, RightForeArm, RIGHT},
        {"hand on hip", Effector::LeftHand, {-0.65f, 2.9f, 0.1f}, LeftForeArm, -RIGHT},
        {"across the chest", Effector::RightHand, {-0.4f, 3.9f, 0.6f}, RightForeArm, {0.3f, -0.8f, 0.5f}},
        {"wave", Effector::LeftHand, {-1.6f, 4.8f, 0.1f}, LeftForeArm, {-0.5f, -0.85f, 0}},
        {"squat", Effector::Body, {0, 1.5f, 0}, LeftLeg, FORWARD},
        {"high kick", Effector::RightFoot, {0.4f, 3, 1.7f}, RightLeg, UP},
    };
    for (const auto& test : poses) {
        goals = {};
        aim(test.effector, test.goal);
        const HumanPose pose = solve();
        const Vec3 root = pose.positions[parentBone(test.joint)];
        // Takes the joint's offset from the limb's root and removes the part along the line to the
        // limb's end, which leaves the direction in which the elbow or knee sticks out.
        const Vec3 bend =
            projectOnPlane(pose.positions[test.joint] - root, pose.positions[nextBone(test.joint)] - root);
        EXPECT_LT(angleBetween(bend, test.expected), 45) << test.name;
    }
}

TEST_F(BodySolverTest, AHandPulledPastItsReachTakesTheBodyAlongButNotTheFeet) {
    aim(Effector::RightHand, {3.1f, 3.6f, 0});
    HumanPose pose = solve();
    EXPECT_LT(glm::distance(pose.positions[RightHand], goals[Effector::RightHand].position), 0.02f);
    EXPECT_GT(pose.positions[Hips].x, 0.1f);
    // The neck has to travel further than the hips, so the body leans towards the goal as well as
    // shifting.
    EXPECT_GT(pose.positions[Neck].x, pose.positions[Hips].x + 0.3f);
    expectFeetPlanted(pose);

    aim(Effector::RightHand, {300, -20, 50});
    expectFeetPlanted(solve());

    // The goal is still 300 units off, yet with no reach or pull the arm must leave the neck where
    // it rests.
    goals.limbs[int(IKChainType::RightArm)] = {.reach = 0, .pull = 0};
    EXPECT_LT(glm::distance(solve().positions[Neck], rest.positions[Neck]), 1e-4f);
}

TEST_F(BodySolverTest, ASquatKeepsHandsPinnedAndFeetFlat) {
    aim(Effector::LeftHand, {-1, 3, 0.8f});
    aim(Effector::RightHand, {1, 3, 0.8f});
    aim(Effector::Body, {0, 1.7f, -0.3f});
    const HumanPose pose = solve();
    for (Effector effector : {Effector::LeftHand, Effector::RightHand, Effector::Body}) {
        EXPECT_LT(glm::distance(pose.positions[boneOf(effector)], goals[effector].position), 0.01f);
    }
    expectFeetPlanted(pose);
    EXPECT_LT(angleBetween(pose.rotations[LeftFoot], Quat()), 1);
    // With the hands pinned in front and the body goal low and back, the trunk has to lean
    // forward. The mirrored hand goals keep the neck in the middle.
    EXPECT_GT(pose.positions[Neck].z, pose.positions[Hips].z + 0.2f);
    EXPECT_NEAR(pose.positions[Neck].x, 0, 1e-3f);
}

TEST_F(BodySolverTest, PinningEveryEffectorWhereItIsChangesNothing) {
    rig.rotations[Spine] = euler(10, 15, 0);
    rig.rotations[LeftArm] = euler(20, 0, 30);
    rig.rotations[RightUpLeg] = euler(-30, 0, 0);
    rig.rotations[RightLeg] = euler(50, 0, 0);
    const HumanPose animated = toCharacterSpace(rig);
    // The goals come from the bent pose; taking them from rest would pull the limbs back towards
    // it.
    for (int i = 0; i < IK_EFFECTOR_COUNT; ++i) aim(Effector(i), animated.positions[IK_EFFECTOR_BONES[i]]);
    const HumanPose pose = solve();
    for (int bone = 0; bone < HUMAN_BONE_COUNT; ++bone) {
        EXPECT_LT(angleBetween(pose.rotations[bone], animated.rotations[bone]), 1) << bone;
    }
}

TEST_F(BodySolverTest, BadGoalsAndZeroLengthBonesGiveAFinitePose) {
    const HumanPose full = rig;
    HumanPose stump = rig;
    stump.positions[LeftHand] = stump.positions[RightLeg] = stump.positions[Spine1] = Vec3();
    for (const HumanPose& body : {full, stump, HumanPose{}}) {
        rig = body;
        // The last two positions lie exactly on a shoulder and a hip of the rest pose, where the
        // line from limb root to goal can have no length. Vec3() also gives an all-zero quaternion
        // below.
        for (Vec3 position :
             {Vec3(NAN), Vec3(INFINITY), Vec3(1e30f), Vec3(), rest.positions[LeftArm], rest.positions[RightUpLeg]}) {
            goals.effectors.fill({position, Quat(position.x, 0, 0, 0), 1, 1});
            goals.head = {position, Quat(), NAN, 0};
            const HumanPose pose = solve();
            for (int bone = 0; bone < HUMAN_BONE_COUNT; ++bone) {
                ASSERT_TRUE(isFinite(pose.positions[bone]) && isFinite(pose.rotations[bone]))
                    << bone << " at " << position.x;
            }
        }
    }
}

}  // namespace
}  // namespace engine
