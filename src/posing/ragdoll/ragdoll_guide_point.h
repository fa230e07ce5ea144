#pragma once

#include "game/util/value_types.h"
#include "posing/guide/guide_point.h"

namespace engine {
class ConfigurableJoint;
}

namespace quellor {

class RagdollGuidePointProgressProviderBehavior;

/// A handle whose control point is a body jointed to a puppet's limb, so that dragging it pulls the limb. A behaviour
/// on or just below its object gives it its goal.
class RagdollGuidePoint : public GuidePoint {
public:
    Ref<Rigidbody> rb;
    Ref<ConfigurableJoint> joint;
    Vec3 originalPosition;
    FlagsVector3 snapToOriginal;  ///< The axes on which it starts level with the limb.
    FlagsVector3 maintainOriginalPositionWhenTouchDown;
    float touchDistanceToPointToMove = 0;  ///< A touch further away is ignored; 0 has no limit.
    LayerMask impenetrableLayerMasks;
    Ref<RagdollGuidePointProgressProviderBehavior> progressBehavior;
    float impenetrableObstacleRaycastLength = 1.5f;
    float massWhenTouchLifted = 0;  ///< 0 leaves the mass alone.
    float originalMass = 0;
    bool maintainKinematic = false;  ///< It stays where it is let go.
    float delayBeforeSnappingToLimb = 0.5f;
    bool isGirl = false, isMan = false;
    bool allowLosingBalancSound = true;

    float getGuidePointSpriteScaleForProgress(float progress) override;
    float getProgress() override;
    bool autocomplete(float duration) override;
    void handleTouchToggled(Vec3 worldPosition, bool touchDown) override;
    void cancelTouch() override;
    /// Refuses a move towards a near obstacle or water.
    Vec3 snapToBounds(Vec3 position) override;
    bool canAutocomplete() override;
    void handleTouchMoved(Vec3 worldPosition, Vec3 touchDelta) override;

    void snapControlPointToLimb() { start(doSnapControlPointLimb()); }
    void setMaintainKinematic(bool maintain) { maintainKinematic = maintain; }

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void findCharacterVoice();
    void updateMass();
    Routine doSnapControlPointLimb();
    Routine doPlayLosingBalance();
};

/// Shows how far its object is from its parent.
class RagdollBoneDistanceMeasurement : public Component {
public:
    float distance = 0;
    Ref<Transform> parent;

protected:
    void OnUpdate() override { distance = glm::length(transform().localPosition()); }
};

}  // namespace quellor
