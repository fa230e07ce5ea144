/*
 * Turns written music into samples. Text is split into steps, and `perform` walks them, works out
 * how long each sounding step is held, asks a callback for its notes and mixes their tones into
 * one growing sound. Melodies and chords differ in that callback alone; rhythms skip it and mix
 * one ready stroke at the steps' times.
 */
#include "forge/sounds/score.h"

#include <algorithm>
#include <functional>
#include <map>

namespace forge {
namespace {

constexpr double STRUM_SECONDS = 0.011;
constexpr float OFFBEAT_GAIN = 0.82f;

using Steps = std::vector<std::string_view>;
using NotesOfStep = std::function<std::vector<int>(std::string_view text, size_t step)>;

// The words are views into `text`, which must outlive them. Doubled separators give empty words,
// which are dropped.
Steps split(std::string_view text, char separator = ' ') {
    Steps words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        if (!word.empty() && word != "|") words.push_back(word);
        text.remove_prefix(std::min(text.size(), word.size() + 1));
    }
    return words;
}

Steps repeated(std::string_view pattern, size_t count) {
    const Steps once = split(pattern);
    Steps steps;
    // The pattern starts over when it runs out, so it must hold at least one step if `count` is
    // above 0.
    for (size_t i = 0; i < count; ++i) steps.push_back(once[i % once.size()]);
    return steps;
}

/// Semitones above C of the name that `text` begins with.
int pitchClass(std::string_view text) {
    // The index is the semitone, with dots in the places of the black keys: "G" is found at 7, and
    // "Bb" gives 11 - 1 = 10.
    const int natural = int(std::string_view("C.D.EF.G.A.B").find(text[0]));
    return natural + (text.substr(1, 1) == "#") - (text.substr(1, 1) == "b");
}

int noteNamed(std::string_view name) {
    // MIDI numbering, in which C4 is 0 + 12 * 5 = 60. The octave is a single digit at the end.
    return pitchClass(name) + 12 * (name.back() - '0' + 1);
}

Sound perform(const Instrument& instrument, const Steps& steps, Pace pace, const NotesOfStep& notesOf) {
    Sound sound;
    std::map<std::pair<int, size_t>, Sound> played;  // By note and length in samples.
    for (size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "." || steps[step] == "-") continue;
        size_t end = step + 1;
        while (end < steps.size() && steps[end] == "-") ++end;
        double start = pace.timeOf(step);
        // Measured before strumming moves `start`, so all notes of a step get the same length and
        // share cached tones.
        const double seconds = pace.timeOf(end) - start;
        for (int note : notesOf(steps[step], step)) {
            Sound& tone = played[{note, samplesIn(seconds)}];
            if (tone.empty()) tone = instrument.play(note, float(seconds));
            mix(sound, tone, start, step % 2 ? OFFBEAT_GAIN : 1);
            start += STRUM_SECONDS;
        }
    }
    return sound;
}

}  // namespace

size_t Harmony::stepCount() const {
    return split(chords).size() * stepsPerBar;
}

Sound playMelody(const Instrument& instrument, std::string_view melody, Pace pace) {
    return perform(instrument, split(melody), pace, [](std::string_view text, size_t) {
        std::vector<int> notes;
        for (std::string_view name : split(text, '+')) notes.push_back(noteNamed(name));
        return notes;
    });
}

Sound playChords(const Instrument& instrument, std::string_view pattern, std::string_view lowestRoot, Harmony harmony,
                 Pace pace) {
    const Steps chords = split(harmony.chords);
    const int lowest = noteNamed(lowestRoot);
    return perform(instrument, repeated(pattern, harmony.stepCount()), pace, [&](std::string_view text, size_t step) {
        const std::string_view chord = chords[step / harmony.stepsPerBar];
        // Adding 12 keeps the remainder from going negative. From E2, which is 40, a C chord gives
        // 40 + (0 - 4 + 12) % 12 = 48.
        const int root = lowest + (pitchClass(chord) - lowest % 12 + 12) % 12;
        const int third = chord.ends_with('m') ? 3 : 4;
        // Indexed by the pattern's digits, which must be 0 to 5.
        const int intervals[] = {-5, 0, third, 7, 12, 12 + third};
        std::vector<int> notes;
        for (char tone : text) notes.push_back(root + intervals[tone - '0']);
        return notes;
    });
}

Sound playRhythm(const Sound& stroke, std::string_view pattern, size_t stepCount, Pace pace) {
    const Steps steps = repeated(pattern, stepCount);
    Sound sound;
    for (size_t step = 0; step < stepCount; ++step) {
        if (steps[step] != ".") mix(sound, stroke, pace.timeOf(step), steps[step] == "X" ? 1 : 0.5f);
    }
    return sound;
}

}  // namespace forge
