#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr float TAU = 6.28318530718f;

/// One channel of samples.
using Sound = std::vector<float>;

/// A finished file: its resource path and its channels.
struct Recording {
    std::string path;
    std::vector<Sound> channels;
};

inline size_t samplesIn(double seconds) {
    return size_t(std::lround(seconds * SAMPLE_RATE));
}

/// Calls `sampleAt` with the time of each sample, in order.
template <class Function>
Sound synthesize(float seconds, Function sampleAt) {
    Sound sound(samplesIn(seconds));
    for (size_t i = 0; i < sound.size(); ++i) sound[i] = sampleAt(float(i) / SAMPLE_RATE);
    return sound;
}

/// Adds `part` from `seconds` on, lengthening `sound` as needed.
void mix(Sound& sound, const Sound& part, double seconds = 0, float gain = 1);
/// `sound` as heard when it starts again every `length` samples: its tail lies over its beginning.
Sound looped(const Sound& sound, size_t length);
/// Softens both ends, down to silence.
Sound faded(Sound sound, float inSeconds, float outSeconds);
/// With the echo of a small room, and so longer. Two channels with different `roomSize`s near 1 sound wide.
Sound reverberated(const Sound& sound, float amount, float roomSize = 1);
/// Scales so that the loudest tenth of a second has this RMS level, or less where a peak would lack headroom.
void setLoudness(std::vector<Sound>& channels, float level);
/// A mono effect, trimmed, levelled and ready to write.
Recording effectRecording(const std::string& name, const Sound& sound, float level);

/// White noise that is the same on every machine.
class Noise {
public:
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(int32_t(state)) / 2147483648.f;
    }

private:
    uint32_t state = 1;
};

/// The phase of a wave whose frequency may change from sample to sample.
class Oscillator {
public:
    /// 0..1.
    float phase(float frequency) {
        turn += frequency / SAMPLE_RATE;
        return turn -= std::floor(turn);
    }
    float sine(float frequency) { return std::sin(TAU * phase(frequency)); }

private:
    float turn = 0;
};

/// A band-pass filter that may be swept. Its gain at the centre is 1.
class Resonator {
public:
    float filter(float input, float frequency, float bandwidth);

private:
    float low = 0, band = 0;
};

}  // namespace forge
