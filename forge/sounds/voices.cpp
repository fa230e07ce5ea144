/*
 * Synthesises wordless voices. A table describes each utterance as syllables that glide between
 * two mouth shapes along a small tune. `speak` renders one syllable by sending a buzz mixed with
 * noise through three resonators, and `makeVoices` lays the syllables on a timeline and passes the
 * sum to `effectRecording` for echo, trimming and level.
 */
#include <array>

#include "forge/sounds/catalogue.h"

namespace forge {
namespace {

constexpr float VOICE_LEVEL = 0.11f;

/// The mouth's three resonances, in Hz, for a small, bright speaker.
using Vowel = std::array<float, 3>;
constexpr Vowel AH{900, 1400, 3000}, EH{650, 2100, 3000}, EE{380, 2600, 3400}, OH{560, 950, 2900}, OO{380, 850, 2700},
    UH{700, 1300, 2800}, MM{280, 1100, 2500}, SS{4800, 5600, 6400};

/// A glide from one vowel to another.
struct Syllable {
    // The table fills these fields by position, so their order matters.
    Vowel from, to;
    float seconds;
    std::array<float, 3> tune;  ///< Semitones above the speaker's pitch at the start, the middle and the end.
    float pause = 0.02f;        ///< Seconds of silence afterwards.
    float breath = 0.04f;       ///< 0 is all voice, 1 a whisper.
};

struct Utterance {
    const char* name;
    float pitch;  ///< Hz.
    std::vector<Syllable> syllables;
    float tremble = 0.15f;  ///< Semitones.
    float level = VOICE_LEVEL;
};

/// Quick nonsense: one syllable for each note of `tune`.
std::vector<Syllable> babble(size_t firstVowel, float seconds, std::initializer_list<float> tune) {
    // Counting starts at `firstVowel`, so it also shifts the rhythm. From 2 with 0.09 seconds, the
    // first syllable glides from OO to OH in 0.09 seconds, and the next from MM to EH in 0.126, as
    // 3 divides by 3.
    constexpr Vowel VOWELS[] = {AH, EE, OH, EH, OO, AH, UH};
    std::vector<Syllable> syllables;
    for (float note : tune) {
        const size_t i = firstVowel + syllables.size();
        const float length = seconds * (i % 3 ? 1 : 1.4f);
        syllables.push_back({i % 2 ? MM : OO, VOWELS[i % std::size(VOWELS)], length, {note - 1, note + 1, note}});
    }
    return syllables;
}

/// The same syllable at each note of `tune`.
std::vector<Syllable> chant(Syllable syllable, std::initializer_list<float> tune) {
    std::vector<Syllable> syllables;
    for (float note : tune) {
        // Shifts the whole contour: {0, 4, 1} at note 3 becomes {3, 7, 4}.
        for (float& semitones : syllables.emplace_back(syllable).tune) semitones += note;
    }
    return syllables;
}

// Values left out at the end of an entry keep their defaults. In "Psst" a breath of 1 silences the
// buzz, so its pitch and empty tunes have no effect.
std::vector<Utterance> utterances() {
    return {
        {"Talk1", 290, babble(0, 0.085f, {0, 3, 1, 5, 2, -1})},
        {"Talk2", 230, babble(2, 0.09f, {2, 0, 3, 0, 6})},
        {"Talk3", 330, babble(4, 0.075f, {4, 2, 5, 0, 2, 1, -2})},
        {"Happy1", 340, {{EE, EH, 0.14f, {0, 3, 6}, 0}, {EH, EE, 0.36f, {6, 9, 5}}}},
        {"Happy2", 330, {{OO, OO, 0.18f, {0, 5, 6}, 0.05f}, {OH, OO, 0.38f, {10, 12, 6}}}},
        {"Happy3", 350, {{EE, EE, 0.13f, {0, 3, 4}, 0.06f}, {MM, EE, 0.36f, {7, 10, 8}}}},
        {"Happy4", 280, {{EE, AH, 0.2f, {0, 5, 4}, 0.04f}, {OH, OO, 0.42f, {9, 11, 4}}}},
        {"LosingBalance2", 230, chant({OO, OH, 0.26f, {0, 4, 1}}, {0, 3, 6}), 0.5f},
        {"LosingBalance3", 250, {{OO, AH, 0.75f, {0, 8, 3}}}, 1.4f},
        {"LosingBalance4", 240, {{UH, UH, 0.13f, {5, 6, 6}, 0.09f}, {OH, OO, 0.4f, {2, 1, -1}}}, 0.6f},
        {"Gasp", 420, {{UH, AH, 0.3f, {0, 4, 8}, 0, 0.75f}}},
        {"PleasedGasp", 380, {{UH, AH, 0.2f, {0, 3, 6}, 0.05f, 0.8f}, {AH, AH, 0.42f, {7, 9, 2}, 0, 0.2f}}},
        {"Surprised", 320, {{OO, OH, 0.34f, {0, 5, 12}}}},
        {"Impressed", 270, {{OO, AH, 0.3f, {0, 4, 7}, 0}, {AH, OO, 0.42f, {7, 5, -1}}}},
        {"Understood", 260, {{AH, AH, 0.14f, {0, 0, 1}, 0.07f}, {UH, AH, 0.34f, {7, 8, 2}}}},
        {"Yawn", 240, {{UH, AH, 0.55f, {0, 5, 8}, 0, 0.4f}, {AH, MM, 0.8f, {8, 1, -5}, 0, 0.3f}}},
        {"OutOfBreath", 240, chant({AH, UH, 0.2f, {1, 0, -2}, 0.13f, 0.85f}, {2, 0, 2, -1}), 0.15f, 0.07f},
        {"Laugh", 330, chant({EH, AH, 0.1f, {1, 2, -1}, 0.055f, 0.25f}, {6, 7, 5, 3, 1, 0})},
        {"Angry", 150, {{MM, UH, 0.6f, {0, 4, -2}, 0, 0.25f}}, 1.2f},
        {"AngryBabbling", 190, babble(1, 0.062f, {5, 0, 6, 1, 7, 2, 8, 6, 3, 9, 0}), 0.8f},
        {"Sad", 280, {{OH, OH, 0.25f, {3, 4, 2}, 0.06f}, {MM, OO, 0.65f, {1, -1, -5}}}, 0.35f},
        {"Cry", 380, chant({OO, AH, 0.4f, {1, 4, -2}, 0.09f, 0.15f}, {3, 1, 0}), 0.9f},
        {"KarateShout", 290, {{EE, EE, 0.16f, {0, 3, 5}, 0.05f, 0.3f}, {EE, AH, 0.3f, {10, 11, 3}, 0, 0.15f}}},
        {"Huh", 240, {{UH, UH, 0.28f, {0, 0, 8}, 0, 0.2f}}},
        {"Aww", 330, {{AH, OH, 0.75f, {4, 6, -3}, 0, 0.12f}}},
        {"Mocking", 330, chant({MM, EH, 0.19f, {0, 0, -0.5f}}, {3, 0, 5, 3, 0})},
        {"Psst",
         300,
         {{UH, SS, 0.04f, {}, 0.01f, 1}, {SS, SS, 0.32f, {}, 0.04f, 1}, {SS, EE, 0.05f, {}, 0, 1}},
         0,
         0.05f},
    };
}

/// A buzz and a breath, shaped by the mouth.
Sound speak(const Utterance& utterance, const Syllable& syllable) {
    constexpr float GAINS[] = {1, 0.6f, 0.25f};
    Oscillator throat;
    Noise noise;
    Resonator mouth[3];
    // The throat, the noise and the mouth keep state from sample to sample, so this must be called
    // once for each sample, in order. They start afresh with each syllable.
    const auto sampleAt = [&](float t) {
        const float along = t / syllable.seconds;
        const auto [start, middle, end] = syllable.tune;
        // Two straight lines that meet at the middle: {0, 4, 1} stands at 2 after a quarter of the
        // syllable and at 2.5 after three quarters.
        const float semitones =
            along < 0.5f ? std::lerp(start, middle, 2 * along) : std::lerp(middle, end, 2 * along - 1);
        // Twelve semitones double the pitch. The tremble swings seven times a second.
        const float pitch = utterance.pitch * std::exp2((semitones + utterance.tremble * std::sin(TAU * 7 * t)) / 12);
        const float angle = TAU * throat.phase(pitch);
        float buzz = 0;
        // Harmonics that weaken as 1 / n approach a sawtooth. Stopping at 14 keeps the highest
        // below half the sample rate for pitches under 1575 Hz, which avoids aliasing.
        for (float harmonic = 1; harmonic <= 14; ++harmonic) buzz += std::sin(angle * harmonic) / harmonic;
        const float source = std::lerp(buzz, 2 * noise.next(), syllable.breath);

        // The fundamental also bypasses the mouth, whose lowest resonance often lies far above it.
        // Without this the voice would sound thinner.
        float sample = 0.2f * (1 - syllable.breath) * std::sin(angle);
        for (size_t i = 0; i < 3; ++i) {
            // The mouth moves fast at first and then settles: halfway through the syllable it has
            // gone 0.5 * 1.5 = 0.75 of the way.
            const float frequency = std::lerp(syllable.from[i], syllable.to[i], along * (2 - along));
            sample += GAINS[i] * mouth[i].filter(source, frequency, 110 + 0.07f * frequency);
        }
        return sample;
    };
    // Before a pause the voice dies away over the last 40% of the syllable. Without one it fades
    // in 0.04 seconds, mostly under the start of the next syllable.
    return faded(synthesize(syllable.seconds, sampleAt), 0.02f, syllable.pause > 0 ? syllable.seconds * 0.4f : 0.04f);
}

}  // namespace

std::vector<Recording> makeVoices() {
    // Syllables without a pause run into each other.
    constexpr float OVERLAP_SECONDS = 0.03f;
    std::vector<Recording> recordings;
    for (const Utterance& utterance : utterances()) {
        Sound sound;
        float time = 0;
        for (const Syllable& syllable : utterance.syllables) {
            mix(sound, speak(utterance, syllable), time);
            // After 0.3 seconds without a pause the next syllable starts at 0.27; after 0.4
            // seconds and a pause of 0.09 it starts at 0.49. A pause after the last syllable adds
            // no silence, as nothing is mixed there.
            time += syllable.seconds + (syllable.pause > 0 ? syllable.pause : -OVERLAP_SECONDS);
        }
        recordings.push_back(effectRecording(utterance.name, sound, utterance.level));
    }
    return recordings;
}

}  // namespace forge
