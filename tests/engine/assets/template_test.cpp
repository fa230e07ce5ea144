/*
 * Writes small YAML files as content, builds object trees and data assets from them, and checks
 * fields, references, listeners and error texts. A loaded template is shared, instantiate() makes
 * a separate copy of it, and spawn() builds a tree from YAML that may inherit from such a file.
 * The last tests also go the other way: writeAsset() and writeTree() feed emitYaml(), whose text
 * is compared or loaded again.
 */
#include "engine/assets/tree_writer.h"
#include "support/probe.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Templates = SceneTest;

struct Recipe : DataAsset {
    int eggs = 0;
    Ref<Recipe> side;
    Ref<Probe> cook;
};
DATA_ASSET(Recipe, DataAsset, FIELDS(eggs, side, cook));

constexpr auto PAIR = R"(
components:
  - Probe:
      number: 1
      other: Kid
      steps: [{delay: 2, place: Kid}]
      rang: [{target: Kid, call: Probe.setOther, with: .}, {target: Kid, call: poke}]
      counted: {target: Kid, call: setNumber}
children:
  Kid: {components: [{Probe: {number: 2}}]}
)";

TEST_F(Templates, ACopySeesStampsAndPointsAtItsOwnParts) {
    writeContent("pair.yaml", PAIR);
    const auto source = load<Probe>("pair"), outsider = spawn<Probe>("components: [Probe]");
    EXPECT_EQ(source, load<Probe>("pair"));
    source->number = 9;
    // The outsider is no part of the template, so the copy must keep pointing at it, while
    // references to the template's own parts move to the copy's parts.
    source->other->other = outsider;
    source->rang.addUnowned([] { ADD_FAILURE() << "a code listener was copied"; });

    const auto copy = instantiate(source);
    const auto kid = copy->transform().child(0).get<Probe>();
    EXPECT_EQ(copy->name(), "pair(Clone)");
    EXPECT_EQ(copy->numberAtCreation, 9);
    EXPECT_EQ(source->numberAtCreation, 0);
    EXPECT_EQ(copy->other, kid);
    EXPECT_EQ(copy->steps[0].place, &kid->transform());
    EXPECT_EQ(kid->other, outsider);

    // Kid's other is the outsider up to here, so the check above has to come first. The listeners
    // run in file order: setOther points Kid at the copy, then poke makes the last journal entry.
    copy->rang();
    copy->counted(5);
    EXPECT_EQ(copy->rang.wiredCount(), 2);
    EXPECT_EQ(Probe::journal.back(), "Kid.poke");
    EXPECT_EQ(kid->other, copy);
    EXPECT_EQ(kid->number, 5);
    EXPECT_EQ(source->other->number, 2);

    copy->object().setActive(false);
    EXPECT_FALSE(instantiate(copy)->object().activeSelf());
}

