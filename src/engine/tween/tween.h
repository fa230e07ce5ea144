#pragma once

#include "engine/engine.h"
#include "engine/tween/ease.h"

namespace engine {

/// When in the frame a tween advances. `Manual` ones advance in `tween::advanceManual`.
enum class TweenUpdate { Normal, Late, Fixed, Manual };

/// A handle to an animation that plays from its creation, on the game clock, and ends quietly with its target. It
/// reads its start value when it begins. A handle that is empty, or whose tween is over, ignores every call.
///
///     growing.kill();
///     growing = tween::scale(transform(), 1.2f, 0.5f).ease(Ease::OutBack).onComplete(this, [this] { grown(); });
///     co_await tween::move(hand, goal, 1);
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    // Settings, given before the tween first advances or joins a sequence.

    /// OutQuad unless set. On a sequence it warps the whole timeline.
    Tween ease(Ease curve) const;
    /// The end value is an offset from the start value. Give it before `from`.
    Tween relative(bool isRelative = true) const;
    /// Runs the other way: jumps to the end value now, and goes back to the present one.
    Tween from() const;
    /// Jumps to `start` now, and goes from there. A float stands for every component of a vector.
    Tween from(float start) const { return fromValue(Vec4(start)); }
    Tween from(Vec2 start) const { return fromValue(Vec4(start, 0, 0)); }
    Tween from(Vec3 start) const { return fromValue(Vec4(start, 0)); }
    Tween from(Color start) const { return fromValue(start.toVec4()); }
    /// Plays `count` times, or FOREVER, each time from the beginning. Inside a sequence, forever is once.
    Tween loops(int count) const;
    Tween updateOn(TweenUpdate moment) const;
    /// Called after the last loop, unless the tween was killed or `owner` is gone.
    Tween onComplete(Ref<Referent> owner, std::function<void()> callback) const;

    // These three do nothing to a tween inside a sequence, which the sequence controls.

    /// Ends it where it stands.
    void kill() const;
    void pause() const;
    void play() const;

    /// True until it completes or is killed, paused or not.
    explicit operator bool() const;
    /// Waits until it is over, whichever way.
    Routine operator co_await() const;

private:
    friend class Tweens;
    Tween fromValue(Vec4 start) const;

    uint32_t slot = 0;
    uint64_t serial = 0;
};

/// Tweens, pauses and calls on one timeline. Parts whose target is gone are skipped, and it ends when all are.
///
///     blink = tween::sequence().append(tween::scale(eye, 0, 0.1f)).interval(1).call(this, [this] { open(); });
class Sequence : public Tween {
public:
    Sequence() = default;

    /// After everything so far. An empty handle adds nothing.
    Sequence append(Tween part) const;
    /// Beginning together with what was last appended.
    Sequence join(Tween part) const;
    Sequence interval(float seconds) const;
    /// A callback that pauses the sequence stops it exactly there.
    Sequence call(Ref<Referent> owner, std::function<void()> callback) const;

    Sequence ease(Ease curve) const { return Sequence(Tween::ease(curve)); }
    Sequence loops(int count) const { return Sequence(Tween::loops(count)); }
    Sequence updateOn(TweenUpdate moment) const { return Sequence(Tween::updateOn(moment)); }

private:
    friend class Tweens;
    explicit Sequence(Tween handle) : Tween(handle) {}
};

namespace tween {

Sequence sequence();

Tween move(Ref<Transform> target, Vec3 to, float seconds);
Tween moveLocal(Ref<Transform> target, Vec3 to, float seconds);
/// Along one world axis (0 is x, 1 is y, 2 is z), leaving the others free.
Tween moveAxis(Ref<Transform> target, int axis, float to, float seconds);
Tween scale(Ref<Transform> target, Vec3 to, float seconds);
Tween scale(Ref<Transform> target, float to, float seconds);
/// By the shortest turn.
Tween rotate(Ref<Transform> target, Quat to, float seconds);
Tween rotateLocal(Ref<Transform> target, Quat to, float seconds);
/// Each Euler angle goes the short way or, when relative, by all of `to`, whole turns included.
Tween rotate(Ref<Transform> target, Vec3 to, float seconds);
Tween rotateLocal(Ref<Transform> target, Vec3 to, float seconds);
/// Adds a turn, whole turns included, about the world's axes or the target's own.
Tween rotateBy(Ref<Transform> target, Vec3 angles, float seconds);
Tween rotateLocalBy(Ref<Transform> target, Vec3 angles, float seconds);

/// Animates a field that lives as long as `target` does: `tween::value(lamp, lamp->intensity, 0, 1)`.
Tween value(Ref<Referent> target, float& field, float to, float seconds);
Tween value(Ref<Referent> target, Vec3& field, Vec3 to, float seconds);
Tween value(Ref<Referent> target, Color& field, Color to, float seconds);

/// Tweens and sequences that are playing or paused, not counting the parts of sequences.
int liveCount();
void advanceManual(float seconds);

namespace detail {

/// Sets a property to `*value`, or, given null, returns it.
using Access = std::function<Vec4(const Vec4* value)>;

/// How a value gets from one end to the other.
enum class Blend { Linear, Angles, Rotation, WorldTurn, LocalTurn };

Tween create(Ref<Referent> target, Access access, Vec4 to, float seconds, Blend blend = Blend::Linear);

// clang-format off
inline Vec4 pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
inline Vec4 pack(Vec3 value) { return {value.x, value.y, value.z, 0}; }
inline Vec4 pack(Quat value) { return {value.x, value.y, value.z, value.w}; }
inline Vec4 pack(Color value) { return value.toVec4(); }
inline void unpack(const Vec4& packed, float& value) { value = packed.x; }
inline void unpack(const Vec4& packed, Vec2& value) { value = {packed.x, packed.y}; }
inline void unpack(const Vec4& packed, Vec3& value) { value = {packed.x, packed.y, packed.z}; }
inline void unpack(const Vec4& packed, Quat& value) { value = {packed.w, packed.x, packed.y, packed.z}; }
inline void unpack(const Vec4& packed, Color& value) { value = {packed.x, packed.y, packed.z, packed.w}; }
// clang-format on

template <class Get, class Set>
Access accessThrough(Get get, Set set) {
    return [get, set](const Vec4* packed) {
        if (!packed) return pack(get());
        decltype(get()) value;
        unpack(*packed, value);
        set(value);
        return *packed;
    };
}

}  // namespace detail

/// Animates a float, Vec2, Vec3 or Color through a getter and a setter, which are called only while `target` lives.
///
///     tween::value(this, [this] { return ratio; }, [this](float value) { setRatio(value); }, 1, duration);
template <class Get, class Set>
Tween value(Ref<Referent> target, Get get, Set set, decltype(get()) to, float seconds) {
    return detail::create(target, detail::accessThrough(get, set), detail::pack(to), seconds);
}

/// Passes each step from one number to another to `set`, while `target` lives.
Tween between(Ref<Referent> target, float from, float to, float seconds, std::function<void(float)> set);

}  // namespace tween
}  // namespace engine
