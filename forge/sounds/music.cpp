/*
 * Holds the scores of the background tracks and turns each into a stereo loop. A track is a melody
 * for the lead, a harmony and short patterns for the backing and the drums, all counted in the
 * same steps. record plays the parts into one mono band, derives two channels from it by
 * reverberation, cuts both to the length of the harmony and finally sets the loudness.
 */
#include "forge/sounds/catalogue.h"
#include "forge/sounds/score.h"

namespace forge {
namespace {

constexpr float MUSIC_LEVEL = 0.15f;
constexpr float MUSIC_REVERB = 0.3f;

// The pattern and the lowest root go to playChords together with the track's harmony, so a part
// follows the chords without spelling them out.
struct Backing {
    const Instrument& instrument;
    std::string_view pattern, lowestRoot;
    float gain;
};

// `stroke` is a reference, so a Drum must refer to a sound that outlives it, such as the constants
// below.
struct Drum {
    const Sound& stroke;
    std::string_view pattern;
    float gain;
};

/// Steps are eighth notes.
struct Track {
    // A folder and a name without an extension; the WAV writer adds that and creates the folder.
    const char* path;
    double beatsPerMinute;
    double swing;
    // This sets the length of the track. The melody must be written to match: sixteen chords go
    // with sixteen bars of eight steps, or of six steps where the harmony is given a 6.
    Harmony harmony;
    const Instrument& lead;
    std::string_view melody;
    std::vector<Backing> backing;
    std::vector<Drum> drums;
};

// These are computed once, before main, and shared by all tracks. They must not use the
// instruments, which are globals of another source file and may not have been constructed yet at
// that point.
const Sound KICK = thump(130, 55, 0.2f);
const Sound CONGA = thump(260, 196, 0.18f);
const Sound BLOCK = thump(1250, 1175, 0.06f);
const Sound SNAP = hiss(2100, 1500, 0.08f);
// The extra fade gives the shaker a softer start than the 0.002 seconds that hiss has by itself.
const Sound SHAKER = faded(hiss(5600, 2600, 0.1f), 0.014f, 0.02f);

// A function and not a global, so that the instruments it refers to are ready when it runs. The
// texts are literals, which keeps the string views valid after it returns.
std::vector<Track> tracks() {
    return {
        {"Music/music1",
         108,
         0.2,
         {"C Am F G C Am Dm G F G Em Am F G C G"},
         MARIMBA,
         "E5 . G5 E5 C5 . D5 E5 | A5 - - E5 C5 - . . | F5 . A5 F5 C5 . D5 F5 | G5 - - D5 B4 - . . | "
         "E5 . G5 E5 C5 . D5 E5 | A5 - C6 - A5 G5 E5 . | F5 . E5 D5 A5 - F5 . | D5 - - - . . G5 . | "
         "A5 - A5 G5 A5 - C6 . | B5 - G5 - D5 - . . | G5 - G5 E5 G5 - B5 . | A5 - E5 - C5 - . . | "
         "F5 . A5 . C6 - A5 . | G5 . F5 . D5 - B4 . | C5 - E5 G5 C6 - - . | . . G5 . F5 . D5 .",
         {{BASS, "1 - . . 3 - . .", "F2", 0.55f}, {UKULELE, ". . 123 . . 23 123 .", "F3", 0.2f}},
         {{KICK, "X . . . x . . .", 0.4f}, {SHAKER, "x . X x", 0.12f}}},

        {"Music/music2",
         98,
         0.1,
         {"F C Dm Bb F C Bb C Dm Am Bb F Gm C F F"},
         FLUTE,
         "A4 - C5 - F5 - - G5 | E5 - C5 - - - . . | D5 - F5 - A5 - - G5 | F5 - D5 - - - . . | "
         "A4 - C5 - F5 - G5 A5 | G5 - E5 - C5 - . C5 | D5 - F5 D5 Bb4 - D5 - | C5 - - - - - . . | "
         ". A5 A5 G5 F5 - D5 - | E5 - - C5 A4 - . . | . F5 F5 E5 D5 - F5 - | C5 - - A4 C5 - . . | "
         "Bb4 - D5 - G5 - - F5 | E5 - G5 - C5 - D5 E5 | F5 - - - - - . . | . . . . . . . .",
         {{BASS, "1 - - . . 1 3 -", "F2", 0.45f}, {UKULELE, "123 - 123 321 . 321 123 32", "G3", 0.2f}},
         {{SNAP, ". . X . . . X .", 0.16f}, {SHAKER, "X x", 0.07f}}},

        {"Music/music3",
         122,
         0,
         {"G Bm C D G Em Am D C D Bm Em Am D G D"},
         KEYS,
         "D5 . D5 B4 . G5 - . | F#5 . D5 . B4 - . . | E5 . E5 C5 . G5 - . | A5 . F#5 . D5 - . . | "
         "D5 . D5 B4 . G5 - A5 | B5 . G5 . E5 - . G5 | A5 . E5 C5 . E5 - . | D5 - - . . D5 E5 F#5 | "
         "G5 - . E5 . C5 E5 G5 | A5 - . F#5 . D5 . . | F#5 - . D5 . B4 D5 F#5 | G5 - . E5 . B4 . . | "
         "C5 . E5 . A5 - G5 . | F#5 . E5 . D5 . F#5 . | G5 - . D5 . G5 - . | . . . . A4 . C5 .",
         {{BASS, "1 . . 1 . . 3 .", "E2", 0.7f}, {MARIMBA, ". 23 . 23 . 34 . 23", "G3", 0.25f}},
         {{KICK, "X . x .", 0.45f}, {SNAP, ". . X . . . X x", 0.18f}, {SHAKER, ". X", 0.12f}}},

        {"Music/music4",
         86,
         0,
         {"D Bm G A D F#m G A G A F#m Bm Em A D D"},
         KALIMBA,
         "F#5 - - A5 - - E5 D5 | F#5 - - - . B4 D5 E5 | D5 - - B5 - - A5 G5 | E5 - - - . . . . | "
         "F#5 - - A5 - - B5 A5 | C#6 - - A5 - - F#5 . | G5 - - B5 - - D5 - | E5 - - - . . A5 . | "
         "B5 - - D6 - - B5 G5 | A5 - - E5 - - . . | A5 - - C#6 - - A5 F#5 | F#5 - - D5 - - . . | "
         "E5 - G5 - B5 - - G5 | A5 - - E5 - - C#5 - | D5 - - - - - . . | . . . A4 - D5 - E5",
         {{BASS, "1 - - 3 3 - - .", "E2", 0.45f},
          {KEYS, "123 - . 123 - . 23 - | . . 123 - . 123 - .", "F#3", 0.13f},
          {PAD, "34 - - - - - - -", "F#3", 0.1f}},
         {{BLOCK, "X . . x . . X . | . . x . . X . .", 0.1f}, {SHAKER, "X x x x", 0.07f}}},

        {"Music/story",
         92,
         0,
         {"Eb Gm Ab Eb Cm Ab Fm Bb Eb Gm Ab Cm Ab Bb Eb Eb", 6},
         MUSIC_BOX,
         "G5 - - - Bb5 - | D6 - - - Bb5 - | C6 - - Bb5 Ab5 - | G5 - - - - - | "
         "Eb5 - G5 - C6 - | C6 - - Bb5 Ab5 - | Ab5 - - G5 F5 - | F5 - - - - - | "
         "G5 - - - Bb5 - | D6 - - - Bb5 - | Eb6 - - D6 C6 - | G5 - - - - - | "
         "Ab5 - C6 - Eb5 - | F5 - - G5 F5 - | Eb5 - - - - - | . . Bb4 - Eb5 -",
         {{BASS, "1 - - - - .", "F2", 0.3f},
          {KALIMBA, "1 3 4 5 4 3", "Eb3", 0.24f},
          {PAD, "123 - - - - -", "G3", 0.14f}},
         {}},

        {"Music/sneaky",
         104,
         0.3,
         {"Dm Dm Gm A Dm Dm Bb A Gm Dm Gm A Dm Bb A Dm"},
         PIZZICATO,
         "D4 . F4 . A4 . . G#4 | A4 . . . F4 . D4 . | G4 . Bb4 . D5 . . C#5 | E5 . C#5 . A4 . . . | "
         "D5 . . C#5 D5 . A4 . | F4 . . E4 F4 . A4 . | Bb4 . D5 . F5 . D5 . | C#5 . . . . . A4 . | "
         "Bb4 . . A4 Bb4 . D5 . | A4 . . G#4 A4 . F5 . | G5 . D5 . Bb4 . G4 . | A4 . C#5 . E5 . . . | "
         "F5 . . E5 D5 . A4 . | D5 . . C5 Bb4 . F4 . | E4 . A4 . C#5 . E5 . | D5 . . . . . . C#4",
         {{BASS, "1 . 3 . 4 . 3 .", "E2", 0.45f}, {REED, ". . . . . . . . | . . . 23 . . 23 .", "F3", 0.16f}},
         {{SNAP, ". . X .", 0.12f}, {SHAKER, "X . x x", 0.06f}}},

        {"Sounds/LatinMusic",
         168,
         0,
         {"Am Dm E Am Am Dm E Am Dm G C F Dm E Am E"},
         HORN,
         ". E5 . E5 C5 . A4 . | D5 - . F5 - - . . | . E5 . D5 B4 . G#4 . | A4 - . C5 - - . . | "
         ". E5 . E5 A5 . E5 . | F5 - . D5 - - . . | . B4 . D5 E5 . G#4 . | A4 - - - . . . . | "
         "F5 . F5 . . E5 D5 . | G5 - . D5 - - . . | E5 . E5 . . D5 C5 . | F5 - . C5 - - . . | "
         "D5 . F5 . A5 - . F5 | E5 . D5 . B4 - . G#4 | A4 - . C5 . E5 - . | E5 . . E5 . . . .",
         {{BASS, "1 - . 3 - . 4 -", "E2", 0.6f}, {KEYS, "14 . 23 14 . 23 . 14 | . 23 . 14 . 23 . 23", "A3", 0.2f}},
         {{BLOCK, "X . . X . . X . | . . X . X . . .", 0.25f},
          {CONGA, ". . x . . . X X", 0.4f},
          {SHAKER, "X x", 0.13f}}},
    };
}

// Plays all parts from second 0 into one mono sound, and only then adds the room, so that the
// whole band shares it.
Recording record(const Track& track) {
    // A step is half a beat, hence 30 and not 60: at 92 beats per minute it lasts 30 / 92 = 0.326
    // seconds, and 96 steps take about 31.3 seconds.
    const Pace pace{30 / track.beatsPerMinute, track.swing};
    const size_t stepCount = track.harmony.stepCount();
    Sound band = playMelody(track.lead, track.melody, pace);
    for (const Backing& part : track.backing) {
        mix(band, playChords(part.instrument, part.pattern, part.lowestRoot, track.harmony, pace), 0, part.gain);
    }
    for (const Drum& drum : track.drums) {
        // A rhythm knows nothing of the harmony, so it has to be told how many steps to fill.
        mix(band, playRhythm(drum.stroke, drum.pattern, stepCount, pace), 0, drum.gain);
    }

    Recording recording{track.path, {}};
    // Both channels carry the same band. Only the size of the room differs, by 9 percent, and the
    // differing echoes are what makes the sound stereo.
    for (float roomSize : {1.f, 1.09f}) {
        const Sound channel = reverberated(band, MUSIC_REVERB, roomSize);
        // The loop is exactly as long as the steps, although notes and echoes ring on past the
        // last one. Reverberation therefore comes first, so that looped gets the sound with its
        // tail. Both channels come from the same length, as the interleaving in the WAV writer
        // requires.
        recording.channels.push_back(looped(channel, samplesIn(pace.timeOf(stepCount))));
    }
    // Comes last, because the mixing, the echoes and the looping all change the level. The
    // channels are passed together, not one at a time.
    setLoudness(recording.channels, MUSIC_LEVEL);
    return recording;
}

}  // namespace

std::vector<Recording> makeMusic() {
    std::vector<Recording> recordings;
    // The recordings keep the order of the table.
    for (const Track& track : tracks()) recordings.push_back(record(track));
    return recordings;
}

}  // namespace forge
