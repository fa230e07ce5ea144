#pragma once

#include "posing/guide/guide_point.h"
#include "screens/framework/ui_manager.h"

namespace quellor {

class LoadingProgressCircle;
class TriggerEvent;

/// The handle that a sight follows.
class SniperGuidePoint : public GuidePoint {
public:
    float reloadDuration = 1.5f;
    float shootingDuration = 1.5f;  ///< How long the sight must dwell on a target.
};

/// A sight in a dark mask. It shoots a target that it has been focused on for long enough, then reloads.
class SniperGuidePointUI : public UIManager {
public:
    Ref<SniperGuidePoint> guidePoint;
    Ref<Image> maskBg;  ///< A child of the sight, which it is moved against so as to stand still.
    Ref<Image> sight;
    Ref<Transform> followedTransform;
    Vec3 lastPosition;
    Ref<RectTransform> canvasRectTransform, rectTransform, bgRectTransform;
    Ref<LoadingProgressCircle> loadingProgressCirclePrefab;  ///< An inactive one of this screen; it is not copied.
    Ref<LoadingProgressCircle> currentLoadingProgressCircle;
    Ref<RectTransform> currentLoadingProgressCircleRt;
    Ref<TriggerEvent> focusedTarget;
    bool reloading = false;

    /// The target is the `TriggerEvent` on or above `aimedAt`.
    void focusOnTarget(Ref<Transform> aimedAt);
    void loseFocusFromTarget();
    void shootTarget();
    void reload();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void armCircle(LoadingProgressCircle& circle);
    void forgetTarget();

    struct CircleAlphas {
        float fill, ring;
    };
    std::optional<CircleAlphas> circleAlphas;  ///< As they were before its first use: a full circle fades away.
};

}  // namespace quellor
