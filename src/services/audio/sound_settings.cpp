/*
 * Adjusts catalogue sounds, audio sources or music when a component starts or is enabled. The
 * pitch and volume setters work on the source shared by all catalogue plays of a name, and by
 * default put the former value back when disabled. The remaining components do not undo their
 * change.
 */
#include "services/audio/sound_settings.h"

#include "posing/ragdoll/ragdoll_guide_point.h"
#include "services/audio/audio_manager.h"

namespace quellor {

COMPONENT(SetSoundPitch, Component, FIELDS(soundName, pitch, restoreOnDisable), ACTIONS(setPitch));
COMPONENT(SetSoundVolume, Component, FIELDS(soundName, volume, restoreOnDisable), ACTIONS(setVolume));
COMPONENT(SetAudioSourceParameters, Component, FIELDS(source, volume, spatialBlend));
COMPONENT(FadeAudioSourceVolume, Component, FIELDS(audioSource, targetVolume, duration));
COMPONENT(CustomizeMusic, Component, FIELDS(stopMusic, disableSneakyMusic, overrideSneakyMusicDelay, forceStory));
COMPONENT(AvoidLosingBalanceSound, Component);

// Stores the value as well, so the next enabling applies it again.
void SetSoundPitch::setPitch(float value) {
    pitch = value;
    AudioManager::Instance->setPitch(soundName, pitch);
}

void SetSoundPitch::OnEnable() {
    // The old pitch must be read before `setPitch` overwrites it, or there would be nothing to
    // restore.
    originalPitch = AudioManager::Instance->getPitch(soundName);
    setPitch(pitch);
}

void SetSoundPitch::OnDisable() {
    if (restoreOnDisable && AudioManager::Instance) AudioManager::Instance->setPitch(soundName, originalPitch);
}

void SetSoundVolume::setVolume(float value) {
    volume = value;
    AudioManager::Instance->setVolume(soundName, volume);
}

void SetSoundVolume::OnEnable() {
    originalVolume = AudioManager::Instance->getVolume(soundName);
    setVolume(volume);
}

// The manager may already be unset when this is disabled, hence the check that `OnEnable` does
// without.
void SetSoundVolume::OnDisable() {
    if (restoreOnDisable && AudioManager::Instance) AudioManager::Instance->setVolume(soundName, originalVolume);
}

void SetAudioSourceParameters::OnEnable() {
    source->volume = volume;
    source->spatialBlend = spatialBlend;
}

void FadeAudioSourceVolume::OnEnable() {
    tween::value(audioSource, audioSource->volume, targetVolume, duration);
}

Routine CustomizeMusic::doCustomize() {
    if (!stopMusic && !forceStory) co_return;
    // The game flow asks for the level's usual music first.
    for (int i = 0; i < 3; ++i) co_await endOfFrame();
    if (stopMusic) AudioManager::Instance->stopMusic(true);
    // With both flags set, Story still plays: `playMusic` acts a frame later, and the stop has
    // cleared the current type, so the request counts as new.
    if (forceStory) AudioManager::Instance->playMusic(AudioManager::MusicType::Story, 0.5f);
}

// Does nothing if this object has no guide point.
void AvoidLosingBalanceSound::OnStart() {
    if (const auto guidePoint = get<RagdollGuidePoint>()) guidePoint->allowLosingBalancSound = false;
}

}  // namespace quellor
