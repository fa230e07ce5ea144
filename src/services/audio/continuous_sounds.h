#pragma once

#include "services/audio/sound_model.h"

/// Sounds that pause and go on with what the player does.
namespace quellor {

class InputManager;
class ProgressListener;
class ProgressProvider;

/// Runs while it is enabled or, with `onlyWhenTouchMoving`, while the player drags.
class ContinuousSound : public Component {
public:
    std::string soundName;
    bool onlyWhenTouchMoving = false;
    Ref<InputManager> inputManager;
    float lastTouchMovedTimestamp = 0;
    bool isPlaying = false;
    Ref<SoundModel> sound;
    Ref<AudioSource> source;

    void setPlaying(bool playing);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { setPlaying(false); }
    void OnDestroy() override;

    /// Seconds that it goes on after the last movement.
    virtual float silenceTimeout() const = 0;

private:
    void goOn();
};

/// Plays `sound` through a source of its own or, without one, the catalogue's `soundName`.
class PlaySoundModelWhileEnabled : public ContinuousSound {
public:
    float additionalTimeWhenMoving = 0.25f;
    float pitch = 0;  ///< 0 keeps the model's, as with `volume`.
    float volume = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    float silenceTimeout() const override { return additionalTimeWhenMoving; }
};

/// Plays the catalogue's `soundName`.
class PlaySoundWhileEnabled : public ContinuousSound {
protected:
    void OnEnable() override { setPlaying(true); }
    float silenceTimeout() const override { return 0.25f; }
};

/// Plays a clip only as far as the player has come with a goal. It never rewinds.
class SoundEffectBasedOnProgress : public Component {
public:
    Ref<SoundModel> soundModel;
    Ref<ProgressProvider> progressProvider;
    float scale = 1;  ///< The completed fraction at which the clip ends.
    Ref<AudioSource> audioSource;
    Ref<ProgressListener> progressListener;
    bool audioPlaying = false;
    float normalizedTimeScale = 1;
    float lastProgress = 0;  ///< The completed fraction.

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quellor
