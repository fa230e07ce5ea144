/*
 * Creates, configures, advances and frees tweens, which callers know only by slot and serial. A
 * call on a handle goes through `Tweens::find`, and does nothing when that gives null. Each phase
 * advances the root nodes of its moment through `TweenNode::seek`, and a sequence passes the time
 * on to its parts. Killing or completing only marks a node as over; the sweep at the end of the
 * frame returns its slot. A sequence must be put together before it first advances or joins
 * another.
 */
#include "engine/tween/tween.h"

#include <deque>

#include "engine/tween/tween_node.h"

namespace engine {

ENUM(TweenUpdate, Normal, Late, Fixed, Manual);

namespace {

using State = TweenNode::State;

/// Never reset, so that a handle kept from an earlier run matches nothing.
uint64_t lastSerial = 0;

}  // namespace

/// Owns and advances the tweens of a run. Nodes never move, and are freed only while no callback is running.
class Tweens : public Service {
public:
    Tween create() {
        if (freeSlots.empty()) {
            freeSlots.push_back(uint32_t(nodes.size()));
            // A deque that grows at its end leaves its elements in place, so the node pointers in
            // `roots`, `parts` and `parent` stay valid.
            nodes.emplace_back().slot = freeSlots.back();
        }
        TweenNode& node = nodes[freeSlots.back()];
        freeSlots.pop_back();
        // A reused slot gets a new serial, so handles to its former tween no longer match.
        node.serial = ++lastSerial;
        roots.push_back(&node);
        Tween handle;
        handle.slot = node.slot;
        handle.serial = node.serial;
        return handle;
    }

    Sequence createSequence() {
        const Tween handle = create();
        TweenNode& node = *find(handle);
        node.isSequence = true;
        // Unset would mean OutQuad, and would warp the timeline of every sequence.
        node.ease = Ease::Linear;
        return Sequence(handle);
    }

    /// Null unless the tween is playing or paused.
    static TweenNode* find(Tween handle) {
        if (!handle.serial || !Run::exists()) return nullptr;
        std::deque<TweenNode>& nodes = service<Tweens>().nodes;
        if (handle.slot >= nodes.size() || nodes[handle.slot].serial != handle.serial) return nullptr;
        TweenNode& node = nodes[handle.slot];
        // A part goes by the state of its outermost sequence, so killing that ends the handles of
        // all its parts too.
        return node.root().state == State::Over ? nullptr : &node;
    }

    void advance(TweenUpdate moment, float seconds) {
        // The flag keeps a callback that calls `advanceManual` from starting a round inside this
        // one. The negated comparison also turns away NaN.
        if (advancing || !(seconds > 0)) return;
        advancing = true;
        // Tweens made by a callback wait for the next round.
        for (size_t i = 0, count = roots.size(); i < count; ++i) {
            // Looked up by index, because a callback that creates a tween may make `roots`
            // reallocate.
            TweenNode& node = *roots[i];
            // A tween that joined a sequence stays in `roots` until the sweep, and would otherwise
            // advance twice.
            if (node.moment == moment && !node.parent && node.state != State::Over) advance(node, seconds);
        }
        advancing = false;
    }

    void OnPhase(Phase phase) override {
        if (phase == Phase::FixedUpdate) advance(TweenUpdate::Fixed, Time::delta());
        if (phase == Phase::Tweens) advance(TweenUpdate::Normal, Time::delta());
        if (phase == Phase::LateUpdate) advance(TweenUpdate::Late, Time::delta());
        if (phase == Phase::FrameEnd) sweep();
    }

    int liveCount() const {
        return int(std::ranges::count_if(roots, [](const TweenNode* node) {
            return !node->parent && node->state != State::Over && !node->isOrphaned();
        }));
    }

private:
    static void advance(TweenNode& node, float seconds) {
        // `elapsed` is -1 before the start, so a first step of 0.02 must count from 0 to land on
        // 0.02.
        if (node.state == State::Playing) node.seek(std::max(node.elapsed, 0.0) + seconds, node);
        if (node.completed) node.state = State::Over;
    }

    /// Forgets what is over or has joined a sequence.
    void sweep() {
        // Nodes are released only after this pass. Releasing a sequence clears the `parent` of its
        // parts, and a part still waiting further on in `roots` would then look like an orphaned
        // root and be released twice.
        std::erase_if(roots, [this](TweenNode* node) {
            if (node->parent) return true;
            if (node->state != State::Over && !node->isOrphaned()) return false;
            over.push_back(node);
            return true;
        });
        for (TweenNode* node : over) release(*node);
        over.clear();
    }

    void release(TweenNode& node) {
        for (TweenNode* part : node.parts) release(*part);
        freeSlots.push_back(node.slot);
        // This sets the serial to 0, which `find` accepts from no handle, and drops the callbacks
        // with all they captured.
        node = {.slot = node.slot};
    }

