/*
 * Pins down how TransformUtils searches object trees, measures boxes, walks paths and smooths
 * motion. Most searches run on TREE, which mixes disabled components, inactive objects and nested
 * tags, and their results are compared as joined names. The TransformGeometry tests work on bare
 * numbers and so need no scene.
 */
#include "game/util/transform_utils.h"

#include "game/util/authoring_markers.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TransformUtilsTest = SceneTest;

// Joins the names in the order found, so that one string checks order, count and repeats together:
// two components on C appear as CC.
template <class T>
std::string namesOf(const List<Ref<T>>& components) {
    std::string names;
    for (const Ref<T>& component : components) names += component->name();
    return names;
}

constexpr char TREE[] = R"(
components: [{EmptyComponent: {enabled: false}}]
children:
  A:
    active: false
    components: [{EmptyComponent: {}}]
  B:
    children:
      C: {tag: Prop, components: [{EmptyComponent: {}}]}
  D: {tag: Prop, components: [{EmptyComponent: {}}]}
)";

// A number limits the depth below the start, which itself is depth 0, and a final true lets in
// what is switched off. A limit of 1 therefore stops short of C, at depth 2.
TEST_F(TransformUtilsTest, SearchesGoDepthFirstAndSkipWhatIsSwitchedOff) {
    const auto root = spawn(TREE);
    root->setName("R");
    at("B/C")->add<EmptyComponent>();

    EXPECT_EQ(find<EmptyComponent>(root)->name(), "C");
    EXPECT_EQ(find<EmptyComponent>(root, 1)->name(), "D");
    EXPECT_FALSE(find<EmptyComponent>(root, 0));
    EXPECT_FALSE(find<EmptyComponent>(root, -1));
    EXPECT_EQ(find<EmptyComponent>(root, 0, true)->name(), "R");
    EXPECT_EQ(find<EmptyComponent>(root, "A")->name(), "A");
    EXPECT_EQ(namesOf(findAll<EmptyComponent>(root)), "CCD");
    EXPECT_EQ(namesOf(findAll<EmptyComponent>(root, 1, true)), "RAD");
    EXPECT_EQ(namesOf(findAll<Transform>(root)), "RBCD");

    root->add<EmptyComponent>();
    // The root's first EmptyComponent is still the disabled one, so find() passes the root by,
    // while findAll() takes the enabled second.
    EXPECT_FALSE(find<EmptyComponent>(root, 0)) << "only an object's first is considered";
    EXPECT_EQ(namesOf(findAll<EmptyComponent>(root, 0)), "R");
}

TEST_F(TransformUtilsTest, OnlySearchesByNameOrTagAndUpwardsHaveNoLimit) {
    const auto root = spawn(TREE);
    Ref<Object> leaf = root;
    for (int depth = 1; depth <= 6; ++depth) leaf = createObject(std::to_string(depth), leaf->transform());
    leaf->tag = "Prop";

    List<Ref<Transform>> found;
    TransformUtils::findAllByName(root, found, "6");
    TransformUtils::findAllByTag(root, found, "Prop");
    TransformUtils::findAllByTag(root, found, "Prop", 1);
    // The name search gives 6, the tag search without a limit CD6, and the one limited to depth 1
    // gives D.
    EXPECT_EQ(namesOf(found), "6CD6D");
    EXPECT_TRUE(find<Transform>(root, "5"));
    // By default find() goes five levels down, so 6 is out of its reach.
    EXPECT_FALSE(find<Transform>(root, "6"));
    EXPECT_EQ(findParent<EmptyComponent>(leaf), root->get<EmptyComponent>());
    EXPECT_EQ(findParent<EmptyComponent>(at("A"))->name(), "A");
    EXPECT_FALSE(findParent<EmptyComponent>(root, false));

    destroyNow(leaf);
    EXPECT_FALSE(find<Transform>(leaf));
    EXPECT_FALSE(findParent<Transform>(leaf));
    EXPECT_THROW(findAll<Transform>(leaf), Error);
}

TEST_F(TransformUtilsTest, SceneSearchesCountTheRootsAsDepthOneAndTakeOneMatchARoot) {
    spawn(TREE);
    spawn(TREE);
    EXPECT_FALSE(TransformUtils::findInScene<EmptyComponent>(1));
    EXPECT_TRUE(TransformUtils::findInScene<EmptyComponent>(1, true));
    EXPECT_EQ(TransformUtils::findInScene<EmptyComponent>(2)->name(), "D");
    List<Ref<EmptyComponent>> found;
    // Depth 3 reaches both components on C and the one on D, yet each root yields just its first
    // match.
    TransformUtils::findAllInScene(found, 3);
    EXPECT_EQ(namesOf(found), "CC");
}

