#pragma once

#include "forge/sounds/sound.h"

namespace forge {

/// A tone made of sine waves that each die away at their own rate.
struct Instrument {
    struct Partial {
        float ratio;  ///< To the note's frequency.
        float gain;
        float decay;  ///< Per second.
    };
    std::vector<Partial> partials;
    float attack = 0.003f;  ///< Seconds.
    float release = 0.1f;   ///< Seconds that it sounds on after the note ends.
    float vibrato = 0;      ///< As a share of the frequency.

    /// `note` counts semitones, with middle C at 60.
    Sound play(int note, float seconds) const;
};

extern const Instrument MARIMBA, KALIMBA, CHIME, MUSIC_BOX, KEYS, UKULELE, PIZZICATO, BASS, FLUTE, REED, HORN, PAD;

/// A sine wave that slides between two frequencies as it dies away: a drum, a thud or a bubble.
Sound thump(float fromFrequency, float toFrequency, float seconds);
/// A band of noise that dies away: a tick, a snap or a smack.
Sound hiss(float frequency, float bandwidth, float seconds);

}  // namespace forge
