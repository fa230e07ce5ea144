#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// Plays a clip while it is enabled. Sound ignores the time scale. The fields may be changed at any time, but a new
/// clip is taken up only by `play`.
///
///     - AudioSource: {clip: Sounds/Pops, volume: 0.5, playOnEnable: true}
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< The speed too.
    bool loop = false;
    bool playOnEnable = false;
    /// At 0 the sound is the same from anywhere; at 1 it is panned and fades with its distance from the main camera.
    float spatialBlend = 0;

    /// From the beginning, also when playing or paused.
    void play();
    void pause();
    /// Goes on after `pause`; does nothing to a source that has stopped.
    void resume();
    /// Stops the one-shots too.
    void stop();
    /// Plays `shot` once, over whatever else this source plays.
    void playOneShot(Ref<AudioClip> shot);

    /// True of the clip and of one-shots, unless paused.
    bool isPlaying() const;
    /// Seconds into the clip; 0 once it has stopped or ended.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override { stop(); }
};

}  // namespace engine
