/*
 * Checks that a camera's conversions between world and screen undo each other, and which camera
 * counts as the main one. The first test reuses one tilted, scaled camera for both projections;
 * the second adds cameras step by step, so its checks depend on their order.
 */
#include "engine/render/camera.h"

#include "support/scene_test.h"

namespace engine {
namespace {

using CameraTest = SceneTest;

TEST_F(CameraTest, ScreenPointsAndRaysLeadBackToTheWorldPoint) {
    const auto camera = spawn<Camera>("{position: [1, 2, -8], rotation: [15, 20, 5], scale: 3, components: [Camera]}");
    const Vec3 point(3, 1, 2);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->worldToScreenPoint(point);
        EXPECT_THAT(camera->screenToWorldPoint(onScreen), IsNear(point));
        const Ray ray = camera->screenPointToRay(onScreen);
        EXPECT_THAT(ray.pointAt(glm::distance(ray.origin, point)), IsNear(point));
        const Vec4 drawn = camera->view().matrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to pixels: 0.5 lands at
        // three quarters of the width.
        EXPECT_THAT(Vec3((Vec2(drawn) / drawn.w + 1.f) / 2.f * screenSize(), onScreen.z), IsNear(onScreen, 0.01f));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItWorks) {
    spawn("components: [Camera: {targetTexture: {width: 8, height: 8}}]");
    // A camera that draws into a texture does not count.
    EXPECT_FALSE(Camera::main());
    const auto plain = spawn<Camera>("components: [Camera]");
    EXPECT_TRUE(Camera::main() == plain);
    const auto tagged = spawn<Camera>("{tag: MainCamera, components: [Camera]}");
    EXPECT_TRUE(Camera::main() == tagged);
    tagged->object().setActive(false);
    EXPECT_TRUE(Camera::main() == plain);
}

}  // namespace
}  // namespace engine
