#pragma once

#include "game/util/generator.h"

namespace engine {
class LineRenderer;
}

namespace quellor {

class CameraMultiTarget;
class TrailRendererWithVelocity;

/// A fluttering veil that grows with its count, while the camera draws back. Each pair of values is for a count of 0
/// and of `maxCount`.
class WeddingVeil : public Generator {
public:
    int count = 0, maxCount = 0;
    float paddingStart = 0, paddingEnd = 0, maxPadding = 15;
    float pitchStart = 0, pitchEnd = 0;
    float trailSpeedStartZ = 0, trailSpeedEndZ = 0;
    float trailSpeedStartY = 0, trailSpeedEndY = 0;
    float tilingStart = 0, tilingEnd = 0;
    float oscilationStart = 0, oscilationEnd = 0;
    Ref<TrailRendererWithVelocity> trailRenderer;
    Ref<LineRenderer> lineRenderer;
    Ref<CameraMultiTarget> cameraTarget;
    Vec3 trailVelocity;
    float trailVelocityOffset = 0;
    float oscilation = 0;

    void increment() { setCount(count + 1); }
    void setCount(int newCount);
    void generate() override { increment(); }
    void clearGenerated() override {}

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float grownShare() const { return maxCount == 0 ? 0 : float(count) / float(maxCount); }
    void interpolate(float share);
};

}  // namespace quellor
