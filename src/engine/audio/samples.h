#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound, mono or stereo.
struct Samples {
    std::vector<int16_t> values;  ///< The channels take turns.
    int channelCount = 1;
    int rate = 44100;  ///< Hz.

    /// Throws an error that names the file when it is missing, damaged or has more than two channels.
    static Samples read(const std::string& file);

    double seconds() const { return double(values.size()) / channelCount / rate; }
};

}  // namespace engine
