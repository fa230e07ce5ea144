#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

/// Components that change how other things sound.
namespace quellor {

/// Retunes a sound of the catalogue, for whoever plays it.
class SetSoundPitch : public Component {
public:
    std::string soundName;
    float pitch = 0;
    bool restoreOnDisable = true;
    float originalPitch = 1;

    void setPitch(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Changes the volume of a sound of the catalogue, for whoever plays it.
class SetSoundVolume : public Component {
public:
    std::string soundName;
    float volume = 0;
    bool restoreOnDisable = true;
    float originalVolume = 1;

    void setVolume(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SetAudioSourceParameters : public Component {
public:
    Ref<AudioSource> source;
    float volume = 0;
    float spatialBlend = 0;

protected:
    void OnEnable() override;
};

class FadeAudioSourceVolume : public Component {
public:
    Ref<AudioSource> audioSource;
    float targetVolume = 0;
    float duration = 0.5f;

protected:
    void OnEnable() override;
};

/// On a level's root, overrides its music.
class CustomizeMusic : public Component {
public:
    bool stopMusic = false;
    bool disableSneakyMusic = false;
    float overrideSneakyMusicDelay = 0;  ///< Seconds; counts when above 1.
    bool forceStory = false;

protected:
    void OnEnable() override { start(doCustomize()); }

private:
    Routine doCustomize();
};

/// Keeps the ragdoll guide point on its object from crying out.
class AvoidLosingBalanceSound : public Component {
protected:
    void OnStart() override;
};

}  // namespace quellor
