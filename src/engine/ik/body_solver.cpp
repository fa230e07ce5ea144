/*
 * Bends an animated pose so that hands, feet, hips and head meet their goals. `BodySolver`
 * measures the limbs once from the rest pose, and each call then runs a `Solve` of its own. That
 * keeps the animated pose in character space as a fixed reference, finds where the torso must go
 * as the limbs pull at it, and only then writes the torso into the result and bends neck, arms and
 * legs from there. Goals are cleaned on entry, so the later steps can count on finite positions,
 * unit rotations and weights from 0 to 1.
 */
#include "engine/ik/body_solver.h"

#include "engine/ik/stance.h"
#include "engine/ik/torso.h"

namespace engine {
namespace {

using enum HumanBone;
using Part = Torso::Part;
using Limbs = std::array<Limb, IK_LIMB_COUNT>;

constexpr int SETTLE_STEPS = 8;
constexpr float FARTHEST_GOAL = 1e4f;
/// The body starts to follow a hand or foot before the limb is quite straight.
constexpr float EASY_STRETCH = 0.95f;
/// In leg lengths: how far pulls may take the hips from where they balance.
constexpr float MAX_SWAY = 0.24f, MAX_CROUCH = 0.55f;
// Blended by how firm the stance is: at a firmness of 0.5, the y value is halfway between 2 and
// 0.3, so 1.15.
constexpr Vec3 STANDING_MOBILITY{0.14f, 0.3f, 0.1f}, FLOATING_MOBILITY{2, 2, 2};

/// The bones and goals of the left (0) or right (1) half of the body.
struct Side {
    int index;
    float outward;  ///< Along x.
    HumanBone collar, arm, hand, thigh, foot;
    IKEffectorType shoulderGoal, thighGoal, handGoal, footGoal;

    // These index both `limbs` and `goals.limbs`: 0 and 1 are the arms, 2 and 3 the legs.
    int armChain() const { return index; }
    int legChain() const { return 2 + index; }
};

// Must stay in the order of `Side::index`, since `SIDES[1 - side.index]` stands for the other
// half.
constexpr std::array<Side, 2> SIDES{{
    {0, -1, LeftShoulder, LeftArm, LeftHand, LeftUpLeg, LeftFoot, IKEffectorType::LeftShoulder,
     IKEffectorType::LeftThigh, IKEffectorType::LeftHand, IKEffectorType::LeftFoot},
    {1, 1, RightShoulder, RightArm, RightHand, RightUpLeg, RightFoot, IKEffectorType::RightShoulder,
     IKEffectorType::RightThigh, IKEffectorType::RightHand, IKEffectorType::RightFoot},
}};

float unitOrZero(float value) {
    // The comparison fails for NaN, which so becomes 0 just as negative values do.
    return value > 0 ? std::min(value, 1.f) : 0;
}

// A position or rotation that is not finite is replaced by a neutral one with weight 0, so it has
// no effect. A rotation shorter than 1e-6 counts as missing, because dividing by its length would
// give no usable direction.
void sanitize(IKGoal& goal) {
    const bool hasPosition = isFinite(goal.position);
    const float norm = glm::length(goal.rotation);
    const bool hasRotation = std::isfinite(norm) && norm > 1e-6f;
    goal = {hasPosition ? glm::clamp(goal.position, -FARTHEST_GOAL, FARTHEST_GOAL) : Vec3(),
            hasRotation ? goal.rotation / norm : Quat(), hasPosition ? unitOrZero(goal.positionWeight) : 0,
            hasRotation ? unitOrZero(goal.rotationWeight) : 0};
}

IKGoals sanitized(IKGoals goals) {
    for (IKGoal& goal : goals.effectors) sanitize(goal);
    sanitize(goals.head);
    goals.body = {unitOrZero(goals.body.reach), unitOrZero(goals.body.pull)};
    // The body's pull scales that of each limb, so `goals.body` has to be cleaned first. A chain
    // pull of 0.5 under a body pull of 0.5 ends as 0.25.
    for (IKChain& chain : goals.limbs) chain = {unitOrZero(chain.reach), unitOrZero(chain.pull) * goals.body.pull};
    goals.maintainHeadRotation = unitOrZero(goals.maintainHeadRotation);
    return goals;
}

/// A weight moves its goal gradually; the grip on that goal only has to fade in.
float gripOf(float weight) {
    // Full from a weight of 0.25 on; a weight of 0.1 gives a grip of 0.4.
    return std::min(1.f, 4 * weight);
}

Vec3 weighted(Vec3 unmoved, const IKGoal& goal) {
    return lerp(unmoved, goal.position, goal.positionWeight);
}

Quat weighted(Quat unturned, const IKGoal& goal) {
    return goal.rotationWeight > 0 ? slerp(unturned, goal.rotation, goal.rotationWeight) : unturned;
}

/// One solve: places the torso, lets the limbs pull at it, then bends them onto their goals.
class Solve {
public:
    // The initialisers build on each other in the order in which the fields are declared: `footOf`
    // reads `limbs`, `goals` and `base`, and the torso needs `base`. The left leg's length serves
    // as the unit for both legs, with a floor because many steps divide by it.
    Solve(const Limbs& limbs, const HumanPose& animated, const IKGoals& rawGoals)
        : limbs(limbs),
          goals(sanitized(rawGoals)),
          pose(animated),
          base(toCharacterSpace(animated)),
          legLength(std::max(limbs[2].length(), 1e-3f)),
          stance({footOf(SIDES[0]), footOf(SIDES[1])}, legLength),
          torso(base,
                weighted(base.rotations[Hips], goals[IKEffectorType::Body]) * glm::conjugate(base.rotations[Hips])) {}

