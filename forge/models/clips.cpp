/*
 * Builds a model that holds the skeleton and its animation clips, with every pose computed from
 * formulas. A stance function maps a clip's time, 0 to 1, to hips, torso, head and two sides;
 * makeClips samples it 30 times a second and has solve turn each stance into a frame. The looping
 * motions use sines that complete whole turns, so their last pose matches their first. The fall
 * and the rise blend between key stances instead, and share the lying pose so that one can follow
 * the other.
 */
#include "forge/models/clips.h"

#include "forge/models/skeleton.h"
#include "forge/models/stance.h"

namespace forge {

namespace {

constexpr float FRAMES_PER_SECOND = 30;
constexpr Vec3 ELBOW_OUT{1, -0.5f, -0.5f};

// Each clip gives the stance at a time from 0 to 1.

float sway(float turns) {
    return std::sin(2 * PI * turns);
}

/// From 0 up to 1 and back in one turn.
float pulse(float turns) {
    return 0.5f - 0.5f * std::cos(2 * PI * turns);
}

Stance idle(float t) {
    Stance stance{.chest = {-1.5f * pulse(t), 0, -sway(t)}, .head = {pulse(t), 2 * sway(t), 1.5f * sway(t)}};
    stance.hips += Vec3(0.02f * sway(t), -0.015f * pulse(t), 0);
    // The right hand is moved first and then copied to the left, so both sides hold the same
    // values.
    stance.left.hand = stance.right.hand += Vec3(0.03f, 0.03f, 0.02f) * pulse(t);
    return stance;
}

/// Strides on the spot.
Stance stride(float t, float length, float lift, const Side& base, Vec3 swing) {
    Stance stance{.pelvis = {0, -7 * sway(t), 0}, .chest = {3, 14 * sway(t), 0}, .head = {-2, -7 * sway(t), 0}};
    for (float sign : {-1.f, 1.f}) {
        // The sign puts the two sides half a turn apart, and the lift leads the stride. For sign 1
        // the foot is rearmost at t = 0.75, leaves the ground at 0.7, lands at 0.2 and is foremost
        // at 0.25, so it is in the air while it swings forward.
        float forward = sign * sway(t), air = std::max(sign * sway(t + 0.3f), 0.f);
        Side& side = stance.side(sign) = base;
        side.foot += Vec3(-0.06f, lift * air * air + 0.14f * ramp(0, -1, forward), length * forward);
        side.toes = 30 * ramp(0, -1, forward) - 12 * ramp(0.3f, 1, forward);
        side.hand -= swing * forward;
    }
    return stance;
}

Stance walk(float t) {
    Stance stance = stride(t, 0.68f, 0.3f, {.hand = {0.95f, 2.45f, 0.18f}}, {0, 0.06f, 0.55f});
    // The feet are furthest apart at t = 0.25 and 0.75, where the hips sink by 0.13; as the feet
    // pass each other they sink by just 0.02.
    stance.hips.y -= 0.02f + 0.11f * pulse(2 * t);
    return stance;
}

Stance run(float t) {
    Stance stance =
        stride(t, 1.05f, 0.85f, {.hand = {0.88f, 3.0f, 0.45f}, .foot = {0.36f, 0.36f, -0.15f}}, {0.1f, 0.25f, 0.6f});
    // Unlike in the walk, the body is highest when the legs are widest: the hips are 0.2 down at t
    // = 0 and back up at 0.25, where both feet gain another 0.3.
    float flight = 0.2f * pulse(2 * t);
    stance.hips.y += flight - 0.2f;
    stance.left.foot.y += 1.5f * flight;
    stance.right.foot.y += 1.5f * flight;
    stance.pelvis.x = 10;
    stance.head.x = -10;
    return stance;
}

Stance cheer(float t) {
    // The first half of the clip is the jump and the second the crouch, as max holds the other at
    // zero. stretch equals (1 + sway(t)) / 2, so the arms peak with the jump. The hips go from
    // 3.12 at t = 0.25 to 2.27 at 0.75.
    float jump = std::max(sway(t), 0.f), crouch = std::max(-sway(t), 0.f), stretch = pulse(t + 0.25f);
    Side side{lerp(Vec3(1.5f, 4.6f, 0.35f), Vec3(1.6f, 5.35f, 0.15f), stretch),
              ELBOW_OUT,
              {0.42f + 0.15f * jump, 0.36f + 0.7f * jump, -0.15f * jump},
              35 * jump};
    return {{0, 2.57f + 0.55f * jump - 0.3f * crouch, -0.1f * crouch},
            {8 * crouch, 0, 0},
            {-8 * stretch, 0, 0},
            {-8 * stretch, 0, 0},
            side,
            side};
}

Stance dance(float t) {
    float beat = sway(t);
    Stance stance{{0.3f * beat, 2.3f + 0.16f * pulse(2 * t), 0},
                  {0, 12 * beat, 9 * beat},
                  {0, -18 * beat, -16 * beat},
                  {5 * sway(2 * t), 6 * beat, 12 * beat}};
    for (float sign : {-1.f, 1.f}) {
        // The sides take turns: at beat 1 the side with sign 1 has up = 0 and the other has up =
        // 1. pulse(up) is zero at both ends, so it bows the hand's path outwards without moving
        // its end points.
        float up = 0.5f - 0.5f * sign * beat;
        Vec3 hand = lerp(Vec3(1.05f, 3.05f, 0.55f), Vec3(1.55f, 5.2f, 0.3f), up) + Vec3(0.3f, 0, 0.3f) * pulse(up);
        stance.side(sign) = {hand, ELBOW_OUT, {0.62f, 0.36f + 0.12f * up * up, 0}, 18 * up * up};
    }
    return stance;
}

/// On a seat 1.2 high, under the model's origin.
Stance sit(float t) {
    Stance stance = idle(t);
    stance.hips = {0, 1.66f, -0.05f};
    // Chest and head keep idle's motion, but hips and sides get fixed values so that they stay put
    // on the seat.
    stance.left = stance.right = {{0.55f, 2.85f, 0.62f}, {1, 0, -0.6f}, {0.4f, 0.36f, 1.05f}};
    return stance;
}

Stance talk(float t) {
    Stance stance = idle(t);
    // Rates may differ but must be whole numbers, or the pose would jump where the clip repeats.
    stance.head = {4 * sway(4 * t), 7 * sway(t), 4 * sway(2 * t)};
    stance.chest.y = 6 * sway(t);
    stance.right.hand = {1.15f + 0.25f * sway(2 * t), 3.25f + 0.18f * sway(3 * t), 0.8f};
    stance.right.elbow = {0.2f, -1, -0.5f};
    stance.left = {{0.8f, 2.85f, 0.12f}, {1, 0, -0.5f}};
    return stance;
}

Stance wave(float t) {
    Stance stance = idle(t);
    stance.chest.z = 5;
    stance.head.z = 5 + 2 * sway(2 * t);
    // y moves against x, so the hand dips as it swings out and follows an arc.
    stance.right = {{1.65f + 0.3f * sway(2 * t), 4.85f - 0.12f * sway(2 * t), 0.35f}, {0.6f, -1, -0.4f}};
    return stance;
}

Stance sad(float t) {
    Side side{{0.78f, 2.36f, 0.5f}};
    return {{0, 2.53f, -0.05f}, {}, {16 + 4 * pulse(t), 0, 0}, {16, 14 * sway(t), 0}, side, side};
}

/// Eases through stances at their times.
Stance through(std::initializer_list<std::pair<float, Stance>> keys, float t) {
    // The search starts at the second key and falls back to the last, so there is a key before
    // `to`. It needs two or more keys with rising times. In fall, t = 0.4 lies between 0.28 and
    // 0.55 and gives a share of 0.44.
    auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](auto&key) { return t <= key.first; }), from = to - 1;
    float share = inverseLerp(from->first, to->first, t);
    return mix(from->second, to->second, lerp(share, ramp(0, 1, share), 0.6f));
}