    std::deque<TweenNode> nodes;
    std::vector<uint32_t> freeSlots;
    std::vector<TweenNode*> roots;  ///< In order of creation.
    std::vector<TweenNode*> over;
    bool advancing = false;
};

namespace {

void setState(Tween handle, State state) {
    if (TweenNode* node = Tweens::find(handle); node && !node->parent) node->state = state;
}

/// Null when the sequence is over.
TweenNode* timelineOf(Sequence sequence) {
    TweenNode* node = Tweens::find(sequence);
    // A parent has already counted this sequence's length, so growing it later would upset the
    // parent's timeline.
    if (node && (node->hasStart || node->parent)) throwError("A sequence cannot grow once it is in use");
    return node;
}

void addPart(TweenNode& timeline, Tween handle, double offset) {
    TweenNode* part = Tweens::find(handle);
    if (!part) return;
    if (part->parent || part == &timeline) throwError("A tween can be a part of only one other sequence");
    part->parent = &timeline;
    // Offsets never decrease, as a part begins either at the current end or with the last one
    // appended; `playLoop` relies on that order. Append 1 s, append 0.5 s and join 2 s: the
    // offsets are 0, 1 and 1, and the duration is 3.
    part->offset = timeline.lastAppendedAt = offset;
    // An endless part would make the timeline infinitely long, and nothing could follow it.
    if (part->loops == Tween::FOREVER) part->loops = 1;
    timeline.parts.push_back(part);
    timeline.duration = std::max(timeline.duration, offset + part->totalDuration());
}

// The handle is taken by value, so the coroutine keeps its own copy while it waits.
Routine doWaitFor(Tween handle) {
    while (handle) co_await nextFrame();
}

double lengthOf(float seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

Tween Tween::ease(Ease curve) const {
    if (TweenNode* node = Tweens::find(*this)) node->ease = curve;
    return *this;
}

Tween Tween::relative(bool isRelative) const {
    if (TweenNode* node = Tweens::find(*this)) node->isRelative = isRelative;
    return *this;
}

Tween Tween::from() const {
    if (TweenNode* node = Tweens::find(*this); node && node->target) {
        // Both ends are fixed from the present value before the direction turns, so `relative` has
        // to be set by now. The ease may still follow, as every curve is 0 at progress 0.
        node->begin(node->access(nullptr));
        node->isReversed = true;
        node->write(0);
    }
    return *this;
}

Tween Tween::fromValue(Vec4 start) const {
    if (TweenNode* node = Tweens::find(*this); node && node->target) {
        // The given start takes the place of the property's own value. A relative 3 from 2 ends at
        // 5.
        node->begin(start);
        node->write(0);
    }
    return *this;
}

Tween Tween::loops(int count) const {
    if (TweenNode* node = Tweens::find(*this); node && !node->parent) {
        // The count cannot fall below the loop now playing: with two loops done the least is 3,
        // and a count of 0 means 1.
        node->loops = count < 0 ? FOREVER : std::max(count, node->loopsDone + 1);
    }
    return *this;
}

Tween Tween::updateOn(TweenUpdate moment) const {
    // Only a root's moment is looked at, so on a part this changes nothing.
    if (TweenNode* node = Tweens::find(*this)) node->moment = moment;
    return *this;
}

Tween Tween::onComplete(Ref<Referent> owner, std::function<void()> callback) const {
    if (TweenNode* node = Tweens::find(*this)) {
        node->callbackOwner = owner;
        node->callback = std::move(callback);
    }
    return *this;
}

void Tween::kill() const {
    // This is final: `find` no longer returns the node, so `play` cannot bring it back.
    setState(*this, State::Over);
}

void Tween::pause() const {
    setState(*this, State::Paused);
}

void Tween::play() const {
    setState(*this, State::Playing);
}

Tween::operator bool() const {
    const TweenNode* node = Tweens::find(*this);
    return node && !node->isOrphaned();
}

Routine Tween::operator co_await() const {
    return doWaitFor(*this);
}

Sequence Sequence::append(Tween part) const {
    if (TweenNode* timeline = timelineOf(*this)) addPart(*timeline, part, timeline->duration);
    return *this;
}

Sequence Sequence::join(Tween part) const {
    if (TweenNode* timeline = timelineOf(*this)) addPart(*timeline, part, timeline->lastAppendedAt);
    return *this;
}

Sequence Sequence::interval(float seconds) const {
    if (TweenNode* timeline = timelineOf(*this)) {
        // A `join` after the pause begins with the pause, while an `append` begins after it.
        timeline->lastAppendedAt = timeline->duration;
        timeline->duration += lengthOf(seconds);
    }
    return *this;
}

Sequence Sequence::call(Ref<Referent> owner, std::function<void()> callback) const {
    // The check comes first because a sequence made for a finished timeline would join nothing,
    // play by itself and still call back.
    return timelineOf(*this) ? append(tween::sequence().onComplete(owner, std::move(callback))) : *this;
}

Sequence tween::sequence() {
    return service<Tweens>().createSequence();
}

int tween::liveCount() {
    return service<Tweens>().liveCount();
}

void tween::advanceManual(float seconds) {
    service<Tweens>().advance(TweenUpdate::Manual, seconds);
}

Tween tween::detail::create(Ref<Referent> target, Access access, Vec4 to, float seconds, Blend blend) {
    // Checked before a node is taken, so that a throw leaves none behind.
    if (!target) throwError("A tween needs a target");
    const Tween handle = service<Tweens>().create();
    TweenNode& node = *Tweens::find(handle);
    node.target = target;
    node.access = std::move(access);
    node.end = to;
    node.duration = lengthOf(seconds);
    node.blend = blend;
    return handle;
}

}  // namespace engine
