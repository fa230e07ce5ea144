/*
 * Edits transforms through a chained builder and works out boxes, paths, rotations and angles.
 * `set` stores the target in the one static instance; later calls of the chain change that target
 * and return the same builder, so `set` must come first. The geometry helpers keep no state
 * between calls, though the smoothing ones also read the frame's delta time.
 */
#include "game/util/transform_utils.h"

#include "engine/render/renderer.h"

namespace quellor {
namespace {

Vec3 withAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

template <class To, class From>
List<To> converted(const std::vector<From>& items, To (*convert)(From)) {
    List<To> result;
    for (const From& item : items) result.push_back(convert(item));
    return result;
}

Vec2 stepTowards(Vec2 from, Vec2 to, float length) {
    const float distance = glm::distance(from, to);
    // Landing on `to` when it is within reach prevents overshoot, and also a division by zero when
    // both points coincide.
    return distance <= length ? to : from + (to - from) / distance * length;
}

}  // namespace

TransformUtils TransformUtils::instance;

bool TransformUtils::isActive(const Component& component) {
    return component.object().activeInHierarchy() && (component.enabled() || component.typeInfo().belongsToEngine());
}

TransformUtils& TransformUtils::set(AnyTransform target) {
    instance.transform = *target;
    return instance;
}

TransformUtils& TransformUtils::moveTo(int axis, float value) {
    transform->setPosition(withAxis(transform->position(), axis, value));
    return *this;
}

TransformUtils& TransformUtils::moveLocallyTo(int axis, float value) {
    transform->setLocalPosition(withAxis(transform->localPosition(), axis, value));
    return *this;
}

TransformUtils& TransformUtils::scaleAlong(int axis, float value) {
    transform->setLocalScale(withAxis(transform->localScale(), axis, value));
    return *this;
}

TransformUtils& TransformUtils::add(Vec3 offset) {
    transform->translate(offset);
    return *this;
}

TransformUtils& TransformUtils::scale(float value) {
    transform->setLocalScale(Vec3(value));
    return *this;
}

TransformUtils& TransformUtils::rotY(float value) {
    transform->setEulerAngles(withAxis(transform->eulerAngles(), 1, value));
    return *this;
}

bool TransformUtils::Approximately(float a, float b, float threshold) {
    return threshold > 0 ? std::abs(a - b) <= threshold : approximately(a, b);
}

void TransformUtils::setLayerRecursively(AnyTransform root, int layer) {
    root->object().visitTree([&](Object& object) { object.layer = layer; });
}

Bounds TransformUtils::getMaxBounds(AnyTransform root) {
    // Starts as a point at the root, so a root without renderers still gives a box there.
    Bounds box{root->position()};
    for (const Ref<Renderer>& renderer : quellor::findAll<Renderer>(root, std::numeric_limits<int>::max())) {
        box.encapsulate(renderer->bounds());
    }
    return box;
}

List<Vec2> TransformUtils::toV2(const std::vector<Vec3>& vectors) {
    return converted<Vec2, Vec3>(vectors, toV2);
}

List<Vec2> TransformUtils::toV2(const std::vector<IntVec2>& vectors) {
    // The plus turns the lambda into a function pointer, without which the template's types could
    // not be deduced.
    return converted(
        vectors, +[](IntVec2 vector) { return vector.toV2(); });
}

List<Vec3> TransformUtils::toV3(const std::vector<Vec2>& vectors) {
    return converted<Vec3, Vec2>(vectors, toV3);
}

// Walks a segment in whole steps and carries the remainder round the corner. With step 2, the path
// (0,0), (3,0), (3,3) gives (0,0), (2,0), (3,1), (3,3): 1 is left before the corner, so 1 is spent
// after it.
List<Vec2> TransformUtils::pathAsSteps(const List<Vec2>& path, float stepLength) {
    // Written as a negation so that NaN is refused too.
    if (!(stepLength > 0)) throwError("stepLength must be > 0");
    List<Vec2> steps{path.front()};
    for (int i = 1; i < path.count(); ++i) {
        float left = glm::distance(steps.back(), path[i]);
        while (left >= stepLength) {
            steps.push_back(stepTowards(steps.back(), path[i], stepLength));
            const float before = std::exchange(left, glm::distance(steps.back(), path[i]));
            // With a step too small for float precision the new point equals the old one, and the
            // loop would never end.
            if (!(left < before)) throwError("stepLength {} is too small to make progress along the path", stepLength);
        }
        if (i + 1 < path.count()) steps.push_back(stepTowards(path[i], path[i + 1], stepLength - left));
    }
    return steps;
}

Bounds TransformUtils::getBounds(const List<Vec2>& points) {
    Bounds box{toV3(points.front())};
    for (Vec2 point : points) box.encapsulate(toV3(point));
    return box;
}

Bounds TransformUtils::encapsulateBounds(const List<Bounds>& boxes) {
    if (boxes.empty()) throwError("Required at least one bounds instance in provided list");
    Bounds whole;
    for (const Bounds& box : boxes) {
        // The default box has no size, so the first box replaces it and the origin is not drawn
        // into the result.
        if (whole.size == Vec3()) {
            whole = box;
        } else {
            whole.encapsulate(box);
        }
    }
    return whole;
}

void TransformUtils::addMargin(Bounds& box, float margin) {
    // The size grows around the centre, so each side moves out by `margin`, in depth as well.
    box.size += 2 * margin;
}

void TransformUtils::addMargin(Bounds& box, float left, float right, float down, float up) {
    box = Bounds::between(box.min() - Vec3(left, down, 0), box.max() + Vec3(right, up, 0));
}

List<float> TransformUtils::getEvenDistributionAroundCenter(float itemWidth, float gap, int count) {
    List<float> centers;
    // Width 2, gap 1 and 3 items give -3, 0 and 3; 2 items give -1.5 and 1.5.
    for (int i = 0; i < count; ++i) centers.push_back((itemWidth + gap) * (i - (count - 1) / 2.f));
    return centers;
}

Vec3 TransformUtils::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return RotatePointAroundPivot(point, pivot, euler(angles));
}

Vec3 TransformUtils::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

Quat TransformUtils::SmoothDampQuaternion(Quat current, Quat target, float smoothTime) {
    return euler(SmoothDampEuler(toEuler(current), toEuler(target), smoothTime));
}

Vec3 TransformUtils::SmoothDampEuler(Vec3 current, Vec3 target, float smoothTime) {
    Vec3 velocity;
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = smoothDampAngle(current[axis], target[axis], velocity[axis], smoothTime, Time::delta());
    }
    return current;
}

Vec3 TransformUtils::SmoothDampVector(Vec3 current, Vec3 target, float smoothTime) {
    Vec3 velocity;
    return smoothDamp(current, target, velocity, smoothTime, Time::delta());
}

float TransformUtils::deltaAngle(float angle1, float angle2) {
    // Takes off one turn at most: 350 and 10 become -10 and 10 and differ by 20, while 170 and
    // -170 stay as they are and differ by 340.
    const auto centered = [](float angle) { return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle; };
    return std::abs(centered(angle1) - centered(angle2));
}

}  // namespace quellor
