/*
 * Moves a value or a whole timeline to a given time. `seek` is the way in: a value node writes its
 * property through `access`, while a sequence plays its loops one by one and seeks each part to
 * its own local time. All of them watch the state of the same root, so a callback that pauses or
 * kills it stops the walk at once, and each level notes how far it got.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>

namespace engine {
namespace {

using tween::detail::Blend;
using tween::detail::pack;

/// Frame times add up with rounding, which must not cost a whole further frame.
constexpr double TIME_TOLERANCE = 1e-5;

Quat rotationIn(const Vec4& packed) {
    Quat rotation;
    tween::detail::unpack(packed, rotation);
    return rotation;
}

Vec4 blended(Blend blend, const Vec4& start, const Vec4& end, float t) {
    switch (blend) {
        case Blend::Rotation: return pack(glm::normalize(glm::slerp(rotationIn(start), rotationIn(end), t)));
        // Turns scale their angles before these become a rotation, so whole turns survive. A world
        // turn is multiplied on the left, a local one on the right.
        case Blend::WorldTurn: return pack(euler(Vec3(end) * t) * rotationIn(start));
        case Blend::LocalTurn: return pack(rotationIn(start) * euler(Vec3(end) * t));
        // Adding the difference could miss the end by a rounding error.
        default: return t == 1 ? end : start + (end - start) * t;
    }
}

void logFailure(const Ref<Referent>& owner, const std::exception& error) {
    const Ref<Component> component = owner.as<Component>();
    logError("{}: {}", component ? component->describe() : "A tween", error.what());
}

}  // namespace

bool TweenNode::isOrphaned() const {
    if (!isSequence) return !target;
    if (callback && callbackOwner) return false;
    // A sequence of pauses alone still has time to run out. With a callback it gets here only once
    // the owner is gone, and an endless one would never do anything.
    if (parts.empty()) return callback || loops == Tween::FOREVER;
    return std::ranges::all_of(parts, &TweenNode::isOrphaned);
}

void TweenNode::begin(Vec4 value) {
    hasStart = true;
    start = value;
    if (blend == Blend::WorldTurn || blend == Blend::LocalTurn) return;
    if (isRelative) {
        end = blend == Blend::Rotation ? pack(rotationIn(start) * rotationIn(end)) : start + end;
    } else if (blend == Blend::Angles) {
        // The end is moved to lie the short way from the start, so plain blending takes that way.
        for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + deltaAngle(start[axis], end[axis]);
    }
}

void TweenNode::write(float progress) {
    if (!target) return;
    try {
        // The start is read at the first write, so a part sets out from where earlier parts left
        // the property. Later loops reuse it.
        if (!hasStart) begin(access(nullptr));
        const float t = eased(ease, progress);
        const Vec4 value = blended(blend, start, end, isReversed ? 1 - t : t);
        access(&value);
    } catch (const std::exception& error) {
        // It would only fail again in every frame.
        logFailure(std::exchange(target, {}), error);
    }
}

bool TweenNode::seek(double time, const TweenNode& root) {
    const double total = totalDuration();
    const bool reachesEnd = time >= total - TIME_TOLERANCE;
    if (reachesEnd) time = total;
    if (!isSequence) {
        seekValue(time);
    } else if (!seekSequence(time, root)) {
        return false;
    }
    if (reachesEnd && root.state != State::Over) complete();
    return root.state == State::Playing;
}

void TweenNode::seekValue(double time) {
    // A finished part is sought to its total again and again. Not writing then leaves the property
    // to later parts.
    if (time == elapsed) return;
    elapsed = time;
    // At the very end `fmod` would give 0 and jump back to the start. In between, 5 s into loops
    // of 2 s is 1 s, or progress 0.5.
    if (duration == 0 || time == totalDuration()) return write(1);
    write(float((time < duration ? time : std::fmod(time, duration)) / duration));
}

bool TweenNode::seekSequence(double time, const TweenNode& root) {
    hasStart = true;
    // Without this, an endless loop of no length would never leave the `for` below.
    const bool runsOncePerUpdate = loops == Tween::FOREVER && duration <= TIME_TOLERANCE;
    for (;;) {
        const double timeInLoop = time - loopsDone * duration;
        const bool reachesEnd = runsOncePerUpdate || timeInLoop >= duration - TIME_TOLERANCE;
        // Every loop a long step covers is played out, so no callback is missed: from the start to
        // 2.5 with a duration of 1 plays 1, 1 and 0.5.
        if (!playLoop(reachesEnd ? duration : std::max(timeInLoop, 0.0), root)) return false;
        if (!reachesEnd || loopsDone + 1 == loops) return true;
        // An endless loop of no length keeps its end values until the next update.
        rewindParts(!runsOncePerUpdate);
        if (runsOncePerUpdate) return true;
        ++loopsDone;
    }
}

bool TweenNode::playLoop(double time, const TweenNode& root) {
    const double position = warped(time);
    // An ease that swings back takes the timeline back with it.
    for (auto last = parts.rbegin(); last != parts.rend(); ++last) {
        TweenNode* part = *last;
        if (part->offset > position + TIME_TOLERANCE && part->elapsed > 0 && !part->seek(0, root)) return false;
    }
    for (TweenNode* part : parts) {
        if (part->offset > position + TIME_TOLERANCE) break;
        if (part->seek(std::max(position - part->offset, 0.0), root)) continue;
        // If a call at 1.0 pauses a step to 1.3, `elapsed` becomes 1.0 and the other 0.3 is not
        // played.
        elapsed = loopsDone * duration + unwarped(part->offset + part->elapsed, time);
        return false;
    }
    elapsed = loopsDone * duration + time;
    return true;
}

void TweenNode::rewindParts(bool restoreValues) {
    // Last to first, so that where several parts share a property the earliest start value is what
    // remains.
    for (auto last = parts.rbegin(); last != parts.rend(); ++last) {
        TweenNode* part = *last;
        if (restoreValues && part->hasStart) part->write(0);
        part->rewindParts(restoreValues);
        // Being negative, it differs from time 0, so the next loop writes the first value again.
        part->elapsed = -1;
        part->loopsDone = 0;
        part->completed = false;
    }
}

void TweenNode::complete() {
    // Marked before the call, so that seeking the end again does not repeat it.
    if (std::exchange(completed, true) || !callback || !callbackOwner || isOrphaned()) return;
    try {
        callback();
    } catch (const std::exception& error) {
        logFailure(callbackOwner, error);
    }
}

double TweenNode::warped(double time) const {
    if (ease == Ease::Linear || time >= duration) return time;
    return std::max(0.0, duration * eased(ease, float(time / duration)));
}

/// A time, no later than `latest`, at which the timeline reaches `position`.
double TweenNode::unwarped(double position, double latest) const {
    if (ease == Ease::Linear) return position;
    double earliest = std::clamp(elapsed - loopsDone * duration, 0.0, latest);
    // Halves the range while `latest` stays at or past the position. On OutQuad over 1 s, position
    // 0.75 is found at about 0.5.
    while (latest - earliest > TIME_TOLERANCE) {
        const double middle = (earliest + latest) / 2;
        (warped(middle) < position ? earliest : latest) = middle;
    }
    return latest;
}

}  // namespace engine
