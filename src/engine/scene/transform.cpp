/*
 * Stores each pose relative to its parent and works out the world pose only when somebody asks for
 * it. The setters refuse values that are not finite, write the local pose and mark the subtree
 * stale; the world setters first convert through the parent and then use the local ones. Changing
 * the parent edits the parent pointer and both sibling lists together, then tells the components.
 * Path lookup walks the same links one step at a time.
 */
#include "engine/scene/transform.h"

#include <charconv>

#include "engine/assets/registration.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Vec3 divideOrZero(Vec3 value, Vec3 divisor) {
    // Axis by axis, so one flattened axis gives 0 there and leaves the other two exact instead of
    // spreading infinity or NaN.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) < 1e-12f ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

COMPONENT(Transform, Component,
          ACTIONS(setPosition, setLocalPosition, setEulerAngles, setLocalEulerAngles, setLocalScale, translate,
                  rotate));

bool Transform::accepts(bool finite) const {
    if (!finite) reportError("refused a pose that is not finite");
    return finite;
}

void Transform::setLocalPosition(Vec3 position) {
    // Equality comes first, so setting the same value again leaves the cached poses alone. NaN
    // equals nothing and so still reaches the check.
    if (position == local.position || !accepts(isFinite(position))) return;
    local.position = position;
    markStale();
}

void Transform::setLocalRotation(Quat rotation) {
    if (rotation == local.rotation || !accepts(isFinite(rotation))) return;
    // The inverse functions use the conjugate as the inverse, which holds only at unit length.
    local.rotation = glm::normalize(rotation);
    markStale();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == local.scale || !accepts(isFinite(scale))) return;
    local.scale = scale;
    markStale();
}

void Transform::setLocalPose(Vec3 position, Quat rotation) {
    // One sum tests all seven numbers, since a NaN or infinity in any of them survives squaring
    // and adding. Finite values so large that their squares overflow a float are refused too.
    if (!accepts(std::isfinite(glm::dot(position, position) + glm::dot(rotation, rotation)))) return;
    local.position = position;
    local.rotation = rotation;
    markStale();
}

