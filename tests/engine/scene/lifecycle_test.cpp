/*
 * Checks the order in which components get their hooks, and how objects, scenes and listeners come
 * and go. Probes write each hook to a shared journal as `name.hook`, and a test can hang a
 * reaction on such an entry to interfere from inside the hook. takeJournal() empties the journal
 * between stages, while reading `journal` leaves it as it is.
 */
#include "support/probe.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifecycle = SceneTest;

constexpr auto FAMILY = "children: {A: {components: [Probe], children: {B: {components: [Probe]}}}}";

TEST_F(Lifecycle, HooksRunParentsFirstOnceTheWholeTreeIsActive) {
    Probe::reactions["A.create"] = [](Probe& a) { EXPECT_TRUE(a.transform().child(0).object().activeInHierarchy()); };
    spawn(FAMILY);
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("A.create", "A.enable", "B.create", "B.enable"));
    step();
    // Start waits for the first frame and runs for the whole tree before any update. Going
    // inactive and back later repeats neither create nor start.
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("A.start", "B.start", "A.update", "B.update"));

    at("A")->setActive(false);
    step();
    at("A")->setActive(true);
    step();
    EXPECT_THAT(Probe::journal, ElementsAre("A.disable", "B.disable", "A.enable", "B.enable", "A.update", "B.update"));
}

TEST_F(Lifecycle, HooksMayUndoTheChangeThatCausedThem) {
    Probe::reactions["A.create"] = [](Probe& a) { a.object().setActive(false); };
    spawn(FAMILY);
    step();
    // A switched itself off in create, so its own enable and all of B's hooks are held back until
    // A is activated again.
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("A.create"));

    Probe::reactions["A.enable"] = [](Probe& a) { a.setEnabled(false); };
    Probe::reactions["B.update"] = [&](Probe&) { destroyNow(at("A")); };
    at("A")->setActive(true);
    step(2);
    // A is not created twice and, disabled by its own reaction, gets no start. B still runs, since
    // disabling a component does not deactivate its object; B's update then destroys both, and A
    // has no second disable to report.
    EXPECT_THAT(Probe::journal, ElementsAre("A.enable", "A.disable", "B.create", "B.enable", "B.start", "B.update",
                                            "B.disable", "A.destroy", "B.destroy"));
}

TEST_F(Lifecycle, ASetUpStepRunsBeforeTheHooks) {
    // The function runs before create, so create already sees 7, and enable does not run at all.
    const auto probe = createObject("A")->add<Probe>([](Probe& added) {
        added.setEnabled(false);
        added.number = 7;
    });
    EXPECT_EQ(probe->numberAtCreation, 7);
    EXPECT_THAT(Probe::journal, ElementsAre("A.create"));
}

TEST_F(Lifecycle, DestroyedThingsLastTheFrameAndThenTestAsUnset) {
    const auto a = spawn<Probe>(FAMILY);
    const auto b = at<Probe>("A/B");
    Probe::reactions["B.destroy"] = [&](Probe&) { EXPECT_EQ(a->name(), "A"); };
    destroy(a->object());
    // Destroying again, destroying a child of something doomed, or passing null changes nothing:
    // B's hook runs once.
    destroy(a->object());
    destroy(b);
    destroy(nullptr);
    EXPECT_TRUE(a && b);
    step();
    EXPECT_FALSE(a || b);
    EXPECT_EQ(std::ranges::count(Probe::journal, "B.destroy"), 1);
    EXPECT_THROW(a->poke(), Error);
    // What remains is the unnamed root that spawn put around A.
    EXPECT_EQ(objectCount(), 1);
}

TEST_F(Lifecycle, AnErrorInAHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    expectError("Object/A [Probe]: A reference to Probe is unset");
    expectError("Index 0 is out of range");
    // `other` was not set and `steps` is empty, so both updates throw in each frame; B's is still
    // reached after A's error.
    Probe::reactions["A.update"] = [](Probe& a) { a.other->poke(); };
    Probe::reactions["B.update"] = [](Probe& b) { b.steps[0].delay = 1; };
    spawn(FAMILY);
    step(2);
    EXPECT_EQ(std::ranges::count(Probe::journal, "B.update"), 2);
}

