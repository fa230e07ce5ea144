/*
 * Defines the instruments as tables of sine waves and turns notes, drum strokes and bursts of
 * noise into samples. All three generators work alike: they compute a sound that dies away
 * exponentially and then fade both its ends, so that it neither starts nor stops with a click.
 */
#include "forge/sounds/instruments.h"

namespace forge {
namespace {

constexpr float HIGHEST_PARTIAL = 12000;  // Hz.
constexpr float VIBRATO_RATE = 5.2f;      // Hz.

}  // namespace

// Each partial is its ratio, gain and decay, followed by the attack, the release and, for some,
// the vibrato. A decay of 6 leaves exp(-3), or 5 percent, after half a second.
const Instrument MARIMBA{{{1, 1, 6}, {4, 0.22f, 22}, {9.9f, 0.04f, 60}}, 0.002f, 0.4f};
const Instrument KALIMBA{{{1, 1, 3.5f}, {2, 0.14f, 6}, {5.9f, 0.1f, 35}}, 0.003f, 0.7f};
const Instrument CHIME{{{1, 1, 3.5f}, {2.76f, 0.16f, 9}, {5.4f, 0.05f, 18}}, 0.002f, 0.9f};
const Instrument MUSIC_BOX{{{1, 1, 2.4f}, {2, 0.2f, 4}, {3, 0.08f, 7}, {6.3f, 0.05f, 25}}, 0.002f, 1};
const Instrument KEYS{{{1, 1, 2}, {2, 0.4f, 3.5f}, {3, 0.14f, 6}, {4, 0.07f, 9}, {7, 0.03f, 24}}, 0.004f, 0.16f};
const Instrument UKULELE{{{1, 1, 5}, {2, 0.55f, 8}, {3, 0.3f, 12}, {4, 0.12f, 17}, {6, 0.06f, 28}}, 0.003f, 0.14f};
const Instrument PIZZICATO{{{1, 1, 10}, {2, 0.6f, 14}, {3, 0.35f, 20}, {4, 0.2f, 28}, {5, 0.1f, 40}}, 0.005f, 0.14f};
// Strong overtones carry the bass on a small speaker.
const Instrument BASS{{{1, 1, 2.5f}, {2, 0.55f, 4}, {3, 0.22f, 7}, {4, 0.08f, 11}}, 0.008f, 0.08f};
const Instrument FLUTE{{{1, 0.7f, 0.5f}, {2, 0.13f, 0.8f}, {3, 0.05f, 1.5f}}, 0.04f, 0.09f, 0.005f};
const Instrument REED{{{1, 0.7f, 1}, {3, 0.3f, 1.5f}, {5, 0.12f, 2}, {7, 0.04f, 3}}, 0.02f, 0.05f, 0.003f};
const Instrument HORN{
    {{1, 0.6f, 1}, {2, 0.4f, 1.5f}, {3, 0.26f, 2.2f}, {4, 0.13f, 3}, {5, 0.06f, 4}}, 0.03f, 0.07f, 0.007f};
const Instrument PAD{{{1, 0.6f, 0.2f}, {1.003f, 0.3f, 0.2f}, {1.998f, 0.14f, 0.3f}}, 0.35f, 0.6f};

Sound Instrument::play(int note, float seconds) const {
    // Twelve semitones double the frequency: note 69 is 440 Hz and note 60 about 262 Hz.
    const float frequency = 440 * std::exp2(float(note - 69) / 12);
    // One factor per sample, shared by all partials so that they waver together. The vibrato takes
    // a third of a second to reach its full depth.
    const Sound wavering = synthesize(seconds + release, [&](float t) {
        return 1 + vibrato * std::fmin(1.f, 3 * t) * std::sin(TAU * VIBRATO_RATE * t);
    });
    Sound sound(wavering.size());
    for (const Partial& partial : partials) {
        // For note 91, at 1568 Hz, the marimba's partial at 9.9 times that is left out.
        if (frequency * partial.ratio > HIGHEST_PARTIAL) continue;
        Oscillator oscillator;
        const float fall = std::exp(-partial.decay / SAMPLE_RATE);
        float gain = partial.gain;
        // Stops early once the partial is too faint to hear.
        for (size_t i = 0; i < sound.size() && gain > 1e-5f; ++i, gain *= fall) {
            sound[i] += gain * oscillator.sine(frequency * partial.ratio * wavering[i]);
        }
    }
    return faded(std::move(sound), attack, release);
}

Sound thump(float fromFrequency, float toFrequency, float seconds) {
    Oscillator oscillator;
    const auto sampleAt = [&](float t) {
        // The same curve drives loudness and pitch. It falls to exp(-5), under 1 percent, by the
        // end, so the slide has then all but arrived.
        const float left = std::exp(-5 * t / seconds);
        return left * oscillator.sine(toFrequency + (fromFrequency - toFrequency) * left);
    };
    return faded(synthesize(seconds, sampleAt), 0.002f, seconds / 4);
}

Sound hiss(float frequency, float bandwidth, float seconds) {
    Noise noise;
    Resonator first, second;
    const auto sampleAt = [&](float t) {
        // Filtering twice narrows the band more steeply than a single pass would.
        const float band = second.filter(first.filter(noise.next(), frequency, bandwidth), frequency, bandwidth);
        return 3 * std::exp(-5 * t / seconds) * band;
    };
    return faded(synthesize(seconds, sampleAt), 0.002f, seconds / 4);
}

}  // namespace forge
