/*
 * Plays a single clip by time in seconds: `play` binds it and sets the start, then each animation
 * phase advances the time, samples into `pose` and writes that to the objects. An unset
 * `playing.clip` means idle.
 */
#include "engine/animation/clip_player.h"

#include "engine/assets/registration.h"

namespace engine {

COMPONENT(ClipPlayer, Component, FIELDS(clips, playAutomatically, loop), ACTIONS(play));

Ref<AnimationClip> ClipPlayer::clipNamed(const std::string& clipName) const {
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip && clip->name == clipName) return clip;
    }
    throwError("{} has no clip \"{}\"", describe(), clipName);
}

void ClipPlayer::play(const std::string& clipName) {
    // Bound afresh, so that what only an earlier clip moved stays where that left it.
    rig = {};
    playing = rig.bind(transform(), clipNamed(clipName));
    pose = rig.rest();
    // `speed()` looks up the name of `playing.clip`, so `playing` must be set before this.
    time = speed() < 0 ? playing.clip->length : 0;
}

void ClipPlayer::setSpeed(const std::string& clipName, float speed) {
    speeds[clipNamed(clipName)->name] = speed;
}

float ClipPlayer::speed() const {
    const auto found = speeds.find(playing.clip->name);
    return found == speeds.end() ? 1 : found->second;
}

void ClipPlayer::OnEnable() {
    if (playAutomatically && !clips.empty()) play(clips.front()->name);
}

void ClipPlayer::OnPhase(Phase) {
    if (!isPlaying()) return;
    time += Time::delta() * speed();
    // In a clip of 2 seconds, 2.1 becomes 0.1, so the end test below does not stop a loop.
    if (loop) time = repeat(time, playing.clip->length);
    Rig::sample(playing, time, pose);
    rig.write(pose);
    // Tested after writing, so the step that passes either end still poses the objects.
    if (time < 0 || time > playing.clip->length) playing = {};
}

}  // namespace engine