TEST_F(TransformUtilsTest, BoundsTakeInSwitchedOffRenderersButNotInactiveObjects) {
    const Bounds box = TransformUtils::getMaxBounds(spawn(R"(
position: [1, 0, 0]
children:
  Off: {position: [3, 0, 0], components: [{MeshRenderer: {mesh: primitives/cube, enabled: false}}]}
  Inactive: {position: [9, 9, 9], active: false, components: [{MeshRenderer: {mesh: primitives/cube}}]}
)"));
    // The lowest x is the parent's own position, since the cube at 1 + 3 = 4 reaches only from 3.5
    // to 4.5.
    EXPECT_THAT(box.min(), IsNear({1, -0.5f, -0.5f}));
    EXPECT_THAT(box.max(), IsNear({4.5f, 0.5f, 0.5f}));
}

TEST_F(TransformUtilsTest, TheBuilderTellsWorldFromLocal) {
    const auto root = spawn("{position: [10, 10, 10], scale: 2, children: {A: {}}}");
    const auto child = at<Transform>("A");
    // The local y of 1 + 1 = 2 is doubled by the parent's scale, so the child stays 4 above the
    // parent when that drops to 0. The z is moved in world terms, to 10 + 2 = 12.
    TransformUtils::set(child).x(4).localY(1).addLocalY(1).addZ(2).localScaleY(3).rotY(90);
    setPositionY(root, 0);
    EXPECT_THAT(child->position(), IsNear({4, 4, 12}));
    EXPECT_THAT(child->localScale(), IsNear({1, 3, 1}));
    EXPECT_THAT(child->forward(), IsNear(RIGHT));
}

// With steps of 3, the corner at (2, 0) uses up 2 and the remaining 1 leads to (2, 1). A line of
// 10 stops at 9, but a path shorter than one step still yields its end.
TEST(TransformGeometry, StepsCarryAcrossCorners) {
    const struct {
        List<Vec2> path, steps;
    } cases[] = {
        {{{1, 1}}, {{1, 1}}},
        {{{0, 0}, {10, 0}}, {{0, 0}, {3, 0}, {6, 0}, {9, 0}}},
        {{{0, 0}, {2, 0}, {2, 7}}, {{0, 0}, {2, 1}, {2, 4}, {2, 7}}},
        {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
    };
    for (const auto& [path, steps] : cases) EXPECT_EQ(TransformUtils::pathAsSteps(path, 3), steps);
}

TEST(TransformGeometry, StepsThatGetNowhereAreRefused) {
    // Around a million, neighbouring floats are 0.0625 apart, so adding a step of 0.001 would
    // leave the position where it was.
    const List<Vec2> far{{1e6f, 0}, {2e6f, 0}};
    EXPECT_THAT([&] { TransformUtils::pathAsSteps(far, 0); }, ThrowsMessage<Error>("stepLength must be > 0"));
    EXPECT_THAT([&] { TransformUtils::pathAsSteps(far, 1e-3f); }, ThrowsMessage<Error>(HasSubstr("too small")));
}

TEST(TransformGeometry, BoxesLeaveOutTheOriginAndALeadingPoint) {
    Bounds box = TransformUtils::encapsulateBounds(
        {Bounds{Vec3(-9)}, TransformUtils::getBounds({{3, 2}, {2, 4}}), Bounds{{5, 3, 0}, Vec3(2)}});
    // The joined box spans x 2 to 6 and y 2 to 4. The margins go left, right, bottom, top, which
    // gives x 1 to 8 and y -1 to 8 before the 0.5 all round.
    TransformUtils::addMargin(box, 1, 2, 3, 4);
    TransformUtils::addMargin(box, 0.5f);
    EXPECT_THAT(box.min(), IsNear({0.5f, -1.5f, -1.5f}));
    EXPECT_THAT(box.max(), IsNear({8.5f, 8.5f, 1.5f}));
    EXPECT_THROW(TransformUtils::encapsulateBounds({}), Error);
}

TEST(TransformGeometry, RowsAreCentredAndAnglesWrapOnce) {
    EXPECT_THAT(TransformUtils::getEvenDistributionAroundCenter(1, 1, 4), ElementsAre(-3, -1, 1, 3));
    EXPECT_EQ(TransformUtils::deltaAngle(350, 10), 20);
    EXPECT_EQ(TransformUtils::deltaAngle(-190, 170), 0);
    EXPECT_EQ(TransformUtils::deltaAngle(170, 190), 340);
}

TEST_F(TransformUtilsTest, SmoothingStartsFromRestAndTurnsTheShortWay) {
    step();
    const float x = 2 * FRAME_SECONDS / 0.1f;
    // The share of the way that a critically damped spring covers in one frame from rest, with a
    // polynomial in place of the exponential.
    const float share = 1 - (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // The same answer twice shows that no speed is carried from one call to the next.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT(TransformUtils::SmoothDampVector({}, {10, 0, 0}, 0.1f), IsNear({10 * share, 0, 0}));
    }
    const Quat turned = TransformUtils::SmoothDampQuaternion(euler(0, 350, 0), euler(0, 10, 0), 0.1f);
    EXPECT_NEAR(toEuler(turned).y, 350 + 20 * share, 0.01f);
}

}  // namespace
}  // namespace quellor
