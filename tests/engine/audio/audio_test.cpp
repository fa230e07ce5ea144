/*
 * Plays a generated tone through an audio source, records the mix, and measures how loud, long and
 * high it comes out. Tests that listen call startRecording() first, change the source, then call
 * record(), whose buffer Tone reduces to three numbers. Play time and a damaged file are checked
 * without a recording.
 */
#include "engine/audio/audio.h"

#include "support/scene_test.h"

namespace engine {
namespace {

/// What one channel of a recorded tone sounds like.
struct Tone {
    float peak = 0, seconds = 0, frequency = 0;

    // Samples are interleaved, so the loop starts one frame in and compares each sample with the
    // one two back, in the same channel. Near-equal neighbours count as silence. A 440 Hz tone
    // rises through zero about 440 times a second, which gives the frequency; for pure silence
    // just the peak is meaningful.
    explicit Tone(const std::vector<float>& stereo, size_t channel = 0) {
        int audible = 0, rises = 0;
        for (size_t i = 2 + channel; i < stereo.size(); i += 2) {
            peak = std::max(peak, std::abs(stereo[i]));
            if (std::abs(stereo[i] - stereo[i - 2]) < 1e-5f) continue;
            ++audible;
            rises += stereo[i - 2] < 0 && stereo[i] >= 0;
        }
        seconds = float(audible) / Audio::RECORDING_RATE;
        frequency = float(rises) / seconds;
    }
};

class AudioTest : public SceneTest {
protected:
    /// The source's clip is a second of 440 Hz, at another rate than the mix.
    AudioTest() {
        Samples samples{.rate = 22050};
        for (int i = 0; i < samples.rate; ++i) {
            // 16384 is half the 16-bit range, which is why the recorded peak may not pass 0.5.
            samples.values.push_back(int16_t(16384 * std::sin(2 * PI * 440 * float(i) / 22050)));
        }
        source->clip = createAsset<AudioClip>();
        source->clip->samples = std::make_shared<Samples>(samples);
    }

    // Returns the live buffer, which the next call clears, so measure it before recording again.
    const std::vector<float>& record(float seconds) {
        audio().recording().clear();
        advance(seconds);
        return audio().recording();
    }

    Ref<AudioSource> source = spawn<AudioSource>("components: [{AudioSource: {}}]");
};

TEST_F(AudioTest, TheMixHasTheExpectedPitchVolumeAndLength) {
    audio().startRecording();
    source->play();
    const float fullPeak = Tone(record(1.2f)).peak;
    EXPECT_THAT(fullPeak, testing::AllOf(testing::Gt(0.25f), testing::Le(0.5f)));

    const struct {
        float pitch, volume, listenerVolume;
        bool loop;
        float seconds;
    } cases[] = {{1, 1, 1, false, 1}, {2, 0.5f, 1, false, 0.5f}, {0.5f, 0.5f, 0.5f, false, 2}, {1, 1, 1, true, 2.5f}};
    // At pitch 2 the one-second clip lasts 0.5 s and sounds at 880 Hz; at pitch 0.5 it lasts 2 s
    // at 220 Hz. The looped case fills the whole 2.5 s.
    for (const auto& [pitch, volume, listenerVolume, loop, seconds] : cases) {
        source->pitch = pitch;
        source->volume = volume;
        source->loop = loop;
        audio().volume = listenerVolume;
        source->play();
        const Tone tone(record(2.5f));
        EXPECT_NEAR(tone.frequency, 440 * pitch, 8 * pitch);
        EXPECT_NEAR(tone.peak, fullPeak * volume * listenerVolume, 0.01f);
        EXPECT_NEAR(tone.seconds, seconds, 0.03f);
    }
}

TEST_F(AudioTest, PausingMutingAndDestroyingSilenceIt) {
    audio().startRecording();
    const auto isSilent = [&] {
        // Sound from the first 0.05 s after a change is not judged, as record() clears it.
        advance(0.05f);
        return Tone(record(0.1f)).peak < 1e-3f;
    };
    source->play();
    advance(0.25f);
    source->pause();
    EXPECT_TRUE(isSilent());
    source->resume();
    EXPECT_NEAR(Tone(record(1)).seconds, 0.75f, 0.03f);

    source->playOneShot(source->clip);
    EXPECT_FALSE(isSilent());
    audio().volume = 0;
    EXPECT_TRUE(isSilent());
    audio().volume = 1;
    EXPECT_FALSE(isSilent());
    // The one-shot has run for at most 0.45 s of its second, so the silence below comes from
    // destroying the source.
    destroy(source->object());
    EXPECT_TRUE(isSilent());
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    spawn("components: [{Camera: {}}]");
    audio().startRecording();
    source->spatialBlend = 1;
    const auto peakFrom = [&](Vec3 position, size_t channel) {
        source->transform().setPosition(position);
        source->play();
        return Tone(record(1.1f), channel).peak;
    };
    const float nearRight = peakFrom({5, 0, 0}, 1);
    EXPECT_LT(peakFrom({5, 0, 0}, 0), nearRight / 4);
    EXPECT_NEAR(peakFrom({20, 0, 0}, 1), nearRight / 2, 0.01f);
}

TEST_F(AudioTest, PlayTimeAdvancesWithoutADeviceWhateverTheTimeScale) {
    Time::setScale(0);
    source->pitch = 2;
    source->play();
    advance(0.25f);
    source->pause();
    advance(1);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->resume();
    source->loop = true;
    advance(0.4f);
    // 0.5 s plus 0.4 s at pitch 2 makes 1.3 s, which wraps to 0.3 s. Without the loop the next 0.4
    // s run past the end, and resume() must not start the clip again.
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->loop = false;
    advance(0.4f);
    source->resume();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ADamagedFileIsOneErrorThatNamesIt) {
    expectError("broken.wav");
    writeContent("broken.wav", "RIFF, and then nonsense");
    source->clip = load<AudioClip>("broken");
    source->play();
    step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(timesLogged("broken.wav"), 1);
}

}  // namespace
}  // namespace engine
