/*
 * Checks when routines resume and what ends them. The fixture's routines run on one host and note
 * the text and frame number of each resumption in `seen`, so a single list shows both order and
 * timing. Frames count from 1 at the first step.
 */
#include "support/probe.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Routines : public SceneTest {
protected:
    Ref<Probe> host = spawn<Probe>("components: [Probe]");
    std::vector<std::string> seen;

    Routine doNoteAfter(Wait wait, std::string what, int times = 1) {
        for (int i = 0; i < times; ++i) {
            co_await wait;
            seen.push_back(formatText("{}@{}", what, Time::frame()));
        }
    }

    Routine doFail() {
        co_await nextFrame();
        throw Error("broken");
    }

    Routine doCatch(Routine nested) {
        try {
            co_await nested;
        } catch (const Error& error) {
            seen.emplace_back(error.what());
        }
    }

    Routine doDeactivateHost() {
        co_await nextFrame();
        host->object().setActive(false);
        host->object().setActive(true);
        // Reactivating the host does not revive its routines, so this wait does not end.
        co_await doNoteAfter(nextFrame(), "too late");
    }
};

// Its endless routine uses a member of the component, so resuming it after the component is gone
// would touch dead memory.
class Counter : public Component {
public:
    Routine doCount() {
        for (;; ++count) co_await nextFrame();
    }

private:
    int count = 0;
};
COMPONENT(Counter, Component);

TEST_F(Routines, ResumeAtTheirMomentsFirstInFirstOut) {
    host->start(doNoteAfter(endOfFrame(), "endA", 2));
    host->start(doNoteAfter(endOfFrame(), "endB", 2));
    host->start(doNoteAfter(seconds(0.05f), "timed"));
    host->start(doNoteAfter(seconds(-1), "untimed"));
    host->start(doNoteAfter(physicsStep(), "physics"));
    step(5);
    // A frame is 1/60 s, so 0.05 s is over in frame 3, and the first physics step falls in frame
    // 2. Physics and timed waits resume before the end of the frame; equal waits keep their
    // starting order.
    EXPECT_THAT(seen, ElementsAre("untimed@1", "endA@1", "endB@1", "physics@2", "endA@2", "endB@2", "timed@3"));
    EXPECT_EQ(routineCount(), 0);
}

TEST_F(Routines, AFrameWaitBegunInAnUpdateEndsInTheNextFrame) {
    // The wait begins during the update of frame 1 and must not end in that same frame.
    Probe::reactions["Object.update"] = [&](Probe&) { host->start(doNoteAfter(nextFrame(), "next")); };
    step(3);
    EXPECT_THAT(seen, ElementsAre("next@2"));
}

TEST_F(Routines, SurviveDisablingButNotStoppingOrDeactivation) {
    RoutineHandle stopped = host->start(doNoteAfter(nextFrame(), "stopped"));
    host->start(doNoteAfter(nextFrame(), "lives", 5));
    stopped.stop();
    host->setEnabled(false);
    step();
    host->start(doDeactivateHost());
    step(4);
    // In frame 2 the older routine notes first, then the host goes inactive and ends it after two
    // of its five rounds.
    EXPECT_THAT(seen, ElementsAre("lives@1", "lives@2"));

    host->object().setActive(false);
    EXPECT_FALSE(host->start(doNoteAfter(nextFrame(), "never")).isRunning());
    EXPECT_EQ(timesLogged("cannot start on an inactive object"), 1);
}

TEST_F(Routines, ErrorsReachTheAwaiterOrTheLog) {
    expectError("Object [Probe]: broken");
    // The first failure surfaces at the co_await inside doCatch; the second has no awaiter and
    // goes to the log with the host's path.
    host->start(doCatch(doFail()));
    host->start(doFail());
    step();
    EXPECT_THAT(seen, ElementsAre("broken"));
}

TEST_F(Routines, DoNotOutliveTheirComponentOnAnotherHost) {
    const auto counter = createObject("Counter")->add<Counter>();
    const RoutineHandle direct = host->start(counter->doCount());
    host->start(doCatch(counter->doCount()));
    // The host lives on, yet both routines need the counter: the direct one ends, and the awaited
    // one hands its awaiter an error.
    destroy(counter);
    step(2);
    EXPECT_FALSE(direct.isRunning());
    EXPECT_THAT(seen, ElementsAre(testing::HasSubstr("was destroyed")));
}

}  // namespace
}  // namespace engine
