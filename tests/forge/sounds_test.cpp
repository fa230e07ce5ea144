/*
 * Loads the music and sound clips and checks their samples for loudness, duplicates and clicks.
 * Stereo clips are treated as loops and have to join smoothly, while the others must begin and end
 * in silence.
 */
#include <set>

#include "engine/audio/audio_clip.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// How sharply the wave bends at a frame of the first channel, the end being followed by the beginning.
int bendAt(const Samples& samples, size_t frame) {
    const auto value = [&](size_t i) { return samples.values[i * samples.channelCount % samples.values.size()]; };
    // This is the second difference: 0, 10, 20 is straight and gives 0, while 0, 10, 0 gives 20.
    // The frame must be at least 1, as the index is unsigned.
    return std::abs(value(frame - 1) - 2 * value(frame) + value(frame + 1));
}

void expectSeamlessLoop(const Samples& samples) {
    const size_t seam = samples.values.size() / samples.channelCount;
    int sharpestNearby = 0;
    // A gap of 1 would take in the frame before the seam, whose bend already reaches across the
    // join. The clip needs at least 200 frames, or the subtraction wraps around.
    for (size_t gap = 2; gap < 200; ++gap) {
        sharpestNearby = std::max({sharpestNearby, bendAt(samples, seam - gap), bendAt(samples, seam + gap)});
    }
    EXPECT_LE(bendAt(samples, seam), sharpestNearby);
}

TEST_F(SceneTest, ForgedSoundsAreDistinctAudibleUnclippedAndFreeOfClicks) {
    std::set<std::vector<int16_t>> heard;
    for (const char* folder : {"Music", "Sounds"}) {
        const List<Ref<AudioClip>> clips = loadAll<AudioClip>(folder);
        EXPECT_GE(clips.count(), 6);
        for (const Ref<AudioClip>& clip : clips) {
            SCOPED_TRACE(clip->path());
            const Samples& samples = *clip->samples;
            const auto [lowest, highest] = std::ranges::minmax(samples.values);
            // Both signs turn the 16-bit values into int, so -32768 can be negated and std::max
            // gets two arguments of one type. The upper limit is half of full scale.
            EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(3000), testing::Lt(16384)));
            // The set spans both folders, so a sound that repeats a piece of music fails too.
            EXPECT_TRUE(heard.insert(samples.values).second);
            if (samples.channelCount == 2) {
                expectSeamlessLoop(samples);
            } else {
                EXPECT_EQ(std::abs(samples.values.front()) + std::abs(samples.values.back()), 0);
            }
        }
    }
}

}  // namespace
}  // namespace engine