    const HumanPose& run() {
        placeHips();
        joinInWithLimbs();
        // Comes before settling, because the shoulder points that the arms pull at move with the
        // collar bones.
        for (const Side& side : SIDES) shrug(side);
        settleTorso();
        // The torso is final from here on. `bendLeg` takes the pelvis rotation from `pose`, so
        // this has to come first.
        torso.write(pose);
        turnHead();
        for (const Side& side : SIDES) {
            bendArm(side);
            bendLeg(side);
        }
        return pose;
    }

private:
    // Planted feet are held fully even without a goal: at weight 0 their goal is simply the
    // animated foot.
    float footGrip(const Side& side) const { return goals.plantFeet ? 1 : gripOf(goals[side.footGoal].positionWeight); }
    Vec3 handGoal(const Side& side) const { return weighted(base.positions[side.hand], goals[side.handGoal]); }
    Vec3 thighAt(const Side& side) const { return torso.carry(Part::Pelvis, base.positions[side.thigh]); }
    Quat chestRotation() const { return torso.turnOf(Part::Chest) * base.rotations[Spine2]; }
    // The shift depends on where the hips now put the thighs, so call this again after moving the
    // hips.
    void keepFooting() { torso.hips += stance.footingShift({thighAt(SIDES[0]), thighAt(SIDES[1])}); }

    Stance::Foot footOf(const Side& side) const {
        const Vec3 animated = base.positions[side.foot];
        return {animated, weighted(animated, goals[side.footGoal]), footGrip(side) * goals.limbs[side.legChain()].pull,
                limbs[side.legChain()].exactReach(glm::distance(base.positions[side.thigh], animated))};
    }

    /// The hips go to their goal or above the feet, and the chest leans back over the feet to balance them.
    void placeHips() {
        // The order matters: balance first, then the body goal, then the footing, and the lean
        // comes from where the hips ended up.
        const IKGoal& body = goals[IKEffectorType::Body];
        const Vec3 balanced = torso.hips + stance.balanceShift();
        torso.hips = weighted(balanced, body);
        // A body goal takes mobility away in step with its weight; at weight 1 none is left on any
        // axis.
        torso.shiftMobility = lerp(FLOATING_MOBILITY, STANDING_MOBILITY, stance.firmness()) * (1 - body.positionWeight);
        torso.riseShare = 1 - 0.9f * stance.firmness();
        torso.tiltMobility = 1 - body.rotationWeight;
        keepFooting();

        // Measured in leg lengths, so that characters of different sizes lean alike, and counted
        // up to one leg length.
        const Vec3 move = clampLength((torso.hips - balanced) / legLength, 1);
        // Hips moved 0.1 towards +z give a sway of -0.1 about x, which tips the chest back towards
        // -z. Lowered hips add a bend the other way.
        const Vec3 sway = glm::cross(move, UP), crouch = RIGHT * (0.6f * std::max(0.f, -move.y));
        // This is 0, and the chest keeps its lean, when the feet give no hold or a body goal fully
        // sets the rotation.
        const float amount = 5 * goals.body.reach * stance.firmness() * torso.tiltMobility;
        torso.lean((sway * Vec3(0.4f, 0, 0.9f) + crouch) * amount, (sway * 0.5f + crouch * 0.3f) * amount);
    }

