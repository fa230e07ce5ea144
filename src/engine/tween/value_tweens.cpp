/*
 * Builds the ready-made tweens for transforms, fields and plain numbers. Each wraps a getter and a
 * setter into one `Access` and passes it to `detail::create` with the end value and a blend.
 * Nothing is read or written here; that waits until the tween begins. The target decides how long
 * the pointers and references captured here may be used.
 */
#include "engine/tween/tween.h"

namespace engine::tween {
namespace {

using detail::Blend;

// A tween stops before its target goes, so plain pointers are safe; two of them fit an Access without allocating.

template <class T>
Tween fieldTween(Ref<Referent> target, T& field, T to, float seconds) {
    // The field is captured by reference, so it must not move or go before the target does.
    return value(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// The accessors are template arguments, which leaves only the pose to capture. `T` is the type of
// the end value and may differ from the property's: turns pass a Vec3 of angles for a Quat
// property.
template <auto get, auto set, class T>
Tween poseTween(Ref<Transform> target, T to, float seconds, Blend blend = Blend::Linear) {
    Transform* pose = &*target;
    return detail::create(
        target, detail::accessThrough([pose] { return (pose->*get)(); }, [pose](auto value) { (pose->*set)(value); }),
        detail::pack(to), seconds, blend);
}

}  // namespace

Tween move(Ref<Transform> target, Vec3 to, float seconds) {
    return poseTween<&Transform::position, &Transform::setPosition>(target, to, seconds);
}

Tween moveLocal(Ref<Transform> target, Vec3 to, float seconds) {
    return poseTween<&Transform::localPosition, &Transform::setLocalPosition>(target, to, seconds);
}

Tween moveAxis(Ref<Transform> target, int axis, float to, float seconds) {
    if (axis < 0 || axis > 2) throwError("An axis is 0, 1 or 2");
    const auto set = [pose = &*target, axis](float value) {
        // The position is read afresh at each step and only one component replaced, so tweens on
        // different axes can run side by side.
        Vec3 position = pose->position();
        position[axis] = value;
        pose->setPosition(position);
    };
    return value(
        target, [pose = &*target, axis] { return pose->position()[axis]; }, set, to, seconds);
}

Tween scale(Ref<Transform> target, Vec3 to, float seconds) {
    return poseTween<&Transform::localScale, &Transform::setLocalScale>(target, to, seconds);
}

Tween scale(Ref<Transform> target, float to, float seconds) {
    return scale(target, Vec3(to), seconds);
}

Tween rotate(Ref<Transform> target, Quat to, float seconds) {
    return poseTween<&Transform::rotation, &Transform::setRotation>(target, to, seconds, Blend::Rotation);
}

Tween rotateLocal(Ref<Transform> target, Quat to, float seconds) {
    return poseTween<&Transform::localRotation, &Transform::setLocalRotation>(target, to, seconds, Blend::Rotation);
}

Tween rotate(Ref<Transform> target, Vec3 to, float seconds) {
    // The angles are read once, at the start, and blended from that copy, so it does no harm if
    // the transform reports the same pose by other angles later.
    return poseTween<&Transform::eulerAngles, &Transform::setEulerAngles>(target, to, seconds, Blend::Angles);
}

Tween rotateLocal(Ref<Transform> target, Vec3 to, float seconds) {
    return poseTween<&Transform::localEulerAngles, &Transform::setLocalEulerAngles>(target, to, seconds, Blend::Angles);
}

Tween rotateBy(Ref<Transform> target, Vec3 angles, float seconds) {
    // The property is the quaternion, while the end value stays a set of angles for `blended` to
    // scale.
    return poseTween<&Transform::rotation, &Transform::setRotation>(target, angles, seconds, Blend::WorldTurn);
}

Tween rotateLocalBy(Ref<Transform> target, Vec3 angles, float seconds) {
    return poseTween<&Transform::localRotation, &Transform::setLocalRotation>(target, angles, seconds,
                                                                              Blend::LocalTurn);
}

Tween value(Ref<Referent> target, float& field, float to, float seconds) {
    return fieldTween(target, field, to, seconds);
}

Tween value(Ref<Referent> target, Vec3& field, Vec3 to, float seconds) {
    return fieldTween(target, field, to, seconds);
}

Tween value(Ref<Referent> target, Color& field, Color to, float seconds) {
    return fieldTween(target, field, to, seconds);
}

Tween between(Ref<Referent> target, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter answers a constant, so the tween starts at `from`, and `target` serves only as
    // its lifetime. From 0 to 10 over 2 s with the default ease, `set` gets 7.5 after 1 s. Its
    // first call comes when the tween first advances.
    return value(
        target, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace engine::tween
