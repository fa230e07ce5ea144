#pragma once

#include "engine/ik/full_body_ik.h"
#include "game/util/generator.h"

namespace quellor {

/// A marker whose object stands where one effector of a stored pose belongs.
class IKBoneOrientation : public Component {
public:
    IKEffectorType type = IKEffectorType::Body;
    Ref<IKEffector> effector;
    Ref<Transform> bone;
    Ref<FullBodyIK> ik;  ///< Left out: that of the nearest cache.

    void assignToEffector();
    void assignToBone();
    void saveBoneOrientation();
    void saveEffectorOrientation();
    /// The bone is further than `variance` from the marker.
    bool isPositionChanged(float variance);

protected:
    void OnStart() override { bind(); }

private:
    /// Markers are also used before they start, and while authoring.
    IKEffector& bind();
};

/// A stored pose: the markers below it. Generating makes one for every effector, from the character as it stands.
class IKBoneOrientationCache : public Generator {
public:
    Ref<FullBodyIK> ik;
    List<Ref<IKBoneOrientation>> orientations;

    void generate() override;
    void createType(IKEffectorType type);
    void saveBoneOrientations();
    void saveEffectorOrientations();
    void assignToEffectors();
    void assignToBones();
    void assignBonesToAnimator();
    /// Unset without such a marker.
    Ref<IKBoneOrientation> getCachedOrientation(IKEffectorType type);
    bool isPositionChanged(float variance);

private:
    void findOrientationsIfNone();
};

}  // namespace quellor
