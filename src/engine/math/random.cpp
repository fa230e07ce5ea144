/*
 * Draws numbers, points and rotations from one 64-bit state. Each draw goes through next(), so the
 * order and number of calls decide what follows.
 */
#include "engine/math/random.h"

namespace engine {

uint64_t Random::next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::value() {
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(next() >> 40) / (1 << 24);
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the distance between two ints can overflow int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(next() % span));
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.f, 2 * PI);
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vec3 Random::onUnitSphere() {
    // Equal bands of height have equal area on a sphere, so a uniform height favours no pole.
    const float height = range(-1.f, 1.f);
    const float angle = range(0.f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Random::rotation() {
    const Vec3 forward = onUnitSphere();
    return lookRotation(forward) * axisAngle(FORWARD, range(0.f, 360.f));
}

}  // namespace engine
