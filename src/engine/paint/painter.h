#pragma once

#include "engine/paint/paintable_surface.h"

namespace engine {

/// While enabled, paints where the ray from `pointA` through `pointB` first meets a paintable surface. Its strokes
/// are unbroken however fast the points move.
///
///     - HitThroughPainter: {pointB: ../Sponge, brush: {color: "#ffffff00", radius: 0.5}}
class HitThroughPainter : public Component {
public:
    Ref<Transform> pointA;
    Ref<Transform> pointB;  ///< Unset means its own object.
    Brush brush;

    HitThroughPainter() { joinPhase(Phase::Effects); }

protected:
    void OnDisable() override { lastHit = {}; }
    void OnPhase(Phase) override;

private:
    struct Hit {
        Ref<PaintableSurface> surface;
        Vec3 localPoint;
    };

    Hit findHit() const;

    Hit lastHit;
};

/// Measures how much of a surface has been painted.
class PaintChangeCounter : public Component {
public:
    Ref<PaintableSurface> surface;  ///< Unset means the one on its own object.
    float threshold = 0.1f;         ///< How far a channel of a texel must have moved, 0..1.

    /// In texels.
    int count() const { return measured().changedTexelCount(threshold); }
    /// 0..1.
    float ratio() const { return float(count()) / float(std::max(measured().texelCount(), 1)); }

private:
    const PaintableSurface& measured() const { return surface ? *surface : *get<PaintableSurface>(); }
};

}  // namespace engine
