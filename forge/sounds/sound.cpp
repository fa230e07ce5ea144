/*
 * Works on whole sounds as plain arrays of samples: mixing, looping, fading, reverberation and
 * levelling. `effectRecording` chains most of it, and its order matters: the echoes lengthen the
 * sound, the trimmed end needs a fade, and the level is set last because the earlier steps change
 * it.
 */
#include "forge/sounds/sound.h"

#include <algorithm>

namespace forge {
namespace {

constexpr float PEAK_LIMIT = 0.45f;  // Leaves room for effects to sound together over the music.
constexpr float INAUDIBLE = 0.001f;  // Relative to the peak.
constexpr float REVERB_TAIL_SECONDS = 1.6f;

float peakOf(const Sound& sound) {
    float peak = 0;
    for (float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

float loudestLevel(const Sound& sound) {
    // A sliding sum: each sample's square enters and leaves again one window later. A sound
    // shorter than the window is still divided by the full window, and so counts as quieter.
    const size_t window = samplesIn(0.1);
    double energy = 0, most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i] - (i < window ? 0 : sound[i - window] * sound[i - window]);
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / double(window)));
}

/// Adds repeats of `input`, each quieter and duller than the last.
void addEchoes(Sound& output, const Sound& input, size_t delay) {
    // A ring of `delay` samples, which must not be 0. A slot is read before it is overwritten, so
    // what goes in comes out `delay` samples later.
    Sound line(delay);
    float dulled = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        float& slot = line[i % delay];
        output[i] += slot;
        // A low-pass filter in the loop takes some treble from each repeat, and the 0.78 below
        // makes the repeats die away.
        dulled += 0.55f * (slot - dulled);
        slot = (i < input.size() ? input[i] : 0) + 0.78f * dulled;
    }
}

/// Smears echoes in time without colouring them.
void diffuse(Sound& sound, size_t delay) {
    Sound line(delay);
    for (size_t i = 0; i < sound.size(); ++i) {
        float& slot = line[i % delay];
        // An all-pass filter: both factors must be equal, or some frequencies would come out
        // louder than others.
        const float fed = sound[i] + 0.6f * slot;
        sound[i] = slot - 0.6f * fed;
        slot = fed;
    }
}

void removeOffset(Sound& sound) {
    float drift = 0;
    for (float& sample : sound) {
        drift += 0.004f * (sample - drift);
        sample -= drift;
    }
}

}  // namespace

void mix(Sound& sound, const Sound& part, double seconds, float gain) {
    const size_t start = samplesIn(seconds);
    // `part` must not be `sound` itself, whose size changes here.
    sound.resize(std::max(sound.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) sound[start + i] += part[i] * gain;
}

Sound looped(const Sound& sound, size_t length) {
    Sound loop(length);
    for (size_t i = 0; i < sound.size(); ++i) loop[i % length] += sound[i];
    return loop;
}

Sound faded(Sound sound, float inSeconds, float outSeconds) {
    const auto ramp = [](size_t sample, float seconds) {
        const float t = std::min(1.f, float(sample) / (seconds * SAMPLE_RATE));
        // The curve is flat at both ends, so a fade starts and stops without a corner.
        return t * t * (3 - 2 * t);
    };
    for (size_t i = 0; i < sound.size(); ++i) sound[i] *= ramp(i, inSeconds) * ramp(sound.size() - 1 - i, outSeconds);
    return sound;
}

Sound reverberated(const Sound& sound, float amount, float roomSize) {
    Sound echoes(sound.size() + samplesIn(REVERB_TAIL_SECONDS));
    for (double delay : {0.0241, 0.0283, 0.0317, 0.0359, 0.0397, 0.0431}) {
        addEchoes(echoes, sound, samplesIn(delay * roomSize));
    }
    for (double delay : {0.0113, 0.0047, 0.0017}) diffuse(echoes, samplesIn(delay * roomSize));
    Sound result = sound;
    mix(result, echoes, 0, amount / 4);
    return result;
}

void setLoudness(std::vector<Sound>& channels, float level) {
    // One gain serves all channels, which keeps their balance. With a level of 0.11, a loudest
    // 0.22 allows 0.5 and a peak of 0.6 allows 0.75, so 0.5 wins.
    float gain = INFINITY;
    for (const Sound& channel : channels) {
        gain = std::min({gain, level / loudestLevel(channel), PEAK_LIMIT / peakOf(channel)});
    }
    for (Sound& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

Recording effectRecording(const std::string& name, const Sound& sound, float level) {
    Sound wet = reverberated(sound, 0.1f);
    removeOffset(wet);
    const float floor = peakOf(wet) * INAUDIBLE;
    while (std::abs(wet.back()) < floor) wet.pop_back();
    Recording recording{"Sounds/" + name, {faded(std::move(wet), 0.001f, 0.03f)}};
    setLoudness(recording.channels, level);
    return recording;
}

float Resonator::filter(float input, float frequency, float bandwidth) {
    // `low` and `band` carry over between calls, so one resonator serves one stream, a call per
    // sample.
    const float step = 2 * std::sin(TAU / 2 * frequency / SAMPLE_RATE);
    const float damping = bandwidth / frequency;
    low += step * band;
    band += step * (input - low - damping * band);
    return band * damping;
}

}  // namespace forge
