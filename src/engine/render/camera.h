#pragma once

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

enum class ClearMode {
    Gradient,    ///< From the background colour at the top to a paler one below.
    SolidColor,  ///< The background colour, alpha included.
    DepthOnly,   ///< Draws over the cameras before it.
};

/// Shows the scene from its object, looking along the forward axis. Screen points are pixels and viewport points
/// 0..1, both from the bottom left; the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 1000;
    int order = 0;  ///< Lower is drawn first.
    ClearMode clearMode = ClearMode::Gradient;
    Color backgroundColor{0.56f, 0.82f, 1};
    /// What the gradient runs towards; its alpha says how far, so any background colour gives a pastel of its own.
    Color horizonColor{1, 0.97f, 0.92f, 0.75f};
    LayerMask cullingMask = LayerMask::ALL;
    Ref<RenderTexture> targetTexture;  ///< Unset draws to the screen.

    /// The working camera tagged "MainCamera", or else the first that draws to the screen. Unset without any.
    static Ref<Camera> main();
    /// Those that are active and enabled, in drawing order.
    static List<Ref<Camera>> all();

    Vec2 pixelSize() const { return targetTexture ? targetTexture->size() : screenSize(); }
    float aspect() const { return pixelSize().x / pixelSize().y; }
    View view() const;

    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec3 worldToScreenPoint(Vec3 point) const { return worldToViewportPoint(point) * Vec3(pixelSize(), 1); }
    Vec3 viewportToWorldPoint(Vec3 point) const;
    Vec3 screenToWorldPoint(Vec3 point) const { return viewportToWorldPoint(point / Vec3(pixelSize(), 1)); }
    /// It starts on the near plane.
    Ray screenPointToRay(Vec2 point) const;

    /// Draws into `target` now, whether enabled or not, with the target's proportions.
    void renderTo(RenderTexture& target) const;
    /// As `view`, for a picture of other proportions.
    View view(float pictureAspect) const;

private:
    /// Half the view's height at a distance in front.
    float halfHeightAt(float depth) const;
    Vec2 halfSizeAt(float depth) const { return Vec2(aspect(), 1) * halfHeightAt(depth); }
};

/// Blurs the picture of the camera on its object.
class CameraBlur : public Component {
public:
    float amount = 1;        ///< 0..1.
    Ref<Material> material;  ///< Optional; its colour tints the blur.
};

}  // namespace engine
