/*
 * Runs one layer's state machine on normalized times. `takeTransition` picks a due transition and
 * passes its target to `enter`, which sets up `current`, `previous` and the fade; `advance` moves
 * these on, and `evaluate` turns them into a pose over the layers below. A fade starts either from
 * the `previous` state or, when that has none, from the stored pose `still`. A held pose hides the
 * states until `enter` or `release`.
 */
#include "engine/animation/layer_player.h"

namespace engine {

int hashOfName(std::string_view name) {
    uint32_t hash = 2166136261;
    for (unsigned char letter : name) hash = (hash ^ letter) * 16777619;
    // Dropping the lowest bit leaves 31, which fit an `int` without a sign.
    return int(hash >> 1);
}

float AnimatorParameters::valueOf(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Rig& rig, const Transform& root)
    : weight(layer.weight), layer(&layer) {
    // One binding for each state, in the same order, so that a state's index serves for both.
    for (const AnimatorState& state : layer.states) bindings.push_back(rig.bind(root, state.clip));
    if (!layer.states.empty()) current.state = 0;
}

const AnimatorState& LayerPlayer::stateOf(const Playback& playback) const {
    static const AnimatorState NONE;
    return playback.state < 0 ? NONE : layer->states[playback.state];
}

int LayerPlayer::fullPathHash() const {
    return hashOfName(layer->name + "." + state().name);
}

int LayerPlayer::findState(int hash) const {
    for (int i = 0; i < layer->states.count(); ++i) {
        const std::string& name = layer->states[i].name;
        if (hash == hashOfName(name) || hash == hashOfName(layer->name + "." + name)) return i;
    }
    return -1;
}

Vec3 LayerPlayer::velocity() const {
    const auto of = [&](const Playback& playback) { return stateOf(playback).velocity * stateOf(playback).speed; };
    // Halfway through a fade from standing to 2.7 units a second this gives 1.35. A fade from
    // `still` counts as starting at rest, since `previous` then has no state.
    return isHeld ? Vec3() : lerp(of(previous), of(current), fade);
}

void LayerPlayer::enter(int state, float normalizedTime, float seconds, float progress) {
    // A fade that is cut short goes on from the pose it had reached.
    if (!isHeld && fade < 1) still = shown;
    // Without a state here, `evaluate` fades from `still`: the pose just saved, or the one that
    // was held.
    previous = isHeld || fade < 1 ? Playback() : current;
    current = {state, std::isfinite(normalizedTime) ? normalizedTime : 0};
    fadeSeconds = seconds;
    // A fade of no length is finished at once, which also keeps `advance` from dividing by zero.
    fade = seconds > 0 && progress < 1 ? clamp01(progress) : 1;
    isHeld = false;
}

void LayerPlayer::hold(Rig::Pose pose) {
    still = std::move(pose);
    fade = 1;
    isHeld = true;
}

const AnimatorTransition* LayerPlayer::dueTransition(const AnimatorParameters& parameters, std::string_view trigger,
                                                     bool isTimePassing) const {
    const auto holds = [&](const AnimatorCondition& test) { return test.holdsFor(parameters.valueOf(test.parameter)); };
    for (const AnimatorTransition& transition : layer->transitions) {
        if (transition.trigger != trigger) continue;
        // Without a trigger, a transition from any state must not lead to the current one, or it
        // would be due again at each step. With a trigger it may restart that state.
        const bool leavesHere = transition.from.empty() ? !trigger.empty() || transition.to != state().name
                                                        : transition.from == state().name;
        const bool isTime = !transition.exitTime || (isTimePassing && current.time >= *transition.exitTime);
        if (leavesHere && isTime && std::ranges::all_of(transition.when, holds)) return &transition;
    }
    return nullptr;
}

// Triggers go first, oldest first, and then the transitions that need none. The used trigger stays
// in `parameters`; the caller can tell it from the answer.
const AnimatorTransition* LayerPlayer::takeTransition(const AnimatorParameters& parameters, bool isTimePassing) {
    const AnimatorTransition* due = nullptr;
    for (const std::string& trigger : parameters.triggers) {
        if (!due) due = dueTransition(parameters, trigger, isTimePassing);
    }
    if (!due) due = dueTransition(parameters, "", isTimePassing);
    if (!due) return nullptr;

    // Asking again for the loop that is playing must not make it stumble.
    const bool isPlayingAlready = due->to == state().name && state().loop && !isHeld;
    if (!isPlayingAlready) enter(findState(hashOfName(due->to)), 0, due->duration);
    return due;
}

void LayerPlayer::advance(float seconds) {
    for (Playback* playback : {&current, &previous}) {
        // Half a second of a 2-second clip at speed 1 adds 0.25. `length()` is never 0, even
        // without a clip.
        playback->time += seconds * stateOf(*playback).speed / stateOf(*playback).length();
    }
    if (fade < 1) fade = clamp01(fade + seconds / fadeSeconds);
}

void LayerPlayer::sample(const Playback& playback, Rig::Pose& pose) const {
    if (playback.state < 0) return;
    const AnimatorState& played = stateOf(playback);
    // A time of exactly 1 shows a loop's end, not its start.
    const bool wraps = played.loop && playback.time != 1;
    // In a looping clip of 2 seconds, a time of 1.25 wraps to 0.25 and samples at 0.5 seconds.
    Rig::sample(bindings[playback.state], (wraps ? repeat(playback.time, 1) : playback.time) * played.length(), pose);
}

void LayerPlayer::evaluate(Rig::Pose& pose) {
    // Starting from the incoming pose lets the lower layers show through where this layer's clips
    // move nothing. `shown` is kept before the weight is applied, because `enter` may continue a
    // fade from it.
    shown = pose;
    sample(current, shown);
    if (isHeld) {
        Rig::blend(shown, still, 1);
    } else if (fade < 1) {
        scratch = pose;
        sample(previous, scratch);
        // At a `fade` of 0.25, the old pose still counts for 0.75.
        Rig::blend(shown, previous.state < 0 ? still : scratch, 1 - fade);
    }
    if (weight >= 1) {
        pose = shown;
    } else if (weight > 0) {
        Rig::blend(pose, shown, weight);
    }
}

}  // namespace engine
