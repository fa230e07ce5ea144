#pragma once

#include "services/audio/one_shot_sounds.h"
#include "services/audio/sound_model.h"

namespace quellor {

/// Plays a sound through a source of its own, whenever it is enabled.
class PlaySoundModel : public DelayedSound {
public:
    Ref<SoundModel> soundModel;
    List<Ref<SoundModel>> additionalSoundModels;  ///< With any, one of them all is picked at the first play.
    /// Lets the sound go on after this object is switched off.
    bool createDedicatedGameObjectUnderLevel = true;
    float volume = -1;  ///< Below 0 keeps the model's, as with `pitch`.
    float pitch = -1;
    Ref<AudioSource> source;

    void fadeTo(float toVolume, float duration, float fadeDelay);
    void fadeToWithLongDuration(float toVolume) { fadeTo(toVolume, 3, 0); }
    /// Always takes half a second.
    void fadeOut(float /*duration*/) { fadeTo(0, 0.5f, 0); }
    void setPitch(float toPitch, float duration, float changeDelay);

protected:
    void playNow() override;

private:
    void createSource();
    void tweenSource(float AudioSource::*field, float to, float duration, float tweenDelay);
};

}  // namespace quellor