TEST_F(Templates, InheritFromTheFileAndOverrideByPath) {
    writeContent("pair.yaml", PAIR);
    // This edit reaches the loaded template and not the file. The 1 expected below shows that base
    // takes the file's values.
    load<Probe>("pair")->number = 9;
    const auto probe = spawn<Probe>(R"(
base: pair
components: [{LoudProbe: {replaces: Probe, mood: Wild, maybe: []}}]
children:
  Twin: {template: pair, components: [{+Probe: {other: /Twin@Probe#2}}]}
  Twin/Kid: {active: false, components: [{Probe: 4}]}
  Spare: {template: pair, components: [{Probe: {remove: true}}], children: {Kid: {remove: true}}}
)");
    EXPECT_TRUE(probe.as<LoudProbe>());
    EXPECT_EQ(probe->number, 1);
    EXPECT_EQ(probe->mood, Probe::Mood::Wild);
    EXPECT_TRUE(probe->maybe && !probe->other->maybe);
    // Twin has its inherited Probe, then the one added by +Probe. The first still points at
    // Twin/Kid, whose number the bare 4 overrides; the second names itself through #2, which
    // counts from one.
    const auto twins = at("Twin")->getAll<Probe>();
    EXPECT_EQ(twins[0]->other->number, 4);
    EXPECT_EQ(twins[1]->other, twins[1]);
    EXPECT_TRUE(at("Spare")->components().empty() && at<Transform>("Spare")->childCount() == 0);
}

TEST_F(Templates, FaultsNameFileLineAndWhatWasExpectedAndLeaveNothing) {
    writeContent("loop.yaml", "children: {Again: {template: faulty}}");
    // Each pair holds the faulty text and a part of the message it must cause. The entry that
    // starts with a zero byte passes its length, 11, because a plain literal would end at that
    // byte.
    const std::pair<std::string, const char*> cases[] = {
        {"components: [Nonsense]", "name of a component"},
        {"components: [{Probe: {numbr: 1}}]", "no field \"numbr\"; expected one of number"},
        {"components: [{Probe: {number: 1.5}}]", "expected a whole number"},
        {"components: [{Probe: {mood: Sad}}]", "one of Calm, Wild"},
        {"components: [{Probe: {color: reddish}}]", "a colour"},
        {"components: [{Probe: {mask: [Lava]}}]", "a layer"},
        {"components: [{Probe: {other: Nobody}}]", "path of an object or of a template"},
        {"components: [{Probe: {rang: {call: setNumber}}}]", "no action \"setNumber\""},
        {"position: [1, 2]", "3 numbers"},
        {"postion: 1", "unknown key"},
        {"children: {No/Such: {}}", "no object \"No/Such\""},
        {"base: nowhere", "path of a template"},
        {"base: faulty", "contains itself"},
        {"tag: again", "used twice"},
        {"name: ]", ""},
        // What quotes the file shows its control bytes escaped.
        {R"("tag\e[2J": 1)", R"(unknown key "tag\x1b[2J")"},
        {"name: \"\\\x1b\"", R"(unknown escape character: \x1b)"},
        // The reader would take it for the end of the file.
        {std::string("\0postion: 1", 11), R"(expected text, found "\x00")"},
    };
    for (const auto& [line, complaint] : cases) {
        restart();
        writeContent("faulty.yaml", "tag: x\n" + line);
        EXPECT_THAT([] { require<Object>("faulty"); },
                    testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("faulty.yaml:2: "), HasSubstr(complaint))))
            << line;
        EXPECT_EQ(objectCount(), 0);
    }
}

TEST_F(Templates, InOtherFilesLoadOnFirstUse) {
    writeContent("broken.yaml", "components: [Nonsense]");
    const auto probe = spawn<Probe>("components: [{Probe: {other: broken}}]");
    EXPECT_TRUE(probe->other);
    // The broken file goes unnoticed until the reference is followed, so the reference tests as
    // set and the error comes from this arrow.
    EXPECT_THROW(probe->other->poke(), Error);
}

TEST_F(Templates, PathsCannotLeaveTheContentFolders) {
    writeContent("inside/a.yaml", "{}");
    writeContent("secret.yaml", "{}");
    config.contentFolders = {scratchFolder() / "inside"};
    restart();
    EXPECT_TRUE(load<Object>("a"));
    EXPECT_FALSE(load<Object>("../secret"));
    EXPECT_FALSE(load<Object>(scratchFolder() / "secret"));
    EXPECT_TRUE(listResources("..").empty());
}

TEST_F(Templates, DataAssetsAreSharedAndLoadInOrder) {
    writeContent("pair.yaml", PAIR);
    writeContent("recipes/b.yaml", "{asset: Recipe, eggs: 2, side: recipes/a, cook: pair}");
    writeContent("recipes/a.yaml", "{asset: Recipe, eggs: 1, side: {eggs: 3, side: recipes/b}}");
    writeContent("recipes/more/c.yaml", "{asset: Recipe}");
    const ResourceLoad pending("recipes/b");
    EXPECT_FALSE(pending.isDone());
    step();
    EXPECT_TRUE(pending.isDone());

    const auto b = pending.get<Recipe>();
    // The result has a before b, in path order, and passes over both c in the subfolder and the
    // recipe written inside a.
    EXPECT_THAT(loadAll<Recipe>("recipes"), ElementsAre(b->side, b));
    EXPECT_EQ(b->side->side->side, b);
    EXPECT_EQ(b->cook, load<Probe>("pair"));
    // The inner recipe has no file and is written in place, whereas b is written as its path,
    // which also ends the ring of a, inner recipe and b.
    EXPECT_EQ(emitYaml(writeAsset(*b->side)),
              "asset: Recipe\neggs: 1\nside:\n  asset: Recipe\n  eggs: 3\n  side: recipes/b\n");
}

TEST_F(Templates, AWrittenTreeLoadsTheSame) {
    writeContent("pair.yaml", PAIR);
    const auto root = spawn(R"(
base: pair
rotation: [10, 20, 30]
components: [{Probe: {color: "#10203040", curve: [[0, 0], [2, 1]], mask: [Water, 1], enabled: false}}]
children: [{name: Kid, layer: UI, components: [Probe, {Probe: {other: pair}}]}]
)");
    // The children list adds a second Kid beside the inherited one, hence Kid#2, and index 1 is
    // its second Probe. The writer has to find a path for this link made in code.
    root->get<Probe>()->other = at("Kid#2")->getAll<Probe>()[1];
    const std::string yaml = emitYaml(writeTree(*root));

    const auto again = spawn<Probe>(yaml);
    EXPECT_EQ(emitYaml(writeTree(again->object())), yaml);
    EXPECT_EQ(again->other, at("Kid#2")->getAll<Probe>()[1]);
    EXPECT_EQ(again->other->other, load<Probe>("pair"));
    EXPECT_FLOAT_EQ(again->curve.evaluate(0.5f), 0.25f);
    // Water sets bit 4 and the plain 1 sets bit 1, giving 10010.
    EXPECT_EQ(again->mask.bits, 0b10010);
    EXPECT_FALSE(again->enabled());
    again->counted(6);
    EXPECT_EQ(at<Probe>("Kid")->number, 6);
}

}  // namespace
}  // namespace engine
