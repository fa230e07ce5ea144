#pragma once

#include "engine/render/effects/effect_renderer.h"

namespace engine {

/// Draws a ribbon through points, turned to face the camera. Its texture and its gradient run from the first point
/// to the last.
///
///     - LineRenderer: {positions: [[0, 0, 0], [0, 3, 0]], useWorldSpace: false, width: 0.2, color: "#ff6f91"}
class LineRenderer : public EffectRenderer {
public:
    List<Vec3> positions;
    bool useWorldSpace = true;  ///< Otherwise the positions are in its object's space.
    float width = 0.1f;         ///< In world units.
    Curve widthCurve;           ///< Scales the width along the line, if it has keys.
    Gradient colorGradient;
    bool roundEnds = true;

protected:
    void build(const View& view, Builder& builder) const override;

private:
    /// A cut across the ribbon.
    struct Rib {
        Vec3 position;
        Vec3 direction;
        Vec3 halfWidth;
        float along = 0;  ///< 0..1 of the length.
    };

    std::vector<Rib> ribs(const View& view) const;
    void addRoundEnd(const Rib& rib, Vec3 outwards, Builder& builder) const;
};

/// Draws where its object has lately been, with the newest point first.
class TrailRenderer : public LineRenderer {
public:
    float lifetime = 0.5f;  ///< Seconds.
    float minVertexDistance = 0.1f;

    TrailRenderer() { joinPhase(Phase::Effects); }

    void clear();

protected:
    void OnEnable() override { clear(); }
    void OnPhase(Phase) override;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    std::vector<Mark> marks;  ///< Newest first.
};

}  // namespace engine
