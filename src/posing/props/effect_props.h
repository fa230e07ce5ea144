#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

/// Blurs the whole view while enabled.
class BlurGlasses : public Component {
public:
    Ref<Material> blurMaterial;
    Ref<CameraBlur> blur;
    float highBlurAmount = 0.7f;
    float lowBlueAmount = 0;
    float initialBlurAmount = 1;

    /// 0 is the low amount, 1 the high.
    void setBlurRatio(float ratio);

protected:
    void OnEnable() override;
    void OnDisable() override { destroy(std::exchange(blur, {})); }
};

/// Tints the two sides of a sheet of water, and lets their textures drift against each other.
class WaterColor : public Component {
public:
    Color SurfaceColor{0.55f, 0.55f, 0.55f, 0.44f};
    Color UnderColor{0.55f, 0.55f, 0.45f, 0.56f};
    float textureTilling = 1;          ///< Repeats for each unit of its scale.
    Ref<MeshRenderer> surface, under;  ///< Both optional.
    Ref<Material> matSurf, matUnd;
    Vec2 offset1, offset2;

    void Validate();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    List<Ref<Material>> sides() const;
};

/// A screen that starts opaque and fades away.
class UICameraFlash : public UIManager {
protected:
    void OnStart() override { hideAndDestroy(1); }
};

}  // namespace quellor
