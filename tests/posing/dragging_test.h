#pragma once

#include "engine/render/camera.h"
#include "game/switches/feature_flags.h"
#include "posing/level/blend_shape_level.h"
#include "posing/touch/input_manager.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace quellor {

/// The switches and a camera that looks straight along z, without the game around them.
class DraggingTest : public SceneTest {
protected:
    DraggingTest() { setStage(); }

    void setStage() {
        spawn("components: [FeatureFlags]");
        spawn("{position: [0, 2, -10], components: [Camera: {orthographic: true, orthographicSize: 8}]}");
        flags().doubleTouch = flags().snapToBounds = flags().increaseTouchArea = false;
        flags().easierGame = flags().audioAds = false;
    }

    /// Plays a level with these children until its points and goals have settled.
    void playLevel(const std::string& children) {
        level = spawn<BlendShapeLevel>("components: [BlendShapeLevel, InputManager]\nchildren:\n" + children);
        step(8);
    }

    void playWithTwoFingers(const std::string& children) {
        flags().doubleTouch = true;
        playLevel(children);
        level->inputManager->supportMultiTouch = true;
    }

    static Vec2 pixel(Vec2 place) { return Camera::main()->worldToScreenPoint({place, 0}); }

    /// Waits until the level has given the touch to the nearest point.
    void grab(Vec2 place, int finger = 0) {
        touchDown(pixel(place), finger);
        step(2);
    }

    /// A plane is one move behind a single finger, so a second, tiny move follows.
    static void moveTo(Vec2 place) {
        touchMove(pixel(place));
        touchMove(pixel(place) + Vec2(0.01f, 0));
    }

    void slide(Vec2 from, Vec2 to) {
        grab(from);
        for (int i = 1; i <= 10; ++i) moveTo(lerp(from, to, i / 10.f));
    }

    static void lift() { touchUp({}); }

    Ref<BlendShapeLevel> level;
};

}  // namespace quellor