Stance evenly(Vec3 hips, float pelvis, float chest, float head, const Side& side) {
    return {hips, RIGHT * pelvis, RIGHT * chest, RIGHT * head, side, side};
}

Stance lying() {
    return evenly({0, 0.45f, -1}, -88, 4, 24, {{1.9f, 3.1f, -0.15f}, {0.2f, -0.3f, -1}, {0.6f, 0.3f, 1.15f}, -70});
}

Stance fall(float t) {
    Stance teeter = evenly({0, 2.45f, -0.35f}, -18, -12, -8, {{1.8f, 4.6f, 0.6f}, ELBOW_OUT});
    teeter.right.foot = {0.45f, 0.9f, 1.1f};
    teeter.right.toes = -30;
    Stance bump = evenly({0, 0.55f, -0.95f}, -58, 18, 14, {{1.5f, 4.2f, 1}, ELBOW_OUT, {0.55f, 1.2f, 0.9f}, -60});
    Stance rock = lying();
    // Only the feet differ from lying, so the last stretch of the fall just lowers the legs.
    rock.left.foot = rock.right.foot = {0.6f, 1.5f, 0.7f};
    return through({{0, {}}, {0.28f, teeter}, {0.55f, bump}, {0.75f, rock}, {1, lying()}}, t);
}

Stance getUp(float t) {
    Stance seated = evenly({0, 0.5f, -1}, -25, 25, 5, {{1, 2.6f, -0.4f}, {0.4f, 0, -1}, {0.5f, 0.36f, 0.3f}});
    Stance squat = evenly({0, 1.2f, -0.6f}, 25, 22, -25, {{0.8f, 3.4f, 1.2f}, ELBOW_OUT, {0.5f, 0.36f, 0}});
    return through({{0, lying()}, {0.32f, seated}, {0.64f, squat}, {1, {}}}, t);
}

struct Motion {
    const char* name;
    float seconds;
    Stance (*stanceAt)(float);
};

constexpr Motion MOTIONS[]{{"idle", 3, idle},      {"walk", 1, walk},    {"run", 0.6f, run},     {"cheer", 0.8f, cheer},
                           {"dance", 1.2f, dance}, {"sit", 3, sit},      {"talk", 3, talk},      {"wave", 1.2f, wave},
                           {"sad", 3, sad},        {"fall", 1.1f, fall}, {"get_up", 1.5f, getUp}};

}  // namespace

Model makeClips() {
    Model model{.bones = skeleton()};
    for (const Motion& motion : MOTIONS) {
        Clip& clip = model.clips.emplace_back(Clip{motion.name, motion.seconds});
        int last = roundToInt(motion.seconds * FRAMES_PER_SECOND);
        // Counting up to and including last makes t reach exactly 1: 0.6 seconds give 18 steps and
        // 19 frames. A clip must last for at least one step, since last is the divisor.
        for (int i = 0; i <= last; ++i) clip.frames.push_back(solve(motion.stanceAt(float(i) / last)));
    }
    return model;
}

}  // namespace forge
