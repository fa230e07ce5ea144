#pragma once

#include "engine/ik/full_body_ik.h"
#include "engine/tween/tween.h"
#include "posing/guide/guide_point.h"

namespace quellor {

/// A handle on a character's head, which bends the upper body along. It has no goal of its own, and takes a touch
/// anywhere on its plane.
class IKHeadPoint : public GuidePoint {
public:
    Ref<IKHeadEffector> ik;
    bool movingToBone = false;
    Tween movingToBoneTween;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;
    float boundaryRadius = 0;  ///< Around `originalPosition`; 0 has no boundary.
    Vec3 originalPosition;

    void handleTouchToggled(Vec3 worldPosition, bool touchDown) override;
    Vec3 snapToBounds(Vec3 position) override;
    void handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 headPosition() const { return ik->ik->bone(HumanBone::Head)->position(); }
    bool mayReturnToHead() const;
    Routine doPoseToAnimation();
    Routine doSnapControlPointBackToBone();
    Routine doSyncControlPointWithBone();
};

}  // namespace quellor
