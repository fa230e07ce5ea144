/*
 * Plays small interactive scenes and checks how they react to input and time. The watcher tests
 * spawn a hand-written scene and count the events its listeners report, while the other two boot
 * real levels. The car test calls the touch listeners directly, whereas the donut test touches the
 * screen and follows the level through losing, restarting and winning.
 */
#include "behaviours/minigames/car_drive.h"
#include "behaviours/minigames/vision_sight_observer.h"
#include "engine/physics/rigidbody.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/ik/ik_guide_point.h"
#include "posing/touch/touch_plane.h"
#include "screens/level/blend_shape_game_over_ui.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class MinigamesTest : public GameTest {
protected:
    /// It looks ahead, at its target, and then aside, taking `seconds` for each turn.
    Ref<VisionSightObserver> spawnWatcher(const std::string& seconds) {
        // The single entry in durations serves both rotations. Thief and Reach share the point (0,
        // 0, 5), straight ahead of Head in its first rotation.
        return spawn<VisionSightObserver>(R"(
components:
  - VisionSightObserver: {observer: Head, sight: Head/Sight, sightReachPoint: Head/Reach, target: Thief, vicinity: 1,
                          rotations: [[0, 0, 0], [0, 90, 0]], durations: [)" +
                                          seconds + R"(]}
children:
  Head: {children: {Sight: {scale: [3, 1, 1]}, Reach: {position: [0, 0, 5]}}}
  Thief: {position: [0, 0, 5]})");
    }
};

TEST_F(MinigamesTest, AWatcherSparesATargetThatStopsInTimeAndCatchesOneThatDoesNot) {
    const auto watcher = spawnWatcher("0.5");
    std::vector<bool> alarms;
    int catches = 0;
    watcher->suspicionListeners.add(watcher, [&](bool raised) { alarms.push_back(raised); });
    watcher->caughtListeners.add(watcher, [&] { ++catches; });
    advance(0.2f);
    watcher->setTargetIsSuspicious(true);
    advance(0.9f);
    // While suspicion lasts, the sight narrows from its x scale of 3 towards 1. Here it has nearly
    // closed, but the catch has not yet happened.
    EXPECT_LT(watcher->sight->localScale().x, 1.1f);
    watcher->setTargetIsSuspicious(false);
    advance(0.5f);
    EXPECT_EQ(catches, 0);
    // Calming down in time gives the sight its full width back and lets the watcher go on to its
    // 90 degree turn.
    EXPECT_EQ(watcher->sight->localScale().x, 3);
    EXPECT_THAT(watcher->observer->forward(), IsNear(RIGHT, 0.01f));

    watcher->setTargetIsSuspicious(true);
    advance(5);
    EXPECT_EQ(catches, 1);
    // The last alarm has no closing false: the catch ends the episode without one.
    EXPECT_THAT(alarms, testing::ElementsAre(true, false, true));
}

TEST_F(MinigamesTest, AWatcherWhoseTurnsTakeNoTimeMakesOneAFrame) {
    const auto watcher = spawnWatcher("0");
    step(10);
    // The index counts turns and does not wrap at the two rotations. Ten frames must give about
    // ten, so turns of zero length cannot all run within one frame.
    EXPECT_NEAR(watcher->currentObservingIndex, 10, 1);
}

TEST_F(MinigamesTest, ACarFollowsEachDragOnceWithinItsRangeAndKnocksOthersAway) {
    bootWith({"levels/bumper_granny"});
    const auto drive = find<CarDrive>(game().level);
    const auto dragBy = [&](float z) { drive->touchPlane->touchMovementListeners({}, {0, 0, z}); };
    const auto driven = [&] { return drive->car->position().z - drive->originalPosition.z; };
    // The drag of 1 made while disabled must be lost. Afterwards a single drag of 0.5 must move
    // the car 0.5; a listener registered twice would make it 1.
    drive->setEnabled(false);
    dragBy(1);
    drive->setEnabled(true);
    dragBy(0.5f);
    EXPECT_FLOAT_EQ(driven(), 0.5f);
    EXPECT_NEAR(drive->car->eulerAngles().y, 175, 0.1f);
    dragBy(100);
    EXPECT_FLOAT_EQ(driven(), drive->movementRadius);

    const auto opponent = drive->opponentCars[0]->get<Rigidbody>();
    // Gravity coming on marks the moment the opponent is hit. The limit of 200 frames keeps a miss
    // from looping forever, and the velocity checks then fail.
    for (int i = 0; i < 200 && !opponent->useGravity; ++i) {
        dragBy(-0.2f);
        step();
    }
    // The upward speed matches an impulse of 8 divided by the mass, and z is negative like the
    // drags that caused the hit.
    EXPECT_NEAR(opponent->velocity.y, 8 / opponent->mass, 1);
    EXPECT_LT(opponent->velocity.z, 0);
}

TEST_F(MinigamesTest, HoldingOnUnderGrannysEyeLosesTheLevelWhichCanThenBeWon) {
    bootWith({"levels/sneak_a_donut"});
    Player player;
    const Ref<Level> lost = game().level;
    const Vec2 hand = Player::onScreen(find<IKGuidePoint>(lost)->controlPoint->position());
    touchDown(hand);
    // The touch is held throughout, which is what gets the player caught.
    ASSERT_TRUE(playUntil([&] { return lost->finished; }));
    saveShot("caught");
    touchUp(hand);
    EXPECT_EQ(game().numberOfLevelFailsInARow, 1);
    ASSERT_TRUE(player.waitUntil([] { return static_cast<bool>(game().ui.as<BlendShapeGameOverUI>()); }, 5));

    player.press("Continue");
    // The reference turns empty once the lost level is destroyed, so winLevel() acts on its
    // replacement.
    ASSERT_TRUE(player.waitUntil([&] { return !lost; }, 10));
    player.winLevel();
}

}  // namespace
}  // namespace quellor
