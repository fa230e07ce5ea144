/*
 * Checks easing curves as plain functions and tweens by running the clock. The fixture's tweens
 * write to its fields `x` and `y` or move `box`, and callbacks append to `events`. Tweens read
 * their start value when they begin, not when they are made, so tests advance by chosen times and
 * compare with values worked out by hand. Frames last 1/60 s, which matters wherever something
 * happens between two of them.
 */
#include "engine/tween/tween.h"

#include <numbers>

#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
protected:
    // Linear, so that values at a given time can be worked out directly. The tween writes to
    // `field` as it runs, and `box` is its target, with which it dies.
    Tween linear(float& field, float to, float seconds) {
        return tween::value(box, field, to, seconds).ease(Ease::Linear);
    }

    std::function<void()> noting(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Ref<Transform> box = createObject("Box")->transform();
    float x = 0, y = 0;
    std::vector<std::string> events;
};

TEST(Ease, CurvesHaveTheirKnownValuesAndNoJumps) {
    // Points that are easy to derive, such as OutSine at a third, sin(30°) = 0.5. An unset ease
    // acts as OutQuad: 1 - 0.5 * 0.5 = 0.75.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Unset, 0.5f, 0.75f},     {Ease::OutSine, 1.f / 3, 0.5f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InOutQuint, 0.25f, 0.0156f},
        {Ease::OutExpo, 0.1f, 0.5f},    {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBack, 0.58f, 1.1f},   {Ease::OutBounce, 6.f / 11, 0.75f}, {Ease::InFlash, 0.5f, 0.25f}};
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(eased(ease, t), value, 1e-3f) << formatText("{}", ease);

    for (int index = 0; index <= int(Ease::InOutFlash); ++index) {
        float largestStep = 0;
        // Begins and ends one step outside 0 to 1, so a jump at either end is caught as well.
        for (int i = -1; i <= 2000; ++i) {
            const float rise = eased(Ease(index), float(i + 1) / 2000) - eased(Ease(index), float(i) / 2000);
            largestStep = std::max(largestStep, std::abs(rise));
        }
        // Circular curves are vertical at one end: the last step of InCirc rises by sqrt(1 -
        // 0.9995 * 0.9995) = 0.032, just within the limit.
        EXPECT_LT(largestStep, 0.04f) << formatText("{}", Ease(index));
    }
}

