#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// What a Tween handle stands for: a value on its way, or a timeline of other nodes.
struct TweenNode {
    enum class State : uint8_t { Playing, Paused, Over };

    uint32_t slot = 0;
    uint64_t serial = 0;  ///< 0 while the node is free.
    State state = State::Playing;
    bool isSequence = false;
    bool hasStart = false;
    bool isRelative = false;
    bool isReversed = false;
    Ease ease = Ease::Unset;
    TweenUpdate moment = TweenUpdate::Normal;
    tween::detail::Blend blend = tween::detail::Blend::Linear;
    int loops = 1;
    double duration = 0;  ///< Of one loop.
    double elapsed = -1;  ///< Over all loops; negative before it begins.
    TweenNode* parent = nullptr;

    Ref<Referent> target;
    Vec4 start, end;
    tween::detail::Access access;

    Ref<Referent> callbackOwner;
    std::function<void()> callback;  ///< For completion. A call in a sequence is an empty sequence with one.
    bool completed = false;

    std::vector<TweenNode*> parts;  ///< In order of `offset`.
    double offset = 0;              ///< Where it begins on its parent's timeline.
    double lastAppendedAt = 0;
    int loopsDone = 0;

    const TweenNode& root() const { return parent ? parent->root() : *this; }
    double totalDuration() const { return loops == Tween::FOREVER ? INFINITY : duration * loops; }
    /// Whether there is nothing left for it to animate or call.
    bool isOrphaned() const;

    /// Fixes both ends, given the value to start from.
    void begin(Vec4 value);
    /// Plays up to `time`. False when `root` was paused or killed on the way; `elapsed` then tells where.
    bool seek(double time, const TweenNode& root);
    /// Writes the value that lies at `progress`, 0..1 before easing.
    void write(float progress);

private:
    void seekValue(double time);
    bool seekSequence(double time, const TweenNode& root);
    bool playLoop(double time, const TweenNode& root);
    void rewindParts(bool restoreValues);
    void complete();
    double warped(double time) const;
    double unwarped(double position, double latest) const;
};

}  // namespace engine