    /// The chest turns a little after a moved hand. The pelvis tips up behind a high foot, and the spine makes up for
    /// it.
    void joinInWithLimbs() {
        Vec3 tilt, bend;
        // Takes the pelvis's turn out of the moves, so that the lean does not depend on which way
        // the body faces.
        const Quat toTorso = glm::conjugate(torso.turnOf(Part::Pelvis));
        for (const Side& side : SIDES) {
            const IKGoal& hand = goals[side.handGoal];
            const Vec3 handMove =
                toTorso * (hand.position - torso.carry(Part::Chest, base.positions[side.hand])) / torso.size();
            // The shoulder works as a lever: a right arm at +x whose hand moves to +z gives a turn
            // about -y, which brings that shoulder forward. The factor 1.8 makes this twist
            // stronger than the bends about x and z. Without a goal the hand's move means nothing,
            // but its weight of 0 cancels it.
            const Vec3 lever = (base.positions[side.arm] - base.positions[Spine1]) / torso.size();
            bend += glm::cross(lever, clampLength(handMove, 2.5f)) * Vec3(0.3f, 1.8f, 0.9f) *
                    (hand.positionWeight * goals.limbs[side.armChain()].reach);

            const Vec3 leg = clampLength(toTorso * (stance.goal(side.index) - thighAt(side)) / legLength, 1);
            // Compared with the other foot, so raising both by the same amount tips nothing and
            // only the higher foot counts.
            const float lift = (stance.goal(side.index).y - stance.goal(1 - side.index).y) / legLength;
            const float kick =
                clamp(lift, 0.f, 1.5f) * goals[side.footGoal].positionWeight * goals.limbs[side.legChain()].reach;
            // Turns straight down towards the leg: one that reaches ahead tips the pelvis back,
            // one behind tips it forward.
            const Vec3 tip = glm::cross(-UP, leg) * (4 * kick);
            tilt += tip;
            bend -= tip * (0.3f * torso.tiltMobility);
        }
        torso.lean(tilt, bend);
    }

    /// The collar bone rises with a raised hand, and comes forward with one that reaches ahead or across.
    void shrug(const Side& side) {
        const float weight = goals[side.handGoal].positionWeight;
        if (weight == 0) return;
        const float armLength = std::max(limbs[side.armChain()].length(), 1e-3f);
        const auto turnFor = [&](Vec3 arm) {
            arm = clampLength(arm / armLength, 1);
            // The second term counts only once the hand crosses to the other side of the body,
            // where `arm.x * side.outward` is negative.
            const float forward = 0.2f * arm.z + 0.3f * std::max(0.f, -arm.x * side.outward);
            return Vec3(0, -forward, 0.5f * glm::smoothstep(-0.4f, 1.f, arm.y)) * side.outward;
        };
        const Vec3 shoulder = base.positions[side.arm];
        const Vec3 from = glm::conjugate(base.rotations[Spine2]) * (base.positions[side.hand] - shoulder);
        const Vec3 to =
            glm::conjugate(chestRotation()) * (goals[side.handGoal].position - torso.carry(Part::Chest, shoulder));
        // Only the difference from the animated arm counts, so a hand that keeps its place
        // relative to the chest leaves the collar bone alone. The rise can go from 0 to 0.5, which
        // at full weight makes a turn of 2 atan 0.25, about 28 degrees.
        const Quat turn = glm::normalize(Quat(1, (turnFor(to) - turnFor(from)) * (0.5f * weight)));
        pose.rotations[side.collar] = turn * pose.rotations[side.collar];
    }

    /// The shrugged shoulder, on the animated torso.
    Vec3 shoulderPoint(const Side& side) const {
        return base.positions[side.collar] +
               base.rotations[Spine2] * (pose.rotations[side.collar] * pose.positions[side.arm]);
    }

    // A tether with no slack: the point itself has to get to the goal. The target is worked out
    // once, before the torso settles, so it does not drift as the steps move the point.
    Torso::Tether pin(Part part, Vec3 point, const IKGoal& goal) const {
        if (goal.positionWeight == 0) return {};
        return {part, point, weighted(torso.carry(part, point), goal), 0, gripOf(goal.positionWeight)};
    }

