/*
 * Boots the game into its first level and checks whether a drag still reaches the hand when
 * something lies over the level. SetUp remembers the hand and where it started, and the cases
 * compare the handle's later place with that. Separate screens must swallow the drag, a canvas
 * parented to the level must let it through, and a touch that began before a dialog opened must
 * still end.
 */
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/touch/input_manager.h"
#include "screens/dialogs/settings_dialog_ui.h"
#include "screens/level/blend_shape_gameplay_ui.h"
#include "support/game_test.h"

namespace quellor {
namespace {

/// The first level, with a dialog opened over it or not.
class CoveredLevel : public GameTest {
protected:
    // The level exists only after booting. A fatal failure here makes GoogleTest skip the test
    // body, so the cases may use hand unchecked.
    void SetUp() override {
        bootWith({"levels/pick_the_apple"});
        hand = find<IKGuidePoint>(game().level);
        ASSERT_TRUE(hand);
        start = handPlace();
    }

    Vec3 handPlace() const { return hand->controlPoint->position(); }
    Vec2 handOnScreen() const { return Player::onScreen(handPlace()); }
    /// Half way from the hand towards the apple.
    Vec2 towardsApple() const { return lerp(handOnScreen(), Player::onScreen(hand->getTargetPosition()), 0.5f); }

    /// A finger anywhere drags the hand by as much as it moves.
    void dragTowardsApple(std::optional<Vec2> from = {}) {
        // The offset is the same wherever the finger starts, so a drag from the screen's edge asks
        // for the same hand movement as one from the hand itself.
        const Vec2 finger = from.value_or(handOnScreen());
        drag(finger, finger + towardsApple() - handOnScreen(), 20);
        advance(1);
    }

    // Returns an empty reference if the tap opened nothing, so the caller has to check it.
    Ref<SettingsDialogUI> openSettingsByTheGear() {
        tapOn(find<BlendShapeGameplayUI>(game().ui)->settingsButton);
        advance(1);
        return findComponent<SettingsDialogUI>();
    }

    // The reference turns false once the dialog is destroyed. A failed assertion leaves only this
    // helper, and the calling test runs on.
    void close(const Ref<UIManager>& dialog) {
        tapOn(find<Button>(dialog, "Continue"));
        advance(1);
        ASSERT_FALSE(dialog);
    }

    float handMoved() const { return glm::distance(handPlace(), start); }

    Ref<IKGuidePoint> hand;
    Vec3 start;
};

TEST_F(CoveredLevel, TheSettingsDialogKeepsADragFromThePoseUntilItCloses) {
    const Ref<SettingsDialogUI> dialog = openSettingsByTheGear();
    ASSERT_TRUE(dialog);
    dragTowardsApple();
    EXPECT_THAT(handPlace(), IsNear(start));
    // This spot lies outside the panel, and the assertion makes sure that the dimmer is what the
    // finger hits there.
    const Vec2 besideThePanel(screenSize().x - 10, 10);
    ASSERT_EQ(widgetAt(besideThePanel)->name(), "Dimmer");
    dragTowardsApple(besideThePanel);
    EXPECT_THAT(handPlace(), IsNear(start));
    EXPECT_FALSE(game().level->inputManager->touchDown);

    close(dialog);
    // Closing the dialog must not deliver the blocked drags late.
    EXPECT_THAT(handPlace(), IsNear(start));
    dragTowardsApple();
    EXPECT_GT(handMoved(), 0.5f);
}

TEST_F(CoveredLevel, EveryOtherScreenOverTheLevelTakesTheDrag) {
    for (const char* path :
         {"screens/text_dialog", "screens/language", "screens/debug_console", "screens/debug_haptics"}) {
        SCOPED_TRACE(path);
        const auto screen = instantiate(require<UIManager>(path));
        advance(1);
        dragTowardsApple();
        EXPECT_THAT(handPlace(), IsNear(start));
        // The screens are tried one at a time, and start stays valid for the next one because no
        // drag moved the hand.
        destroy(screen->object());
        step();
    }
}

TEST_F(CoveredLevel, ACanvasOfTheLevelsOwnLetsTheDragThrough) {
    spawn("base: ui/canvas\ncomponents: [Canvas: {sortingOrder: 50}]\nchildren: {Cover: {template: ui/dimmer}}")
        ->transform()
        .setParent(game().level->transform());
    advance(1);
    dragTowardsApple();
    EXPECT_GT(handMoved(), 0.5f);
}

TEST_F(CoveredLevel, ADragBegunBeforeADialogOpenedStillEnds) {
    // The touch is made by hand and not with drag, because the dialog has to open while the finger
    // is down.
    touchDown(handOnScreen());
    step(2);
    ASSERT_TRUE(hand->isTouchDown);
    instantiate(require<SettingsDialogUI>("screens/settings"));
    advance(1);
    touchMove(towardsApple());
    touchUp(towardsApple());
    step(2);
    // Both the point and the input manager have to let go, although the finger is lifted under the
    // dialog.
    EXPECT_FALSE(hand->isTouchDown);
    EXPECT_FALSE(game().level->inputManager->touchDown);
}

}  // namespace
}  // namespace quellor
