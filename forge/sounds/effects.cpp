/*
 * Synthesizes the short sounds of the game, either as little tunes played on instruments or as
 * layers of thumps and filtered noise. Each function returns a bare Sound; makeEffects gives it a
 * name and a level and turns it into a Recording. Sounds that come in numbered variants are listed
 * in FAMILIES, where a word, a range of numbers and a function stand for the whole set.
 */
#include "forge/sounds/catalogue.h"
#include "forge/sounds/score.h"

namespace forge {
namespace {

constexpr float EFFECT_LEVEL = 0.15f;

struct Line {
    const Instrument& instrument;
    std::string_view melody;
    float gain = 1;
};

// All lines start together at second 0. The sound begins empty, so it is up to mix to lengthen it.
Sound jingle(double stepSeconds, std::initializer_list<Line> lines) {
    Sound sound;
    for (const Line& line : lines) mix(sound, playMelody(line.instrument, line.melody, {stepSeconds}), 0, line.gain);
    return sound;
}

Sound levelComplete(int number) {
    // In each tune the final chord is the seventh step, where the horn's last chord and the
    // chime's run also begin. A new tune has to keep to that.
    constexpr std::string_view TUNES[] = {"C5 E5 G5 C6 . G5 C6+E6 - - -", "G5 G5 A5 . B5 . C6+G6 - - -",
                                          "E5 G5 C6 A5 B5 D6 G5+C6+E6 - - -"};
    return jingle(0.095, {{MARIMBA, TUNES[number - 1]},
                          {HORN, "C4+E4 - . . G3+D4 . C4+E4+G4 - - - - -", 0.25f},
                          {CHIME, ". . . . . . C6 E6 G6 C7", 0.25f}});
}

/// Placements climb a pentatonic scale; they are counted from 1, so number 0 is the top.
Sound place(int number) {
    constexpr int SCALE[] = {0, 2, 4, 7, 9};
    // Number 1 gives degree 0 and note 60; number 7 gives degree 6 and note 60 + 12 + 2 = 74;
    // number 0 wraps to degree 13 and note 60 + 24 + 7 = 91.
    const int degree = (number + 13) % 14;
    const int note = 60 + 12 * (degree / 5) + SCALE[degree % 5];
    Sound sound = MARIMBA.play(note, 0.1f);
    // A faint echo seven semitones higher, a twentieth of a second late.
    mix(sound, KALIMBA.play(note + 7, 0.01f), 0.05, 0.3f);
    mix(sound, thump(300, 700, 0.05f), 0, 0.4f);
    return sound;
}

Sound musicNote(int number) {
    constexpr int NOTES[] = {72, 76, 79, 81};
    return MUSIC_BOX.play(NOTES[number - 1], 0.1f);
}

Sound swoosh(int number) {
    const float seconds = 0.2f + 0.06f * float(number);
    // Odd numbers sweep higher than even ones.
    const float top = number % 2 ? 2400 : 1600;
    Noise noise;
    // The filters carry their state from sample to sample, so they live outside the lambda.
    Resonator first, second;
    return synthesize(seconds, [&](float t) {
        // Half a sine wave, from 0 up to 1 and back, so the sound needs no fade of its own. The
        // pitch is also multiplied by the time and therefore peaks after the loudness does.
        const float swell = std::sin(TAU / 2 * t / seconds);
        const float frequency = 400 + top * swell * t / seconds;
        return swell * swell * second.filter(first.filter(noise.next(), frequency, 600), frequency, 600);
    });
}

Sound punch(int number) {
    // A larger size is both lower and longer: number 3 has size 1.4, so its thump starts at 330 /
    // 1.4 = 236 Hz and lasts 0.28 seconds.
    const float size = 0.8f + 0.2f * float(number);
    Sound sound = thump(330 / size, 80 / size, 0.2f * size);
    mix(sound, hiss(900 / size, 800, 0.08f), 0, 0.9f);
    return sound;
}

Sound slap(int number) {
    const float size = 0.8f + 0.2f * float(number);
    Sound sound = hiss(2300 / size, 1900, 0.11f * size);
    mix(sound, thump(620 / size, 260, 0.06f), 0, 0.5f);
    return sound;
}

Sound pops() {
    Sound sound;
    for (int i = 0; i < 6; ++i) {
        // The odd ones are pushed up by 160, so the pops zigzag as they climb: 620, 890, 840,
        // 1110, 1060, 1330. Each slides upwards from half of that to 1.3 times it.
        const float frequency = 620 + 110 * float(i) + (i % 2 ? 160 : 0);
        mix(sound, thump(frequency / 2, frequency * 1.3f, 0.08f), 0.065 * i);
    }
    return sound;
}

Sound chestUnlock() {
    // A click, a knock and then the jingle, each starting after the one before.
    Sound sound = hiss(2600, 900, 0.03f);
    mix(sound, thump(420, 190, 0.1f), 0.08);
    mix(sound, jingle(0.06, {{CHIME, "G5 B5 D6 G6 B6 . D6+G6 -"}, {PAD, "G4+B4+D5 - - - - - - -", 0.5f}}), 0.18, 0.6f);
    return sound;
}

Sound kiss() {
    Sound sound = faded(hiss(3000, 500, 0.3f), 0.2f, 0.1f);
    mix(sound, thump(900, 2300, 0.07f), 0.17, 0.35f);
    return sound;
}

/// A slide whistle on its way down, and the landing.
Sound cartoonFall() {
    Oscillator whistle;
    const auto sampleAt = [&](float t) {
        // Falls from 1500 Hz to about 390 Hz in 0.9 seconds, wavering by 14 Hz nine times a
        // second.
        return whistle.sine(1500 * std::exp(-1.5f * t) + 14 * std::sin(TAU * 9 * t));
    };
    Sound sound = faded(synthesize(0.9f, sampleAt), 0.08f, 0.2f);
    mix(sound, thump(260, 80, 0.25f), 0.9, 2);
    return sound;
}

/// Sounds named by a word and a number.
struct Family {
    const char* word;
    // Both ends are included, and `make` must accept every number between them, since some use it
    // to index a table.
    int first, last;
    Sound (*make)(int number);
    float level = EFFECT_LEVEL;
};

constexpr Family FAMILIES[] = {
    {"LevelComplete", 1, 3, levelComplete}, {"Place", 0, 13, place}, {"MusicNote", 1, 4, musicNote},
    {"Swoosh", 1, 4, swoosh, 0.08f},        {"Punch", 1, 3, punch},  {"Slap", 1, 3, slap},
};

}  // namespace

std::vector<Recording> makeEffects() {
    const std::pair<const char*, Sound> singles[] = {
        {"Pops", pops()},
        {"ChestUnlock", chestUnlock()},
        {"SuddenReward",
         jingle(0.07, {{CHIME, "A5 . E6 A6 . C#6+E6+A6 -"}, {KEYS, "A4 . . . . A4+C#5+E5 - - -", 0.5f}})},
        {"Fail", jingle(0.13, {{HORN, "Eb4 - . D4 - . Db4 - . C4 - - - - -"}})},
        {"Kiss", kiss()},
        {"CartoonFall", cartoonFall()},
    };
    std::vector<Recording> recordings;
    for (const auto& [name, sound] : singles) recordings.push_back(effectRecording(name, sound, EFFECT_LEVEL));
    for (const Family& family : FAMILIES) {
        for (int n = family.first; n <= family.last; ++n) {
            // The number is appended to the word, giving names from Place0 to Place13.
            recordings.push_back(effectRecording(family.word + std::to_string(n), family.make(n), family.level));
        }
    }
    return recordings;
}

}  // namespace forge