/// The standard easing equations, written out on their own from the published forms; NaN for a curve they lack.
double standardEase(Ease ease, double x) {
    using std::cos, std::sin, std::sqrt, std::pow;
    constexpr double PI = std::numbers::pi, C1 = 1.70158, C2 = C1 * 1.525, C3 = C1 + 1, C4 = 2 * PI / 3,
                     C5 = 2 * PI / 4.5;
    // Four parabolas, one for each bounce. At x = 6/11 = 1.5 / D1 the square in the second is
    // zero, which leaves its lowest value, 0.75.
    const auto bounceOut = [](double x) {
        constexpr double N1 = 7.5625, D1 = 2.75;
        if (x < 1 / D1) return N1 * x * x;
        if (x < 2 / D1) return N1 * pow(x - 1.5 / D1, 2) + 0.75;
        if (x < 2.5 / D1) return N1 * pow(x - 2.25 / D1, 2) + 0.9375;
        return N1 * pow(x - 2.625 / D1, 2) + 0.984375;
    };
    const bool firstHalf = x < 0.5;
    switch (ease) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1 - cos(x * PI / 2);
        case Ease::OutSine: return sin(x * PI / 2);
        case Ease::InOutSine: return -(cos(PI * x) - 1) / 2;
        case Ease::InQuad: return x * x;
        case Ease::OutQuad: return 1 - (1 - x) * (1 - x);
        case Ease::InOutQuad: return firstHalf ? 2 * x * x : 1 - pow(-2 * x + 2, 2) / 2;
        case Ease::InCubic: return pow(x, 3);
        case Ease::OutCubic: return 1 - pow(1 - x, 3);
        case Ease::InOutCubic: return firstHalf ? 4 * pow(x, 3) : 1 - pow(-2 * x + 2, 3) / 2;
        case Ease::InQuart: return pow(x, 4);
        case Ease::OutQuart: return 1 - pow(1 - x, 4);
        case Ease::InOutQuart: return firstHalf ? 8 * pow(x, 4) : 1 - pow(-2 * x + 2, 4) / 2;
        case Ease::InQuint: return pow(x, 5);
        case Ease::OutQuint: return 1 - pow(1 - x, 5);
        case Ease::InOutQuint: return firstHalf ? 16 * pow(x, 5) : 1 - pow(-2 * x + 2, 5) / 2;
        // Gives 2^-10 and not 0 at x = 0, so comparisons have to keep away from the ends.
        case Ease::InExpo: return pow(2, 10 * x - 10);
        case Ease::OutExpo: return 1 - pow(2, -10 * x);
        case Ease::InOutExpo: return firstHalf ? pow(2, 20 * x - 10) / 2 : (2 - pow(2, -20 * x + 10)) / 2;
        case Ease::InCirc: return 1 - sqrt(1 - x * x);
        case Ease::OutCirc: return sqrt(1 - pow(x - 1, 2));
        case Ease::InOutCirc:
            return firstHalf ? (1 - sqrt(1 - pow(2 * x, 2))) / 2 : (sqrt(1 - pow(-2 * x + 2, 2)) + 1) / 2;
        case Ease::InElastic: return -pow(2, 10 * x - 10) * sin((x * 10 - 10.75) * C4);
        case Ease::OutElastic: return pow(2, -10 * x) * sin((x * 10 - 0.75) * C4) + 1;
        case Ease::InOutElastic:
            return firstHalf ? -(pow(2, 20 * x - 10) * sin((20 * x - 11.125) * C5)) / 2
                             : pow(2, -20 * x + 10) * sin((20 * x - 11.125) * C5) / 2 + 1;
        case Ease::InBack: return C3 * pow(x, 3) - C1 * x * x;
        case Ease::OutBack: return 1 + C3 * pow(x - 1, 3) + C1 * pow(x - 1, 2);
        case Ease::InOutBack:
            return firstHalf ? pow(2 * x, 2) * ((C2 + 1) * 2 * x - C2) / 2
                             : (pow(2 * x - 2, 2) * ((C2 + 1) * (x * 2 - 2) + C2) + 2) / 2;
        // An In curve is its Out curve turned by half a circle; InOutBounce joins both at half
        // size.
        case Ease::InBounce: return 1 - bounceOut(1 - x);
        case Ease::OutBounce: return bounceOut(x);
        case Ease::InOutBounce: return firstHalf ? (1 - bounceOut(1 - 2 * x)) / 2 : (1 + bounceOut(2 * x - 1)) / 2;
        // EXPECT_NEAR fails on NaN, so a curve without an equation here cannot pass unnoticed.
        default: return std::nan("");
    }
}