    Torso::Tether armTether(const Side& side) const {
        const Limb& arm = limbs[side.armChain()];
        const Vec3 hand = base.positions[side.hand];
        // An arm that the animation already stretches further than this may stay so near its
        // animated hand, or it would pull at the body without having moved. With a length of 0.6,
        // the slack is 0.57 for a far goal and up to 0.6 for a near one.
        const float easy = EASY_STRETCH * arm.length();
        const float animated = std::max(easy, glm::distance(base.positions[side.arm], hand));
        return {Part::Chest, shoulderPoint(side), handGoal(side),
                lerp(easy, animated, arm.nearness(hand, handGoal(side))),
                gripOf(goals[side.handGoal].positionWeight) * goals.limbs[side.armChain()].pull};
    }

    Torso::Tether legTether(const Side& side) const {
        const Stance::Foot foot = footOf(side);
        // Only the part of the hold that the stance does not already support pulls here.
        return {Part::Pelvis, base.positions[side.thigh], stance.goal(side.index), foot.reach,
                foot.hold - stance.support(side.index)};
    }

    void settleTorso() {
        const auto& [left, right] = SIDES;
        const std::array head{pin(Part::Chest, base.positions[Head], goals.head)};
        const std::array shoulders{pin(Part::Chest, shoulderPoint(left), goals[left.shoulderGoal]),
                                   pin(Part::Chest, shoulderPoint(right), goals[right.shoulderGoal])};
        const std::array thighs{pin(Part::Pelvis, base.positions[left.thigh], goals[left.thighGoal]),
                                pin(Part::Pelvis, base.positions[right.thigh], goals[right.thighGoal])};
        const std::array arms{armTether(left), armTether(right)};
        const std::array legs{legTether(left), legTether(right)};

        // Hips that are led by the thighs go as far as they are led.
        const float restraint = stance.firmness() * (1 - std::max(thighs[0].strength, thighs[1].strength));
        // Taken before the loop, so that the sway is measured over all steps together and not
        // afresh in each.
        const Vec3 start = torso.hips;
        // Each pull moves the torso for the others, so one pass cannot satisfy them all. Within a
        // step the later ones have more say, and the footing comes last because restraining the
        // hips moves them again.
        for (int step = 0; step < SETTLE_STEPS; ++step) {
            torso.yieldTo(thighs);
            torso.yieldTo(head);
            torso.yieldTo(shoulders);
            torso.yieldTo(arms);
            torso.yieldTo(legs);
            restrainHips(start, restraint);
            keepFooting();
        }
    }

    /// Someone standing does not topple or sink to the floor after a hand.
    void restrainHips(Vec3 start, float restraint) {
        // Rising is not limited. With legs of 0.9, firm hips may go about 0.22 sideways and 0.5
        // down; at a restraint of 0.5, half of what exceeds this remains.
        const Vec3 move = torso.hips - start;
        Vec3 allowed = clampLength({move.x, 0, move.z}, MAX_SWAY * legLength);
        allowed.y = std::max(move.y, -MAX_CROUCH * legLength);
        torso.hips = start + lerp(move, allowed, restraint);
    }

    /// The neck and the head share the turn that keeps the face level, and the neck tips towards the head's goal.
    void turnHead() {
        const Quat chest = chestRotation();
        const Quat upright =
            weighted(base.rotations[Hips], goals[IKEffectorType::Body]) * glm::conjugate(base.rotations[Hips]);
        // The turn, seen from the chest, that would bring it back to its animated rotation, apart
        // from what the body goal asks for.
        const Quat level = glm::conjugate(chest) * upright * base.rotations[Spine2];
        const float maintain = goals.maintainHeadRotation;
        const Quat head = nlerp(Quat(), level, maintain) * pose.rotations[Neck] * pose.rotations[Head];
        Quat neck = nlerp(Quat(), level, 0.5f * maintain) * pose.rotations[Neck];
        // The neck's share is divided out, so the face's direction does not depend on it. This
        // comes before the neck tips, so the head goes along with the tip.
        pose.rotations[Head] = glm::conjugate(neck) * head;
        if (goals.head.positionWeight > 0) {
            const Vec3 bone = neck * pose.positions[Head];
            const Vec3 wanted =
                glm::conjugate(chest) * (goals.head.position - torso.carry(Part::Chest, base.positions[Neck]));
            // Moving the end of the bone by at most 0.4 of its length tips it by no more than asin
            // 0.4, about 24 degrees.
            const Vec3 tipped = bone + clampLength(wanted - bone, 0.4f * glm::length(bone)) * goals.head.positionWeight;
            neck = fromToRotation(bone, tipped) * neck;
        }
        pose.rotations[Neck] = neck;
    }

