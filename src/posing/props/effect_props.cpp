/*
 * Drives view and water effects by writing to materials and a camera component. The blur lives on
 * the camera's object, so its owner adds it on enabling and destroys it on disabling. The water
 * sets colour and tiling once at creation, then moves the texture offsets each frame.
 */
#include "posing/props/effect_props.h"

#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr Vec2 MAIN_DRIFT{0.01f, 0.02f};
constexpr Vec2 DETAIL_DRIFT{-0.02f, -0.015f};

Ref<Material> tint(const Ref<MeshRenderer>& side, Color color) {
    if (!side) return {};
    side->material()->color = color;
    return side->material();
}

}  // namespace

COMPONENT(BlurGlasses, Component, FIELDS(blurMaterial, highBlurAmount, lowBlueAmount, initialBlurAmount),
          ACTIONS(setBlurRatio));

void BlurGlasses::OnEnable() {
    Ref<Camera> camera = TransformUtils::findInScene<Camera>(1);
    if (!camera) {
        logError("Main camera not found on scene, using fall back but fix it!");
        camera = Camera::main();
    }
    // Each enabling adds a new blur. OnDisable destroys it and clears the reference, which is why
    // setBlurRatio checks it first.
    blur = camera->object().add<CameraBlur>();
    blur->material = blurMaterial;
    blur->amount = initialBlurAmount;
}

void BlurGlasses::setBlurRatio(float ratio) {
    // With the default amounts, a ratio of 0.5 gives 0.35. The initial amount holds until the
    // first call.
    if (blur) blur->amount = lerp(lowBlueAmount, highBlurAmount, ratio);
}

COMPONENT(WaterColor, Component, FIELDS(SurfaceColor, UnderColor, textureTilling, surface, under), ACTIONS(Validate));

void WaterColor::OnCreate() {
    matSurf = tint(surface, SurfaceColor);
    matUnd = tint(under, UnderColor);
    Validate();
}

List<Ref<Material>> WaterColor::sides() const {
    List<Ref<Material>> materials;
    if (surface) materials.push_back(surface->material());
    if (under) materials.push_back(under->material());
    return materials;
}

void WaterColor::Validate() {
    const Vec3 scale = transform().localScale();
    // A local scale of 2 in x and 3 in z with textureTilling 1.5 gives 3 by 4.5. The clamp keeps a
    // zero or negative scale from reaching the material. Call this again after the scale changes.
    const Vec2 tiling = glm::clamp(Vec2(scale.x, scale.z) * textureTilling, 0.001f, 1000.0f);
    for (const Ref<Material>& side : sides()) side->tiling = side->detailTiling = tiling;
}

void WaterColor::OnUpdate() {
    // Both sides share these offsets, so they drift in step. After 10 seconds the main one is at
    // (0.1, 0.2) and the detail one at (-0.2, -0.15).
    offset1 += MAIN_DRIFT * Time::delta();
    offset2 += DETAIL_DRIFT * Time::delta();
    for (const Ref<Material>& side : sides()) {
        side->offset = offset1;
        side->detailOffset = offset2;
    }
}

COMPONENT(UICameraFlash, UIManager);

}  // namespace quellor