void Transform::setPosition(Vec3 position) {
    // Where the parent's scale is 0 on an axis, the local coordinate becomes 0 and the requested
    // position is not reached.
    setLocalPosition(parentTransform ? parentTransform->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(parentTransform ? glm::conjugate(parentTransform->rotation()) * rotation : rotation);
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

Vec3 Transform::inverseTransformPoint(Vec3 point) const {
    // The outermost ancestor is undone first. With a parent at x = 10 and scale 2 and this at
    // local x = 3, world 18 becomes 4 in the parent's space and 1 here.
    if (parentTransform) point = parentTransform->inverseTransformPoint(point);
    return divideOrZero(glm::conjugate(local.rotation) * (point - local.position), local.scale);
}

Vec3 Transform::inverseTransformVector(Vec3 vector) const {
    if (parentTransform) vector = parentTransform->inverseTransformVector(vector);
    return divideOrZero(glm::conjugate(local.rotation) * vector, local.scale);
}

void Transform::updateWorld() const {
    const Mat4 own = composeMatrix(local.position, local.rotation, local.scale);
    if (parentTransform) {
        // Asking the parent for its pose refreshes every stale ancestor on the way up.
        const WorldPose& above = parentTransform->world();
        const Mat4& m = above.matrix;
        // Both matrices are affine, so the bottom row is left out of the product and the parent's
        // translation is added to the last column alone.
        for (int i = 0; i < 4; ++i) cached.matrix[i] = m[0] * own[i].x + m[1] * own[i].y + m[2] * own[i].z;
        cached.matrix[3] += m[3];
        cached.rotation = above.rotation * local.rotation;
        cached.scale = above.scale * local.scale;
    } else {
        cached = {own, local.rotation, local.scale};
    }
    stale = false;
}

void Transform::markStale() {
    // A stale transform has only stale descendants, so the walk can end here. Moving a large tree
    // repeatedly between reads visits its children once.
    if (std::exchange(stale, true)) return;
    for (Transform* child : childList) child->markStale();
}

Transform& Transform::root() const {
    return parentTransform ? parentTransform->root() : transform();
}

bool Transform::isWithin(const Transform& ancestor) const {
    return this == &ancestor || (parentTransform && parentTransform->isWithin(ancestor));
}

List<Transform*>& Transform::siblings() const {
    // Depends on the current parent, so a move must remove from this list before it changes
    // `parentTransform` and add to it afterwards.
    return parentTransform ? parentTransform->childList : service<World>().rootsOf(object());
}

void Transform::setParent(const Ref<Transform>& parent, bool keepWorldPose) {
    Transform* const next = parent.pointer();
    if (next == parentTransform || isDestroyed()) return;
    // `isWithin` is true of itself, so this also refuses an object as its own parent. Both
    // refusals come before the first change and leave the tree as it was.
    if (next && next->isWithin(*this))
        throwError("{} cannot become a child of {}", object().path(), next->object().path());
    if (next && next->object().isTemplate() != object().isTemplate()) {
        throwError("{} cannot move between a template and the scene", object().path());
    }
    // A copy, because the cache is overwritten once the pose is read under the new parent.
    const WorldPose before = world();
    siblings().remove(this);
    parentTransform = next;
    siblings().push_back(this);
    markStale();
    // First, because a rectangle answers by moving to its anchors in the new parent.
    notifyParentChanged();
    if (keepWorldPose) {
        setPositionAndRotation(Vec3(before.matrix[3]), before.rotation);
        // Divided per axis: a world scale of 6 under a parent of scale 2 becomes a local 3.
        setLocalScale(next ? divideOrZero(before.scale, next->worldScale()) : before.scale);
    }
    object().refreshActive();
}

int Transform::siblingIndex() const {
    return siblings().indexOf(&transform());
}

void Transform::setSiblingIndex(int index) {
    List<Transform*>& list = siblings();
    if (!list.remove(this)) return;
    // Clamped after the removal, when the list is one shorter: with three siblings, index 9
    // becomes 2, the last place.
    list.insertAt(clamp(index, 0, list.count()), this);
    notifyParentChanged();
}

void Transform::notifyParentChanged() {
    for (const auto& component : object().getAll<Component>()) {
        if (component) component->guard([&] { component->OnParentChanged(); });
    }
}

const Transform* Transform::findDescendant(std::string_view name) const {
    // Direct children win over deeper ones, but after that each child's whole subtree is searched
    // before the next child's.
    if (const Transform* direct = findStep(name)) return direct;
    for (const Transform* child : childList) {
        if (const Transform* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

const Transform* Transform::findStep(std::string_view step) const {
    if (step == ".") return this;
    if (step == "..") return parentTransform;
    // The whole step is compared first, so a child really named "Item#2" wins over the second
    // "Item".
    for (const Transform* child : childList) {
        if (child->name() == step) return child;
    }
    const size_t mark = step.rfind('#');
    int place = 0;
    // Without a number after the mark `place` stays 0 and nothing matches. For "Item#2" the first
    // Item lowers it to 1 and the second to 0, which is the hit.
    if (mark != std::string_view::npos) std::from_chars(step.data() + mark + 1, step.data() + step.size(), place);
    for (const Transform* child : childList) {
        if (place > 0 && child->name() == step.substr(0, mark) && --place == 0) return child;
    }
    return nullptr;
}

Ref<Transform> Transform::findChild(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        // For "Hero//Hand" the first round takes "Hero" and leaves "//Hand", whose double slash
        // makes the second round search at any depth. An empty path returns the starting
        // transform.
        const bool anyDepth = path.starts_with("//");
        path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
        const std::string_view step = path.substr(0, path.find('/'));
        at = anyDepth ? at->findDescendant(step) : at->findStep(step);
        path.remove_prefix(step.size());
    }
    return at;
}

}  // namespace engine