TEST(Ease, EveryCurveButTheFlashesFollowsTheStandardEquations) {
    // Relies on the enumerators from Linear up to Flash standing in one unbroken row.
    for (int index = int(Ease::Linear); index < int(Ease::Flash); ++index) {
        for (const float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f}) {
            EXPECT_NEAR(eased(Ease(index), t), standardEase(Ease(index), t), 1e-4)
                << formatText("{} at {}", Ease(index), t);
        }
    }
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndStandsStillWithTheClock) {
    tween::move(box, {10, 0, 0}, 1).onComplete(box, noting("done"));
    // Set after the tween was made but before it begins, so the way runs from 2 to 10. Halfway in
    // time the default ease is at 0.75: 2 + 8 * 0.75 = 8.
    box->setPosition({2, 0, 0});
    box->object().setActive(false);
    advance(0.5f);
    Time::setScale(0);
    advance(5);
    EXPECT_THAT(box->position(), IsNear({8, 0, 0}));
    Time::setScale(1);
    advance(0.5f);
    EXPECT_EQ(box->position(), Vec3(10, 0, 0));
    EXPECT_EQ(tween::liveCount(), 0);
    step(5);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(TweenTest, FromAppliesAtOnceAndTheLaterTweenWins) {
    x = 4;
    // A relative `from` puts x at 4 + 2 = 6 at once and leads back to 4; after a quarter it is
    // 5.5.
    linear(x, 2, 1).relative().from();
    EXPECT_EQ(x, 6);
    linear(y, -1, 1);
    // Both tweens write y in each frame, and the later one writes last: 10 + 10 * 0.25 = 12.5.
    linear(y, 20, 1).from(10);
    EXPECT_EQ(y, 10);
    advance(0.25f);
    EXPECT_NEAR(x, 5.5f, 1e-4f);
    EXPECT_NEAR(y, 12.5f, 1e-4f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessTheyAreOffsets) {
    const Quat start = euler(0, 10, 0);
    // From 10 to 330 degrees the short way is -40, so half of it ends at 350. Offsets keep whole
    // turns: half of 400 is 200, not 20. rotateBy turns about the world's axes, so its offset
    // stands left of `start`; rotateLocalBy turns about the box's own, so it stands right.
    const std::pair<std::function<Tween()>, Quat> halfWays[] = {
        {[&] { return tween::rotate(box, euler(0, 330, 0), 1); }, euler(0, 350, 0)},
        {[&] { return tween::rotateLocal(box, Vec3(0, 330, 0), 1); }, euler(0, 350, 0)},
        {[&] { return tween::rotate(box, Vec3(0, 0, 1000), 1).relative(); }, euler(0, 10, 500)},
        {[&] {
             return tween::rotateBy(box, {400, 0, 0}, 1);
         },
         euler(200, 0, 0) * start},
        {[&] {
             return tween::rotateLocalBy(box, {400, 0, 0}, 1);
         },
         start * euler(200, 0, 0)}};
    for (const auto& [turn, expected] : halfWays) {
        box->setRotation(start);
        const Tween turning = turn().ease(Ease::Linear);
        advance(0.5f);
        // Stopped halfway, or it would go on turning the box during the next case.
        turning.kill();
        step();
        EXPECT_LT(angleBetween(box->rotation(), expected), 0.1f);
    }
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetAndAStaleHandleTouchesNothing) {
    const Ref<Object> doomed = createObject("Doomed");
    const Tween moving = tween::move(doomed->transform(), UP, 1).onComplete(box, noting("moved"));
    tween::sequence().append(tween::scale(doomed->transform(), 2, 1)).call(doomed, noting("pulse")).loops(-1);
    // Its tween loses the target, but the callback belongs to `box`, so this sequence lives on and
    // is the one still counted.
    tween::sequence().append(tween::scale(doomed->transform(), 2, 1)).call(box, noting("goes on"));
    step();
    destroy(doomed);
    step();
    EXPECT_EQ(tween::liveCount(), 1);

    // New tweens may take over the place of the dead one; killing through the old handle must hit
    // none of them, so 10 + 1 remain.
    for (int i = 0; i < 10; ++i) linear(x, 1, 1).relative();
    moving.kill();
    EXPECT_EQ(tween::liveCount(), 11);
    advance(2);
    EXPECT_THAT(events, ElementsAre("goes on"));
}

TEST_F(TweenTest, SequenceNestsJoinsAndRestartsItsLoops) {
    const Sequence inner = tween::sequence().append(linear(x, 3, 0.5f)).call(box, noting("inner")).loops(2);
    tween::sequence()
        .append(linear(x, 1, 1))
        .interval(0.5f)
        .append(inner)
        .join(linear(y, 1, 0.5f))
        .loops(2)
        .onComplete(box, noting("done"));
    // The time to advance by, and the values then.
    const Vec3 moments[] = {{1.25f, 1, 0}, {0.5f, 2, 0.5f}, {0.5f, 2, 1}, {0.75f, 0.5f, 0}, {2, 3, 1}};
    // The time is compared with itself, so that a failure shows at which moment it happened.
    for (const Vec3& moment : moments) {
        advance(moment.x);
        EXPECT_THAT(Vec3(moment.x, x, y), IsNear(moment));
    }
    EXPECT_THAT(events, ElementsAre("inner", "inner", "inner", "inner", "done"));
}

TEST_F(TweenTest, SequenceStopsExactlyWhereItsCallbackPausesIt) {
    // A lead of 0.004 s ends inside a frame. What is left of that frame must not flow into y, and
    // the callback at the same moment has to wait as well.
    for (float lead : {0.f, 0.004f}) {
        x = y = 0;
        events.clear();
        const Sequence fade = tween::sequence();
        fade.append(linear(x, 1, lead)).call(box, [=] { fade.pause(); }).call(box, noting("next"));
        fade.append(linear(y, 60, 1));
        advance(1);
        EXPECT_EQ(Vec2(x, y), Vec2(1, 0));
        EXPECT_THAT(events, ElementsAre());
        fade.play();
        step();
        // One frame after play: 60 / 60 = 1, with nothing carried over from the pause.
        EXPECT_NEAR(y, 1, 1e-4f);
        EXPECT_THAT(events, ElementsAre("next"));
        fade.kill();
    }
}

TEST_F(TweenTest, CallbackMayResumeOrKillItsOwnSequence) {
    const Sequence steps = tween::sequence();
    // Pausing and resuming within one callback must not skip the next; killing drops both the
    // following callback and onComplete.
    steps.call(box, [=] { steps.pause(), steps.play(); }).call(box, noting("resumed"));
    steps.call(box, [=] { steps.kill(); }).call(box, noting("too far")).onComplete(box, noting("done"));
    step(3);
    EXPECT_THAT(events, ElementsAre("resumed"));
    EXPECT_FALSE(steps);
}

TEST_F(TweenTest, EaseOnASequenceWarpsItsTimelineAcrossAPause) {
    const Sequence eased = tween::sequence().ease(Ease::InQuad);
    eased.append(linear(x, 1, 0.25f)).call(box, [=] { eased.pause(); }).append(linear(x, 4, 0.75f));
    advance(0.25f);
    // The ease bends the time of the whole sequence: at 0.25 s it stands at 0.0625 s, a quarter of
    // the first tween.
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    advance(2);
    eased.play();
    advance(0.25f);
    // The pause came at timeline 0.25, which is 0.5 s of real time. A quarter second later it is
    // 0.75 * 0.75 = 0.5625, and x = 1 + 3 * (0.5625 - 0.25) / 0.75 = 2.25.
    EXPECT_NEAR(x, 4 * 0.75f * 0.75f, 1e-3f);
}

TEST_F(TweenTest, EndlessLoopOfNoLengthRunsOnceInEachOfItsUpdates) {
    int counts[4] = {};
    for (TweenUpdate moment : {TweenUpdate::Normal, TweenUpdate::Late, TweenUpdate::Fixed, TweenUpdate::Manual}) {
        // Without length the loop could turn forever inside one update, so it must yield after
        // each round: 60 frames, 50 fixed steps and one manual call.
        tween::sequence().call(box, [&, moment] { ++counts[int(moment)]; }).loops(Tween::FOREVER).updateOn(moment);
    }
    advance(1);
    tween::advanceManual(1);
    EXPECT_THAT(counts, ElementsAre(60, 60, 50, 1));
}

TEST_F(TweenTest, AnErrorIsLoggedOnceAndTheRestGoesOn) {
    expectError("Box [Transform]: broken");
    tween::between(box, 0, 1, 1, [](float) { throwError("broken"); });
    // The failing callback is logged, but the sequence goes on to its next part, so x still
    // reaches 1. The tween above stops at its first error instead of logging it every frame.
    tween::sequence().call(box, [] { throwError("broken"); }).append(linear(x, 1, 0.1f));
    advance(0.5f);
    EXPECT_EQ(timesLogged("broken"), 2);
    EXPECT_EQ(x, 1);
}

Routine doNoteAfter(Tween awaited, std::function<void()> note) {
    co_await awaited;
    note();
}

TEST_F(TweenTest, RoutineWaitsForATween) {
    box->start(doNoteAfter(linear(x, 1, 0.5f), noting("after")));
    // Still short of the tween's 0.5 s; the next advance passes it and resumes the routine.
    advance(0.45f);
    EXPECT_THAT(events, ElementsAre());
    advance(0.1f);
    EXPECT_THAT(events, ElementsAre("after"));
}

}  // namespace
}  // namespace engine