    static Limb::Pose blend(const Limb::Pose& from, const Limb::Pose& to, float t) {
        // A full blend returns the solved pose itself, without rounding from the interpolation.
        return t == 1 ? to : Limb::Pose{nlerp(from.upper, to.upper, t), nlerp(from.lower, to.lower, t)};
    }

    /// An arm without a goal hangs down from a leaning chest, and swings out for balance and clear of a raised leg.
    Quat freeSwing(const Side& side) const {
        const auto footMove = [&](const Side& of) {
            return (stance.goal(of.index) - base.positions[of.foot]) / legLength;
        };
        const Vec3 own = footMove(side), other = footMove(SIDES[1 - side.index]);
        const Vec3 lean = torso.chestLean();
        const float hang = 1.1f * std::max(0.f, -side.outward * lean.z);
        // With one foot raised straight up by half a leg length, both arms get 0.4 * 0.5 = 0.2, a
        // swing of about 11 degrees. The second term adds to it only for the arm on the side where
        // a raised foot also goes outwards.
        const float balance =
            0.4f * clamp01(std::abs(own.y - other.y)) + 0.7f * clamp01(own.x * side.outward) * clamp01(own.y);
        return glm::normalize(Quat(1, Vec3(-0.8f * lean.x, 0, side.outward * (hang + balance)) * 0.5f));
    }

    void bendArm(const Side& side) {
        const IKGoal& goal = goals[side.handGoal];
        const Limb& limb = limbs[side.armChain()];
        const HumanBone forearm = nextBone(side.arm);
        const Quat chest = chestRotation();
        // The upper arm is held relative to the chest and not to the collar bone, so that a shrug
        // does not change its direction. The collar bone is divided out again when the result is
        // stored.
        const Limb::Pose animated{freeSwing(side) * glm::conjugate(base.rotations[Spine2]) * base.rotations[side.arm],
                                  pose.rotations[forearm]};

        Limb::Pose arm = animated;
        if (goal.positionWeight > 0) {
            const Vec3 wanted = glm::conjugate(chest) * (goal.position - torso.carry(Part::Chest, shoulderPoint(side)));
            // The weight moves the target and the grip blends in the solved arm: at weight 0.1 the
            // target is a tenth of the way, and the solution counts for 0.4.
            const Vec3 end = lerp(limb.endOf(arm), wanted, goal.positionWeight);
            arm = blend(arm, limb.solve(animated, end), gripOf(goal.positionWeight));
            const float showPalm = palmTurn(side, end / limb.length()) * (1 - limb.nearness(limb.endOf(animated), end));
            arm.lower *= axisAngle(pose.positions[side.hand], showPalm * goal.positionWeight);
        }
        // Follows the palm's twist, since the hand has to be fitted to the forearm as it finally
        // lies.
        if (goal.rotationWeight > 0) turnWrist(side, chest * arm.upper, arm.lower);
        pose.rotations[side.arm] = glm::conjugate(pose.rotations[side.collar]) * arm.upper;
        pose.rotations[forearm] = arm.lower;
    }

    /// Degrees of forearm twist: a hand raised beside the body shows its palm, one above the head keeps it inwards.
    static float palmTurn(const Side& side, Vec3 arm) {
        // Dividing by the length of a limb without any gives no finite direction. Otherwise, in
        // arm lengths, a hand 0.4 up and 0.3 out turns the full 55 degrees, while one straight
        // overhead turns only about 9.
        if (!isFinite(arm)) return 0;
        return side.outward * 55 * glm::smoothstep(-0.1f, 0.4f, arm.y) *
               glm::smoothstep(-0.1f, 0.3f, arm.x * side.outward);
    }

