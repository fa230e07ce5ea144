/*
 * Keeps a sound going while a condition holds and pauses it otherwise, so that it continues from
 * where it was. For `ContinuousSound`, being enabled or touch movement leads to `setPlaying`,
 * which acts on changes only and leaves starting to `goOn`. The progress-driven effect instead
 * compares its clip's position with the latest progress in each update.
 */
#include "services/audio/continuous_sounds.h"

#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/progress/progress_listener.h"
#include "posing/progress/progress_provider.h"
#include "posing/touch/input_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

/// A source that waits at the beginning of the sound for `resume`.
Ref<AudioSource> createPausedSource(const SoundModel& sound, Object& owner) {
    // Starting the source before pausing it gives `resume` a playback to continue.
    Ref<AudioSource> source = sound.createAudioSource(owner);
    source->play();
    source->pause();
    return source;
}

}  // namespace

COMPONENT(ContinuousSound, Component, FIELDS(soundName, onlyWhenTouchMoving), ACTIONS(setPlaying));
COMPONENT(PlaySoundModelWhileEnabled, ContinuousSound, FIELDS(sound, additionalTimeWhenMoving, pitch, volume));
COMPONENT(PlaySoundWhileEnabled, ContinuousSound);
COMPONENT(SoundEffectBasedOnProgress, Component, FIELDS(soundModel, progressProvider, scale));

// With `onlyWhenTouchMoving` the object must sit under a `Level`, whose input manager reports the
// drags.
void ContinuousSound::OnStart() {
    if (!onlyWhenTouchMoving) return;
    inputManager = findParent<Level>(this)->inputManager;
    inputManager->touchMovementListeners.add(this, [this](Vec2) { setPlaying(true); });
    inputManager->touchToggleListeners.add(this, [this](bool down) {
        if (!down) setPlaying(false);
    });
}

// Catches a finger that rests without lifting: with a timeout of 0.25 and the last movement at
// 10.0 s, the sound pauses in the first update after 10.25.
void ContinuousSound::OnUpdate() {
    if (onlyWhenTouchMoving && Time::now() - lastTouchMovedTimestamp > silenceTimeout()) setPlaying(false);
}

void ContinuousSound::OnDestroy() {
    if (source) source->stop();
}

// Refuses to start while inactive, as touch listeners may still call in then. The timestamp is
// renewed before the check for a change, so continued movement keeps pushing the timeout back.
void ContinuousSound::setPlaying(bool playing) {
    if (playing && !isActiveAndEnabled()) return;
    if (playing) lastTouchMovedTimestamp = Time::now();
    if (std::exchange(isPlaying, playing) == playing) return;
    logInfo("setPlaying {}", playing);
    if (playing) {
        goOn();
    } else if (source) {
        source->pause();
    }
}

// Without a source, the first start goes through the catalogue and keeps that sound's shared
// source, so later pauses act on it too. If the name is unknown the source stays unset, and the
// next start looks it up again.
void ContinuousSound::goOn() {
    if (source) {
        source->resume();
        // Switching the object off has stopped its own source.
        if (source->loop && !source->isPlaying()) source->play();
    } else if ((sound = AudioManager::Instance->play(soundName))) {
        source = sound->source;
    }
}

void PlaySoundModelWhileEnabled::OnCreate() {
    if (!sound) return;
    // A source made here sends `goOn` straight to `resume`, so `soundName` is not looked up.
    source = createPausedSource(*sound, object());
    if (pitch > 0 && !approximately(pitch, 0.f)) source->pitch = pitch;
    if (volume > 0 && !approximately(volume, 0.f)) source->volume = volume;
}

void PlaySoundModelWhileEnabled::OnEnable() {
    if (!onlyWhenTouchMoving) setPlaying(true);
}

void SoundEffectBasedOnProgress::OnStart() {
    if (!progressProvider) return;
    audioSource = createPausedSource(*soundModel, object());
    progressListener = object().add<ProgressListener>([this](ProgressListener& listener) {
        listener.progressProvder = progressProvider;
        listener.offset = 1;
        listener.multiplier = -1;
        listener.listeners.add(this, [this](float completed) { lastProgress = completed; });
    });
    // Turns seconds of the clip into progress: a 4 s clip with scale 1 gives 0.25 per second. A
    // clip of length 0 would divide by zero.
    if (const float length = soundModel->clip->length(); length > 0) normalizedTimeScale = scale / length;
}

void SoundEffectBasedOnProgress::OnUpdate() {
    if (!audioSource) return;
    // With 0.25 per second and progress 0.5, the clip runs until 2 s and then waits. Falling
    // progress only pauses it.
    const bool behind = audioSource->time() * normalizedTimeScale < lastProgress;
    if (std::exchange(audioPlaying, behind) != behind) behind ? audioSource->resume() : audioSource->pause();
}

}  // namespace quellor
