/*
 * Runs a component's action on a template through author() and looks at the template it returns.
 * FenceBuilder is built to show what happened: its action needs one frame for each post, fails for
 * a negative count, and would make another number of posts if its hook ran.
 */
#include "engine/assets/authoring.h"

#include "support/scene_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FenceBuilder : public Component {
public:
    int posts = 0;

    Routine generate() {
        for (int i = 0; i < posts; ++i) {
            createObject(formatText("Post{}", i), transform());
            co_await nextFrame();
        }
        if (posts < 0) throwError("A fence needs posts");
    }

protected:
    // Must not run while authoring: the fence would get 99 posts instead of 2.
    void OnCreate() override { posts = 99; }
};

COMPONENT(FenceBuilder, Component, FIELDS(posts), ACTIONS(generate));

class AuthoringTest : public SceneTest {
protected:
    AuthoringTest() {
        writeContent("yard.yaml",
                     "children: {Fence: {components: [FenceBuilder: {posts: 2}]}, "
                     "Twins: {components: [FenceBuilder, +FenceBuilder]}}");
        config.editMode = true;
        restart();
    }
};

TEST_F(AuthoringTest, AnActionThatWaitsIsRunToItsEndWithoutHooks) {
    const Ref<Object> yard = parseTemplate(emitYaml(author({"yard", "Fence", "generate"})));
    EXPECT_EQ(yard->transform().findChild("Fence")->childCount(), 2);
}

TEST_F(AuthoringTest, TheLogIsWatchedAgainAfterAnAction) {
    author({"yard", "Fence", "generate"});
    logWarning("The fence stands");
    EXPECT_EQ(timesLogged("The fence stands"), 1);
}

TEST_F(AuthoringTest, AnActionThatIsAmbiguousOrFailsOrNeverEndsIsAnError) {
    // Twins holds two FenceBuilders, so the action's name does not tell which is meant.
    EXPECT_THAT([] { author({"yard", "Twins", "generate"}); }, ThrowsMessage<Error>(HasSubstr("Several")));
    EXPECT_THAT(
        [] {
            author({"yard", "Fence", "generate", {"posts=-1"}});
        },
        ThrowsMessage<Error>(HasSubstr("A fence needs posts")));
    EXPECT_THAT(
        [] {
            // At one frame a post this action would end after 9999 frames, which is longer than
            // author() waits.
            author({"yard", "Fence", "generate", {"posts=9999"}});
        },
        ThrowsMessage<Error>(HasSubstr("never ends")));
}

}  // namespace
}  // namespace engine
