#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

inline float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Unlike std::clamp, this accepts low > high, as designers' values may be: the low bound is tested first.
template <class T>
T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

template <class T>
T lerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "write the first value as a float");
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
T lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// Where `value` lies between the two, 0..1; 0 when they are equal.
float inverseLerp(float from, float to, float value);
/// 1 for zero.
float signOf(float value);
/// Wraps into 0..length; 0 for a length of 0.
float repeat(float value, float length);
float pingPong(float value, float length);
/// The shortest turn, in (-180, 180].
float deltaAngle(float from, float to);
/// These saturate, and give 0 for NaN. Halves round to even.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);
int truncateToInt(float value);

bool approximately(float a, float b);
bool approximately(Vec3 a, Vec3 b);
bool approximately(Quat a, Quat b);
bool isFinite(Vec3 value);
bool isFinite(Quat value);

float moveTowards(float current, float target, float maxStep);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
/// One critically damped step that never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
Vec3 clampLength(Vec3 vector, float maxLength);
Vec3 project(Vec3 vector, Vec3 direction);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// Some unit vector at right angles to `vector`.
Vec3 perpendicular(Vec3 vector);
/// 0..180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat euler(Vec3 angles);
Quat euler(float pitch, float yaw, float roll);
/// Each in [0, 360).
Vec3 toEuler(Quat rotation);
Quat axisAngle(Vec3 axis, float angle);
/// The identity when `forward` is zero.
Quat lookRotation(Vec3 forward, Vec3 up = UP);
Quat fromToRotation(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
/// Both take the short way round, with `t` clamped to 0..1.
Quat nlerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat current, Quat target, float maxAngle);

/// Scales, then turns, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 transformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace engine
