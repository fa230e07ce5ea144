/*
 * Starts, pauses and stops sounds by editing the voices of the shared `Audio`, where a source
 * finds its own by comparing `source`. A new voice is first heard when `Audio` handles the end of
 * the frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace engine {

COMPONENT(AudioSource, Component, FIELDS(clip, volume, pitch, loop, playOnEnable, spatialBlend),
          ACTIONS(play, pause, resume, stop, playOneShot));

void AudioSource::OnEnable() {
    if (playOnEnable) play();
}

void AudioSource::play() {
    Audio& output = audio();
    // One-shots go on. Removing the old voice first leaves a source at most one that is not a
    // one-shot, which `time` relies on.
    output.stopIf([this](const Audio::Voice& voice) { return voice.source == this && !voice.isOneShot; });
    if (clip && isActiveAndEnabled()) output.voices.push_back({this, clip->samples});
}

void AudioSource::playOneShot(Ref<AudioClip> shot) {
    if (shot && isActiveAndEnabled())
        audio().voices.push_back({.source = this, .samples = shot->samples, .isOneShot = true});
}

void AudioSource::pause() {
    // Voices of other sources are or-ed with false and keep their state.
    for (Audio::Voice& voice : audio().voices) voice.paused |= voice.source == this;
}

void AudioSource::resume() {
    for (Audio::Voice& voice : audio().voices) voice.paused &= voice.source != this;
}

void AudioSource::stop() {
    audio().stopIf([this](const Audio::Voice& voice) { return voice.source == this; });
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(audio().voices, [this](auto& voice) { return voice.source == this && !voice.paused; });
}

float AudioSource::time() const {
    for (const Audio::Voice& voice : audio().voices) {
        if (voice.source == this && !voice.isOneShot) return float(voice.time);
    }
    return 0;
}

}  // namespace engine