    /// The forearm takes a share of the hand's twist, so that the wrist is not wrung.
    void turnWrist(const Side& side, Quat upperArm, Quat& forearm) {
        const Quat hand = weighted(upperArm * forearm * pose.rotations[side.hand], goals[side.handGoal]);
        const Quat change = glm::conjugate(upperArm * forearm) * hand * glm::conjugate(pose.rotations[side.hand]);
        const Vec3 axis = normalized(pose.positions[side.hand]);
        // For a pure twist this is the sine of its angle. It is the same for both signs of the
        // quaternion and fades out towards 180 degrees, where an angle would jump. A twist of 90
        // degrees gives 1, and the forearm takes 2 atan 0.4 of it, about 44 degrees.
        const float twistSine = 2 * change.w * glm::dot(Vec3(change.x, change.y, change.z), axis);
        forearm *= glm::normalize(Quat(1, axis * (0.4f * twistSine)));
        // Worked out again from the turned forearm, so that the hand still faces where it was
        // meant to.
        pose.rotations[side.hand] = glm::conjugate(upperArm * forearm) * hand;
    }

    void bendLeg(const Side& side) {
        const Limb& limb = limbs[side.legChain()];
        const HumanBone shin = nextBone(side.thigh);
        const Quat pelvis = pose.rotations[Hips];
        const Limb::Pose animated{pose.rotations[side.thigh], pose.rotations[shin]};
        // The goal comes from the stance and is seen from the solved pelvis, so the leg makes up
        // for whatever the torso did.
        const Vec3 end = glm::conjugate(pelvis) * (stance.goal(side.index) - thighAt(side));
        const Limb::Pose leg = blend(animated, limb.solve(animated, end), footGrip(side));
        pose.rotations[side.thigh] = leg.upper;
        pose.rotations[shin] = leg.lower;

        const Quat shinRotation = pelvis * leg.upper * leg.lower;
        const float moved = 1 - limb.nearness(limb.endOf(animated), end);
        const Quat foot =
            nlerp(shinRotation * pose.rotations[side.foot], naturalFoot(side, shinRotation, moved), footGrip(side));
        // The foot was worked out in character space, so the shin's rotation is divided out to
        // store it.
        pose.rotations[side.foot] = glm::conjugate(shinRotation) * weighted(foot, goals[side.footGoal]);
    }

    /// A foot lies flat while it is stood on and the ankle allows; otherwise it follows the shin, toes pointed.
    Quat naturalFoot(const Side& side, Quat shin, float moved) const {
        const Vec3 shinUp = shin * -normalized(pose.positions[side.foot]);
        // Near 1 when the shin lies level with the knee ahead of the foot.
        const float kneeling = glm::smoothstep(0.6f, 1.f, shinUp.z);
        // A foot that has moved fully points by about 23 degrees, and by about 70 when kneeling.
        const Quat pointed = glm::normalize(Quat(1, RIGHT * (moved * (0.2f + 0.5f * kneeling))));
        const float lift = (stance.goal(side.index).y - stance.goal(1 - side.index).y) / legLength;
        // Entirely flat up to 0.05 leg lengths above the other foot, provided that `shinUp.y` is
        // at least 0.45; either condition alone can bring it to 0.
        const float flat = (1 - glm::smoothstep(0.05f, 0.35f, lift)) * glm::smoothstep(0.15f, 0.45f, shinUp.y);
        return nlerp(shin * pointed * pose.rotations[side.foot], base.rotations[side.foot], flat);
    }

    // Belongs to the `BodySolver`, which has to outlive this.
    const Limbs& limbs;
    const IKGoals goals;
    HumanPose pose;        ///< The result, in the parents' spaces.
    const HumanPose base;  ///< The animated pose in the character's space.
    const float legLength;
    const Stance stance;
    Torso torso;
};

}  // namespace

BodySolver::BodySolver(const HumanPose& rest) {
    for (const Side& side : SIDES) {
        // Positions are relative to the parent bone, so those of the forearm and the hand are the
        // two bones of the arm; likewise for the leg.
        limbs[side.armChain()] = {Limb::Kind::Arm, side.outward, rest.positions[nextBone(side.arm)],
                                  rest.positions[side.hand]};
        limbs[side.legChain()] = {Limb::Kind::Leg, side.outward, rest.positions[nextBone(side.thigh)],
                                  rest.positions[side.foot]};
    }
}

HumanPose BodySolver::solve(const HumanPose& animated, const IKGoals& goals) const {
    // `run` answers a reference into the temporary `Solve`, so the pose has to be returned by
    // value.
    return Solve(limbs, animated, goals).run();
}

}  // namespace engine
