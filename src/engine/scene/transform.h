#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An object's pose and its place in the tree. Setting a value that is not finite is a logged error and changes
/// nothing.
class Transform : public Component {
public:
    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    Vec3 localEulerAngles() const { return toEuler(local.rotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(euler(angles)); }
    /// The quick way for solvers: `rotation` must be of unit length.
    void setLocalPose(Vec3 position, Quat rotation);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return world().rotation; }
    /// Exact unless a turned child hangs under an unevenly scaled parent.
    Vec3 worldScale() const { return world().scale; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(euler(angles)); }
    void setPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 right() const { return rotation() * RIGHT; }
    Vec3 up() const { return rotation() * UP; }
    Vec3 forward() const { return rotation() * FORWARD; }

    /// By an offset in world space.
    void translate(Vec3 offset) { setPosition(position() + offset); }
    /// About its own axes.
    void rotate(Vec3 angles) { setLocalRotation(local.rotation * euler(angles)); }
    void lookAt(Vec3 point, Vec3 up = UP) { setRotation(lookRotation(point - position(), up)); }

    /// From its own space to the world's.
    const Mat4& matrix() const { return world().matrix; }
    Vec3 transformPoint(Vec3 point) const { return engine::transformPoint(matrix(), point); }
    Vec3 transformVector(Vec3 vector) const { return engine::transformVector(matrix(), vector); }
    Vec3 transformDirection(Vec3 direction) const { return rotation() * direction; }
    /// An axis that is scaled to nothing gives 0.
    Vec3 inverseTransformPoint(Vec3 point) const;
    Vec3 inverseTransformVector(Vec3 vector) const;
    Vec3 inverseTransformDirection(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    Ref<Transform> parent() const { return parentTransform; }
    Transform& root() const;
    /// Unset makes it a root. Throws when it would become its own ancestor.
    void setParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    /// True of itself too.
    bool isWithin(const Transform& ancestor) const;
    int childCount() const { return childList.count(); }
    Transform& child(int index) const { return *childList[index]; }
    /// A snapshot, safe to walk while the tree changes.
    List<Ref<Transform>> children() const { return {childList.begin(), childList.end()}; }
    int siblingIndex() const;
    /// Clamped, so that a large index means last.
    void setSiblingIndex(int index);
    /// Follows a path of names, active or not: "Arm/Hand", "..", "Item#2" for the second of a name, "Hero//Hand" for a
    /// Hand at any depth below Hero. Unset when it leads nowhere.
    Ref<Transform> findChild(std::string_view path) const;

private:
    friend class Object;
    friend class TreeCopy;
    friend class World;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
    };

    const WorldPose& world() const {
        if (stale) updateWorld();
        return cached;
    }
    void updateWorld() const;
    void markStale();
    bool accepts(bool finite) const;
    List<Transform*>& siblings() const;
    void notifyParentChanged();
    const Transform* findDescendant(std::string_view name) const;
    const Transform* findStep(std::string_view step) const;

    LocalPose local;
    mutable WorldPose cached;
    mutable bool stale = true;  ///< Implies that every descendant is.
    Transform* parentTransform = nullptr;
    List<Transform*> childList;
};

}  // namespace engine
