/*
 * Chooses the main camera, builds projections and converts points between the world and the
 * picture. Perspective and orthographic cameras differ mainly in the half height they see at a
 * depth, from which the near plane's edges are derived. Drawing itself is handed to the Graphics
 * service.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr std::string_view MAIN_TAG = "MainCamera";

/// Components ask for the main camera many times a frame.
struct MainCameraCache : Service {
    Ref<Camera> camera;
};

bool isTaggedMain(const Ref<Camera>& camera) {
    return camera && camera->isActiveAndEnabled() && camera->object().tag == MAIN_TAG;
}

// The first tagged camera in drawing order wins, then the first that draws to no texture; the
// result is null when neither exists.
Ref<Camera> findMain() {
    const List<Ref<Camera>> cameras = Camera::all();
    auto found = std::ranges::find_if(cameras, isTaggedMain);
    if (found == cameras.end()) found = std::ranges::find_if(cameras, [](auto& each) { return !each->targetTexture; });
    return found == cameras.end() ? Ref<Camera>() : *found;
}

}  // namespace

ENUM(ClearMode, Gradient, SolidColor, DepthOnly);
COMPONENT(Camera, Component,
          FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, order, clearMode, backgroundColor,
                 horizonColor, cullingMask, targetTexture));
COMPONENT(CameraBlur, Component, FIELDS(amount, material));

Ref<Camera> Camera::main() {
    Ref<Camera>& cached = service<MainCameraCache>().camera;
    // An untagged fallback fails this test, so it is looked up again on each call and gives way
    // once a tagged camera is enabled.
    if (!isTaggedMain(cached)) cached = findMain();
    return cached;
}

List<Ref<Camera>> Camera::all() {
    List<Ref<Camera>> cameras = findComponents<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->isActiveAndEnabled(); });
    // Stable, so cameras of equal order keep the sequence in which they were found.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

float Camera::halfHeightAt(float depth) const {
    // The field of view is the full vertical angle: 60 degrees at depth 10 gives 10 * tan(30°),
    // about 5.77. The clamp keeps the tangent positive and finite.
    return orthographic ? orthographicSize : depth * std::tan(clamp(fieldOfView, 0.01f, 179) * DEG_TO_RAD / 2);
}

View Camera::view() const {
    return view(aspect());
}

View Camera::view(float pictureAspect) const {
    const float top = halfHeightAt(nearClip), right = top * pictureAspect;
    return {transform().position(), transform().rotation(),
            orthographic ? glm::ortho(-right, right, -top, top, nearClip, farClip)
                         : glm::frustumLH_NO(-right, right, -top, top, nearClip, farClip)};
}

Vec3 Camera::worldToViewportPoint(Vec3 point) const {
    const Vec3 local = transform().inverseTransformDirection(point - transform().position());
    const Vec2 halfSize = halfSizeAt(local.z);
    // A perspective camera sees no height at depth 0, and the division below would fail.
    if (halfSize.y == 0) return {0, 0, local.z};
    return {Vec2(local) / halfSize * 0.5f + 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const {
    // Maps 0..1 to -1..1 before scaling, so 0.75 lies half way from the centre to the edge.
    const Vec3 local((Vec2(point) * 2.f - 1.f) * halfSizeAt(point.z), point.z);
    return transform().position() + transform().transformDirection(local);
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // The sideways offset at depth 1 is the ray's slope; orthographic rays have none and run
    // parallel.
    const Vec2 slope = orthographic ? Vec2() : (point / pixelSize() * 2.f - 1.f) * halfSizeAt(1);
    return {screenToWorldPoint({point, nearClip}), transform().transformDirection(normalized(Vec3(slope, 1)))};
}

void Camera::renderTo(RenderTexture& target) const {
    service<Graphics>().render(*this, target);
}

}  // namespace engine
