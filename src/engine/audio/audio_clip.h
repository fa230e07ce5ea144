#pragma once

#include "engine/audio/samples.h"
#include "engine/engine.h"

namespace engine {

/// A sound from a WAV, Ogg or FLAC file: `load<AudioClip>("Music/story")`.
class AudioClip : public DataAsset {
public:
    std::shared_ptr<const Samples> samples = std::make_shared<Samples>();

    /// Seconds.
    float length() const { return float(samples->seconds()); }
};

}  // namespace engine
