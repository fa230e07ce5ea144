/*
 * Plays the prototype scenes with simulated keys and time, and checks where characters, props and
 * cameras end up. The longer tests are sequences in which each step starts from the state the last
 * one left, including keys still held down, so their order matters. Smaller tests spawn a
 * component from YAML text to check what it stores and what it ignores.
 */
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "support/game_test.h"
#include "tools/prototype/demos.h"
#include "tools/prototype/interactions.h"
#include "tools/prototype/scene_props.h"

namespace quellor {
namespace {

class PrototypeTest : public GameTest {
protected:
    void open(const std::string& scene) {
        loadSceneNow("tools/" + scene);
        step(5);
    }
};

TEST_F(PrototypeTest, TheCharacterWalksPicksUpRunsThroughTheDoorAndPutsDown) {
    open("prototype_walk");
    const auto walker = findComponent<KaltuSimpleCharacterControllerV2>();
    const auto carrier = findComponent<PickAndCarryBody>();
    pressKey(Key::P);
    pressKey(Key::P);
    keyDown(Key::W);
    advance(1.3f);
    EXPECT_EQ(walker->CurrentCharacterStatus, CharacterStatus::WALKING);
    EXPECT_THAT(walker->transform().position(), IsNear({0, 0, 6.5}, 0.3f));
    saveShot("prototype_walk");

    // W stays down from here until after the run. The character must keep its place while it picks
    // the object up, even though the walking key is held.
    pressKey(Key::E);
    const Vec3 stopped = walker->transform().position();
    ASSERT_TRUE(playUntil([&] { return carrier->IsCarrying; }, 3));
    EXPECT_THAT(walker->transform().position(), IsNear(stopped, 0.3f));
    EXPECT_EQ(findComponent<LookingAt>()->anim->currentState().name, "wave");

    keyDown(Key::LeftShift);
    advance(1.5f);
    EXPECT_EQ(walker->CurrentCharacterStatus, CharacterStatus::RUNNING);
    EXPECT_NEAR(Camera::main()->fieldOfView, 70, 0.5f);
    keyUp(Key::W);
    advance(1.5f);
    EXPECT_NEAR(findComponent<DoorManagerV3>()->transform().eulerAngles().y, 230, 1);
    saveShot("prototype_carry");

    pressKey(Key::E);
    advance(1.5f);
    // Two objects are involved: CarryingObject is the one shown while carrying and is switched off
    // again, while ObjectToPick is put down where the character stands.
    EXPECT_FALSE(carrier->CarryingObject->activeSelf());
    EXPECT_THAT(carrier->ObjectToPick->transform().position(), IsNear(walker->transform().position(), 0.2f));
    EXPECT_TRUE(carrier->PickAvaliable);
    EXPECT_TRUE(playUntil([&] { return walker->myAnim->getInteger("Idle2") > 0; }));
}

TEST_F(PrototypeTest, TheSeatWaitsForSomeoneAndSettlesThem) {
    open("prototype_seat");
    const auto seat = findComponent<SittingManager>();
    EXPECT_FALSE(seat->sit);
    pressKey(Key::Return);
    ASSERT_TRUE(playUntil([&] { return seat->sit; }, 6));
    EXPECT_THAT(seat->player->position(), IsNear(seat->SittingCoord->position(), 0.1f));
    EXPECT_THAT(seat->player->forward(), IsNear(-FORWARD, 0.05f));
    EXPECT_EQ(seat->player->get<Animator>()->currentState().name, "sit");
    saveShot("prototype_seat");
}

TEST_F(PrototypeTest, RecordedBonesAreSavedAndTheLaterRecordingWins) {
    writeContent("bones.yaml", "asset: BonesRegistry");
    // The text stops inside the component's braces, so that each spawn can close it with its own
    // settings.
    const std::string rig =
        "children: {Arm: {}}\ncomponents: [CopyPoseToBones: {bonesRegistry: bones, CharacterRoot: .";
    const auto tool = spawn<CopyPoseToBones>(rig + "}]");
    for (float height : {1.f, 2.f}) {
        at<Transform>("Arm")->setPosition(UP * height);
        tool->requestRecording();
        // The requested recording needs frames to run before the arm moves on, or the first height
        // would be lost.
        step(2);
    }
    restart();
    // The new rig's arm is never moved by the test, so a height of 2 can only come from the saved
    // registry.
    spawn(rig + ", copyDataToskeleton: true}]");
    EXPECT_THAT(at<Transform>("Arm")->position(), IsNear({0, 2, 0}));
}

TEST_F(PrototypeTest, ACrowdGetsEachIdleOnceWhateverWasStored) {
    // The stored flags claim that both idles are taken. Each must still be handed out once, in
    // either order, so the setter cannot rely on them.
    const auto setter = spawn<RandomNpcIdleSetter>(R"(
components:
  - RandomNpcIdleSetter:
      Npcs: [A, B]
      Idles: [Controllers/Everyday_1, Controllers/Everyday_2]
      AlreadyAssigned: [true, true]
children: {A: {template: characters/man}, B: {template: characters/man}}
)");
    step();
    EXPECT_THAT((std::vector{at<Animator>("A")->controller, at<Animator>("B")->controller}),
                testing::UnorderedElementsAreArray(setter->Idles));
}

TEST_F(PrototypeTest, TheDemosAnswerTheirKeys) {
    open("demos");
    const auto boxes = findComponent<Demo_BoxController>();
    // Six copies join the three boxes of the scene, making nine. Only the last, child 8, is moved
    // to just below the controller, so the status list must follow the current children and not
    // the original three.
    for (int i = 0; i < 6; ++i) instantiate(findObject("Far"), boxes->boxesArray->transform());
    boxes->boxesArray->transform().child(8).setPosition(boxes->transform().position() - UP);
    pressKey(Key::E);
    EXPECT_EQ(boxes->boxesStatus, (List<bool>{true, true, false, false, false, false, false, false, true}));

    const Ref<Animator> horse = findComponent<Horse>()->horse;
    for (Key key : {Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5}) {
        pressKey(key);
        advance(0.3f);
    }
    EXPECT_EQ(horse->currentState().name, "jump");
    advance(0.5f);
    EXPECT_EQ(horse->currentState().name, "run");
    saveShot("demos");

    for (const Ref<LaserController>& laser : findComponents<LaserController>()) {
        const ParticleSystem& beam = *laser->laser_add->get<ParticleSystem>();
        // The beam should end at x = 4.2, so a laser standing at x = 1 would have to measure 3.2.
        EXPECT_NEAR(beam.lengthScale * beam.startSize, 4.2f - laser->transform().position().x, 0.05f);
        laser->length = 60;
        step();
        EXPECT_NEAR(beam.lengthScale * beam.startSize, 6, 0.01f);
    }

    keyDown(Key::W);
    advance(1);
    EXPECT_THAT(Camera::main()->transform().position(), IsNear({0, 8, -27.4}, 0.1f));
}

}  // namespace
}  // namespace quellor
