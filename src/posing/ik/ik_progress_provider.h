#pragma once

#include "posing/ik/ik_bone_orientation.h"
#include "posing/progress/progress_provider.h"

namespace quellor {

/// The goal of an IK step: the mean, over chosen effectors, of how much of the way to the stored pose below it remains.
class IKProgressProvider : public ProgressProvider {
public:
    /// One effector's share of the goal. Guide points refer to these too.
    class OrientationProgress : public Referent {
    public:
        Ref<IKBoneOrientation> orientation;
        Ref<Transform> boneTransform;
        float originalPositionDelta = 1;  ///< The distance that reads as unsolved.
        Vec3 localPositionDeltaToRelativePivotOrientation;
        bool measureRelativetoPivot = false;
        Ref<Transform> relativePivotTransform;
        Ref<IKBoneOrientation> relativePivotOrientation;
        bool measureUsingEffector = false;
        float lastProgressDistanceToTarget = 0;

        /// Takes the reference distance from the pose that the character has now.
        void start();
        /// Can exceed 1 when measured relative to the body.
        float getProgress();
        Vec3 getTargetPosition() const { return orientation->transform().position(); }
        /// Glides the effector onto the marker.
        void autocomplete(float duration) const;

    private:
        float distanceToTarget() const;
    };

    Ref<IKBoneOrientationCache> orientationCache;
    List<IKEffectorType> types;  ///< The effectors that count.
    List<std::unique_ptr<OrientationProgress>> orientationProgreses;
    float lastProgress = 0;
    bool measureOrientationRelativeToBody = false;  ///< Needs a Body marker.
    Ref<Transform> bodyBoneTransform;
    Ref<IKBoneOrientation> cachedBodyOrientation;
    bool autoAssignToParentCompositeProvider = false;
    bool measureUsingEffectors = false;  ///< Measures from where a limb is asked to be, not from where it is.

    /// 1 for its first few frames, and without a counted marker.
    float getProgress() override;
    void autocomplete(float duration);
    /// Unset when that effector does not count.
    Ref<OrientationProgress> findOrientationProgress(IKEffectorType type) const;

protected:
    void OnCreate() override;
    Routine OnStartRoutine() override;

private:
    void findBodyPivot(const List<Ref<IKBoneOrientation>>& markers);
    void addEntry(const Ref<IKBoneOrientation>& marker);
};

/// The entry nearest to its target, the last on a tie. Unset when all read above 1.
Ref<IKProgressProvider::OrientationProgress> findBestOrientationProgress(
    const List<Ref<IKProgressProvider::OrientationProgress>>& entries);

}  // namespace quellor
