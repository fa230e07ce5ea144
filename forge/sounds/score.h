#pragma once

#include <string_view>

#include "forge/sounds/instruments.h"

/// Music is written as steps of equal length, separated by spaces: "-" holds the note before, "." rests, and "|", a
/// bar line, takes no time.
namespace forge {

struct Pace {
    double stepSeconds;
    double swing = 0;  ///< The share of a step by which every second one comes late.

    double timeOf(size_t step) const { return (double(step) + (step % 2 ? swing : 0)) * stepSeconds; }
};

/// One chord a bar, such as "C Am F#m Bb".
struct Harmony {
    std::string_view chords;
    size_t stepsPerBar = 8;

    size_t stepCount() const;
};

/// Steps are notes, such as "C5 Eb5 F#4", or several at once, "C5+E5".
Sound playMelody(const Instrument& instrument, std::string_view melody, Pace pace);
/// Repeats `pattern` through the harmony. Its steps are tones of the bar's chord: "1" the root, in the octave from
/// `lowestRoot` up, "2" the third, "3" the fifth, "4" the octave, "5" the tenth and "0" the fifth below; "123" strums.
Sound playChords(const Instrument& instrument, std::string_view pattern, std::string_view lowestRoot, Harmony harmony,
                 Pace pace);
/// Repeats `pattern` for `stepCount` steps: "X" is a strong stroke and "x" a light one.
Sound playRhythm(const Sound& stroke, std::string_view pattern, size_t stepCount, Pace pace);

}  // namespace forge
