#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "posing/guide/guide_point.h"

namespace quellor {

/// The circle on the screen over a guide point. It follows the point, takes its colour from the point's progress, and
/// autocompletes a point that has come close enough. Whoever makes one sets `guidePoint` and `followedTransform`.
class GuidePointSprite : public Component {
public:
    Ref<Image> image;
    Ref<Transform> followedTransform;
    Ref<RectTransform> canvasRectTransform;
    Ref<RectTransform> rectTransform;
    bool lastTouchDown = false;
    Vec3 lastPosition;
    Ref<GuidePoint> guidePoint;
    bool guidePointWasEnabledLastFrame = false;
    Gradient progressGradient;  ///< From solved at 0 to unsolved at 1, as is the next.
    Gradient flatColorProgressGradient;
    bool alwaysUpdate = false;  ///< Reads the progress in every frame, not only when the point was moved.
    Ref<Level> level;
    bool autocompleted = false;
    Gradient gradient;
    float autocompletionThreshold = 0.18f;
    bool wasWithinAutocompletionArea = false;
    Tween scaleTween;
    Vec2 originalRectTransformSize;

    /// Both are canvas positions. Only an IK point has a target; for any other it is zero.
    Vec3 getHintFromPosition() const;
    Vec3 getHintToPosition() const;

protected:
    void OnCreate() override;
    Routine OnStartRoutine() override;

private:
    void chooseGradient();
    bool isGuidePointEnabled() const;
    void updateVisibility();
    void follow();
    Vec2 toCanvas(Vec3 worldPosition) const;
    Routine doEvaluate();
    void recolor(float progress);
    void tryAutocomplete();
    Vec2 touchSize() const;
    Routine doAnimateTouchSize();
};

/// On a guide point's object: the colours of its circle.
class GuidePointGradientCustomizer : public Component {
public:
    Gradient gradient;
};

}  // namespace quellor
