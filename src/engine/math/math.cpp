/*
 * Implements the scalar, vector and rotation helpers. Public angles are in degrees and become
 * radians only around trigonometric calls. Many functions build on normalized(), which returns
 * zero for very short vectors, so callers test for zero instead of dividing by a tiny length.
 * Wrapping of angles rests on repeat().
 */
#include "engine/math/math.h"

#include <limits>

namespace engine {
namespace {

constexpr float TINY_LENGTH = 1e-5f;

// Lets dampTowards() use one dot() call for both floats and vectors.
float dot(float a, float b) {
    return a * b;
}

template <class T>
T dampTowards(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The floor on smoothTime keeps a time of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within 0..1 for any x of at least 0, so long frames remain
    // stable.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - target;
    const T push = (velocity + offset * omega) * deltaTime;
    const T remaining = (offset + push) * decay;
    velocity = (velocity - push * omega) * decay;
    // A negative product means the step passed the target, so it lands there and stops instead.
    if (dot(offset, remaining) >= 0) return target + remaining;
    velocity = T{};
    return target;
}

float wrapDegrees(float radians) {
    const float angle = repeat(radians * RAD_TO_DEG, 360);
    // Rounding must not turn a hair below zero into nearly a full turn.
    return angle > 360 - 1e-4f ? 0 : angle;
}

}  // namespace

float inverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float signOf(float value) {
    return value >= 0 ? 1 : -1;
}

float repeat(float value, float length) {
    // floor() rounds down for negatives too: -30 with length 360 gives 330. The clamp catches
    // rounding errors, and the result can equal length itself.
    return length == 0 ? 0 : clamp(value - std::floor(value / length) * length, 0, length);
}

float pingPong(float value, float length) {
    // Folds a wave of twice the length: for value 3 and length 2, repeat() gives 3 and the result
    // is 1.
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to) {
    const float delta = repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

int truncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamps as double because a float cannot hold the largest int; it would round up to a value
    // whose cast overflows.
    return std::isnan(value) ? 0 : static_cast<int>(clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(float value) {
    return truncateToInt(std::nearbyint(value));
}

int floorToInt(float value) {
    return truncateToInt(std::floor(value));
}

int ceilToInt(float value) {
    return truncateToInt(std::ceil(value));
}

bool approximately(float a, float b) {
    // The tolerance is purely relative, so only 0 matches 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool approximately(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < TINY_LENGTH;
}

bool approximately(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Both must be
    // unit length.
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

bool isFinite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

bool isFinite(Quat value) {
    return isFinite(Vec3(value.x, value.y, value.z)) && std::isfinite(value.w);
}

float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + signOf(target - current) * maxStep;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for 0 matters when maxStep is negative, as the division would otherwise be 0 / 0.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return dampTowards(current, target, velocity, smoothTime, deltaTime);
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Restates the target next to current, so 350 heads for 370 rather than back to 10. The result
    // is therefore not wrapped.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return dampTowards(current, target, velocity, smoothTime, deltaTime);
}

Vec2 normalized(Vec2 vector) {
    return Vec2(normalized(Vec3(vector, 0)));
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > TINY_LENGTH ? vector / length : Vec3();
}

Vec3 clampLength(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

Vec3 project(Vec3 vector, Vec3 direction) {
    const Vec3 unit = normalized(direction);
    return unit * glm::dot(vector, unit);
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - project(vector, normal);
}

Vec3 perpendicular(Vec3 vector) {
    const Vec3 unit = normalized(vector);
    // The cross product shrinks as its inputs align, so a vector close to the z axis is crossed
    // with UP instead of FORWARD.
    return unit == Vec3() ? RIGHT : glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? FORWARD : UP));
}

float angleBetween(Vec3 a, Vec3 b) {
    if (a == Vec3() || b == Vec3()) return 0;
    // The lengths cancel out in atan2, so neither input need be unit length, and it stays accurate
    // near 0 and 180, where acos would not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RAD_TO_DEG;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return angleBetween(from, to) * signOf(glm::dot(axis, glm::cross(from, to)));
}

Quat euler(Vec3 angles) {
    const Vec3 radians = angles * DEG_TO_RAD;
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Quat euler(float pitch, float yaw, float roll) {
    return euler({pitch, yaw, roll});
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The columns of the matrix are the turned axes. This is the horizontal length of forward,
    // never negative, so pitch stays within 90 degrees of level: euler(100, 0, 0) comes back as
    // (80, 180, 180).
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Straight up or down, yaw and roll are one turn: it all goes to yaw.
    if (level < 1e-4f) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            wrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat axisAngle(Vec3 axis, float angle) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(angle * DEG_TO_RAD, unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == Vec3()) return {};
    const Vec3 right = normalized(glm::cross(up, forward));
    // When up is parallel to forward it cannot settle the roll, so the shortest turn is used.
    if (right == Vec3()) return fromToRotation(FORWARD, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors both parts of the quaternion below vanish, and any perpendicular axis
    // serves for the half turn.
    if (cosine < -1 + 1e-6f) return axisAngle(perpendicular(from), 180);
    // Normalizing yields the half angle that a quaternion needs: at 90 degrees the parts 1 and 1
    // become 0.707 each. A zero input gives the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float angleBetween(Quat a, Quat b) {
    const Quat delta = glm::conjugate(a) * b;
    // The absolute value of w picks the shorter turn, so the result is 0..180.
    return 2 * std::atan2(glm::length(Vec3(delta.x, delta.y, delta.z)), std::abs(delta.w)) * RAD_TO_DEG;
}

Quat nlerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    // Flips `to` when the two lie in opposite halves. signOf() gives 1 for a dot of 0, so `to` is
    // never dropped.
    return glm::normalize(from * (1 - t) + to * (t * signOf(glm::dot(from, to))));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = angleBetween(current, target);
    return angle <= maxAngle || angle == 0 ? target : slerp(current, target, maxAngle / angle);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies the scale before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
