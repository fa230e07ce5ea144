/*
 * Turns painted-texel counts into the share of a goal that remains, and hands the main camera's
 * transform to a hit-through painter when enabled.
 */
#include "posing/progress/paint_progress_providers.h"

#include "engine/paint/painter.h"
#include "engine/render/camera.h"

namespace quellor {

COMPONENT(PaintChannelProgressProvider, ProgressProvider, FIELDS(counter, targetCount));

float PaintChannelProgressProvider::getProgress() {
    // A count of 50 against a target of 200 stores 0.25 and returns 0.75. Counts beyond the target
    // still return 0.
    lastProgress = targetCount == 0 ? 0 : clamp01(float(counter->count()) / float(targetCount));
    return 1 - lastProgress;
}

COMPONENT(PaintChannelCounterRatioProgressProvider, ProgressProvider, FIELDS(counter, invertProgress));

float PaintChannelCounterRatioProgressProvider::getProgress() {
    return invertProgress ? counter->ratio() : 1 - counter->ratio();
}

COMPONENT(PaintHitThroughSetCameraPointA, Component);

void PaintHitThroughSetCameraPointA::OnEnable() {
    if (const auto painter = get<HitThroughPainter>()) painter->pointA = Camera::main()->transform();
}

}  // namespace quellor