TEST_F(Lifecycle, AtTimeScaleZeroOnlyFramesGoOn) {
    const auto probe = spawn<Probe>("{name: A, components: [LoudProbe]}");
    step();
    probe->callAfter(0.05f, [&] { probe->poke(); });
    Time::setScale(0);
    const float before = Time::now();
    Probe::journal.clear();
    // With time stopped, the frame runs update and late but no fixed steps, and the pending call
    // does not come due.
    run->frame(0.09f);
    EXPECT_THAT(Probe::takeJournal(), ElementsAre("A.update", "A.late"));
    EXPECT_EQ(Time::now(), before);

    Time::setScale(1);
    // A minute in one frame brings only five fixed steps, so long frames are cut short rather than
    // caught up.
    run->frame(60);
    run->setPaused(true);
    EXPECT_THAT(Probe::journal, ElementsAre("A.fixed", "A.fixed", "A.fixed", "A.fixed", "A.fixed", "A.update", "A.poke",
                                            "A.late", "A.pause"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    spawn("children: {A: {position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}, B: {position: [1, 0, 0]}}");
    const auto a = at<Transform>("A"), b = at<Transform>("B");
    b->setParent(a);
    EXPECT_THAT(b->position(), IsNear({1, 0, 0}));
    // B lies (0, -2, -3) from A. Undoing A's quarter turn makes that (3, -2, 0), and its scale of
    // 2 halves it.
    EXPECT_THAT(b->localPosition(), IsNear({1.5f, -1, 0}));
    EXPECT_THAT(b->worldScale(), IsNear(Vec3(1)));
    a->translate(UP);
    EXPECT_THAT(b->position(), IsNear({1, 1, 0}));
    EXPECT_THROW(a->setParent(b), Error);
}

TEST_F(Lifecycle, ASceneReplacesAllButWhatIsKeptAndAFaultyOneNothing) {
    writeContent("scenes/Next.yaml", "children: {C: {components: [{Probe: {other: /D}}]}, D: {components: [Probe]}}");
    writeContent("scenes/Broken.yaml", "children: {E: {components: [Nonsense]}}");
    const auto kept = createObject("Kept"), old = createObject("Old");
    keepAcrossLoads(*kept);

    expectError("scenes/Broken.yaml:1");
    loadScene("Broken");
    step();
    // The faulty scene is reported before anything is removed, so the old one stays.
    EXPECT_TRUE(old);

    SceneLoad load = loadSceneAsync("Next");
    load.allowActivation(false);
    step(3);
    // Progress stops at 0.9 while activation is held back, and no hook has run yet.
    EXPECT_EQ(load.progress(), 0.9f);
    EXPECT_THAT(Probe::journal, IsEmpty());
    load.allowActivation(true);
    step();
    EXPECT_TRUE(load.isDone() && kept && !old);
    EXPECT_EQ(findComponent<Probe>()->other->object().path(), "D");

    loadSceneNow("Next", SceneMode::Additive);
    // Kept, and C and D twice over.
    EXPECT_EQ(sceneRoots().count(), 5);
}

TEST_F(Lifecycle, ListenersAreASnapshotAndGoWithTheirOwner) {
    const auto a = spawn<Probe>(FAMILY), b = at<Probe>("A/B");
    std::string calls;
    a->counted.add(a, [&](int) {
        calls += "a";
        // The call under way works on the listeners it began with: B's setNumber still runs, but
        // the `n` listener added here waits for the next call. Destroying B then removes both of
        // B's listeners, so the last call adds nothing.
        a->counted.remove(a);
        a->counted.add(b, [&](int) { calls += "n"; });
    });
    a->counted.add(b.pointer(), &Probe::setNumber);
    a->counted(3);
    EXPECT_EQ(b->number, 3);
    a->counted(4);
    destroyNow(b);
    a->counted(5);
    EXPECT_EQ(calls, "an");
}

}  // namespace
}  // namespace engine
