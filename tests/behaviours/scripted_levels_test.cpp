/*
 * Plays scripted levels from start to finish through a simulated player, saving screenshots on the
 * way. The kindness tests share loseAndRestart(), which leaves the level restarted with one
 * failure counted, and then either win it or fail again. The balloon test wins its level and
 * checks the hero's pose afterwards.
 */
#include "behaviours/speech/bubble_sprites.h"
#include "engine/ik/full_body_ik.h"
#include "playthrough/player.h"
#include "screens/level/blend_shape_game_over_ui.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class ScriptedLevelsTest : public GameTest {
protected:
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void answerUnkindly() {
        player.awaitLevel();
        player.press("Bottom");
        ASSERT_TRUE(player.waitUntil([] { return game().level->finished; }, 2));
    }

    void loseAndRestart() {
        bootWith({"levels/be_kind"});
        const Ref<Level> lost = game().level;
        answerUnkindly();
        ASSERT_TRUE(player.waitUntil([] { return static_cast<bool>(game().ui.as<BlendShapeGameOverUI>()); }, 5));
        player.wait(1);
        saveShot("be-kind-lost");
        player.press("Continue");
        // The old level must be gone before the player waits for the next one; otherwise the wait
        // could be met by the level just lost.
        ASSERT_TRUE(player.waitUntil([&] { return !lost; }, 10));
        player.awaitLevel();
        // Losing repeats the same level, so the index stays at 1 while the failure count rises.
        EXPECT_EQ(game().levelIndex, 1);
        EXPECT_EQ(game().numberOfLevelFailsInARow, 1);
    }

    Player player;
};

TEST_F(ScriptedLevelsTest, UnkindAnswerLosesAndTheRestartCanBeWon) {
    loseAndRestart();
    player.winLevel();
    player.wait(1.5f);
    saveShot("be-kind-won");
    player.goOn();
    EXPECT_EQ(game().levelIndex, 2);
}

TEST_F(ScriptedLevelsTest, SecondUnkindAnswerInARowIsForgiven) {
    loseAndRestart();
    answerUnkindly();
    player.wait(2);
    saveShot("be-kind-forgiven");
    EXPECT_TRUE(
        std::ranges::any_of(findComponents<Text>(), [](auto text) { return text->text == "He forgives you!"; }));
    player.goOn();
    // With one failure already counted, the second unkind answer still leads on to the next level.
    EXPECT_EQ(game().levelIndex, 2);
}

TEST_F(ScriptedLevelsTest, BalloonsCarryTheHeroOffByTheHand) {
    bootWith({"levels/free_balloons"});
    ASSERT_TRUE(playUntil([] { return static_cast<bool>(findComponent<TextSpeechBubbleSprite>()); }));
    advance(0.8f);
    saveShot("free-balloons-spotted");
    player.winLevel();
    player.wait(1.2f);
    saveShot("free-balloons-flying");

    const Ref<FullBodyIK> hero = findComponent<FullBodyIK>();
    const Vec3 grip = game().level->transform().findChild("Balloons")->position();
    // The hand has to stay by the balloons, and the raised foot shows that the whole body has left
    // the ground, not just the arm.
    EXPECT_THAT(hero->bone(HumanBone::LeftHand)->position(), IsNear(grip, 0.5f));
    EXPECT_GT(hero->bone(HumanBone::RightFoot)->position().y, 1.5f);
}

}  // namespace
}  // namespace quellor
