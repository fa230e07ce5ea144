#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace quellor {

/// A clip, and how to play it: `{name: Pops, clip: Sounds/Pops, volume: 0.8}`.
class SoundModel : public DataAsset {
public:
    std::string name;  ///< What `AudioManager` knows it by.
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Ref<AudioSource> source;  ///< The one through which `AudioManager` plays it.

    Ref<AudioSource> createAudioSource(Object& owner) const;
    void lazyInitializeSource(Object& owner);
};

}  // namespace quellor
