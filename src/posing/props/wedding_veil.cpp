/*
 * Turns one count into the look of a trail, a line material and a camera. A new count is tweened
 * as a share of `maxCount`, and each step of that tween sets the camera, the tiling, the trail
 * speed and the strength of the swing. The frame update then adds the current swing to the speed
 * and hands the sum to the trail.
 */
#include "posing/props/wedding_veil.h"

#include "behaviours/camera/camera_multi_target.h"
#include "behaviours/effects/lines.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/tween/tween.h"

namespace quellor {
namespace {

constexpr float GROWING_SECONDS = 0.5f;

}  // namespace

COMPONENT(WeddingVeil, Generator,
          FIELDS(count, maxCount, paddingStart, paddingEnd, maxPadding, pitchStart, pitchEnd, trailSpeedStartZ,
                 trailSpeedEndZ, trailSpeedStartY, trailSpeedEndY, tilingStart, tilingEnd, oscilationStart,
                 oscilationEnd, oscilation),
          ACTIONS(increment, setCount));

void WeddingVeil::OnStart() {
    trailRenderer = get<TrailRendererWithVelocity>();
    lineRenderer = get<LineRenderer>();
    cameraTarget = CameraMultiTarget::of();
    trailVelocity = {0, trailSpeedStartY, trailSpeedStartZ};
    trailVelocityOffset = 0;
    tween::sequence()
        .append(tween::value(this, trailVelocityOffset, -1, 1).ease(Ease::InSine))
        .append(tween::value(this, trailVelocityOffset, 0, 1).ease(Ease::OutSine))
        .loops(Tween::FOREVER);
}

void WeddingVeil::OnUpdate() {
    trailRenderer->velocity = trailVelocity + UP * (oscilation * trailVelocityOffset);
}

void WeddingVeil::setCount(int newCount) {
    // The share is worked out from `count`, so the old one has to be read before the count
    // changes. With a `maxCount` of 10, going from 2 to 3 tweens from 0.2 to 0.3.
    const float before = grownShare();
    count = newCount;
    tween::between(this, before, grownShare(), GROWING_SECONDS, [this](float share) { interpolate(share); });
}

void WeddingVeil::interpolate(float share) {
    cameraTarget->PaddingDown = eased(Ease::InSine, paddingStart, paddingEnd, share);
    cameraTarget->Pitch = eased(Ease::OutSine, pitchStart, pitchEnd, share);
    // Only stored here; `OnUpdate` passes it to the trail. Speeds of 2 and 6 give 4 at a share of
    // 0.5.
    trailVelocity = {0, lerp(trailSpeedStartY, trailSpeedEndY, share), lerp(trailSpeedStartZ, trailSpeedEndZ, share)};
    lineRenderer->material()->tiling = {lerp(tilingStart, tilingEnd, share), 1};
    oscilation = lerp(oscilationStart, oscilationEnd, share);
}

}  // namespace quellor
