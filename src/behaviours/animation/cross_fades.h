#pragma once

#include "engine/animation/animator.h"
#include "game/util/generator.h"

namespace quellor {

/// Freezes a character at any blend between two states; wire `setTime` to a value that runs from 0 to 1. A transform
/// may glide along between the children "FromOrientation" and "ToOrientation".
class CrossFadeAnimation : public Generator {
public:
    static constexpr int NO_HASH = -1;

    Ref<Animator> animator;
    std::string from, to;  ///< States of the base layer.
    float time = 0;
    Ref<Transform> fromOrientationOffset, toOrientationOffset;
    Ref<Transform> transformToOrient;  ///< Optional.
    bool orientLocalSpace = true;
    int fromHash = NO_HASH, toHash = NO_HASH;
    float fromNormalizedTime = 0, toNormalizedTime = 0;

    virtual void setTime(float fraction);
    void generate() override { crossFadeAnimation(); }
    void clearGenerated() override {}

    virtual void calculateHashes();
    void crossFadeAnimation();
    void crossFadeOrientation();

protected:
    void OnEnable() override;

    void applyBlend();
    /// Where in its clip the second state is shown.
    virtual float targetOffset() const { return toNormalizedTime; }
    virtual void orientInWorld(Vec3 position, Quat rotation);

private:
    void findMissingMarkers();
};

/// A cross-fade that can start from whatever is playing, when `from` is empty, and keep that playing under the blend.
class CrossFadeAnimationV2 : public CrossFadeAnimation {
public:
    float orientationSmoothTime = 0;  ///< Seconds; for a glide in world space.
    bool fluid = false;               ///< Keeps the first state playing.
    bool fadeTargetTime = false;      ///< Scales `toNormalizedTime` by the blend.
    float accumulatedTime = 0;
    float fromAnimationDuration = 0;

    void setTime(float fraction) override;
    void calculateHashes() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

    float targetOffset() const override { return toNormalizedTime * (fadeTargetTime ? time : 1); }
    void orientInWorld(Vec3 position, Quat rotation) override;
};

}  // namespace quellor
