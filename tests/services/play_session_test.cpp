/*
 * Lets an automatic player play the real game, to check the recorded sound of the first levels and
 * that an interstitial does not hold up progress.
 */
#include "device/simulation.h"
#include "engine/audio/audio.h"
#include "playthrough/player.h"
#include "services/audio/audio_manager.h"
#include "support/game_test.h"

namespace quellor {
namespace {

/// What the automatic player hears and sees of the services in the real game.
class PlaySession : public GameTest {
protected:
    /// Of all that was recorded since the last call.
    static float takePeak() {
        float peak = 0;
        // Taking the samples out also empties the recording, so a call whose result is ignored
        // serves to discard what came before.
        for (const float sample : std::exchange(audio().recording(), {})) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    static bool hasPlayed(const std::string& soundName) {
        return std::ranges::any_of(AudioManager::Instance->sounds, [&](const Ref<SoundModel>& sound) {
            // The presence of a source is the sign, so this stays true after the sound has ended.
            return sound->name == soundName && sound->source;
        });
    }

    Player player;
};

TEST_F(PlaySession, TheFirstLevelsAreHeardWithoutClippingUntilTheGameIsMuted) {
    boot();
    audio().startRecording();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        player.awaitLevel();
        player.winLevel();
        player.goOn();
        // Gives LevelComplete2, 3 and 1 for levels 1, 2 and 3. Each name is new, so an earlier
        // level cannot satisfy the check.
        EXPECT_TRUE(hasPlayed(formatText("LevelComplete{}", level % 3 + 1)));
        const float peak = takePeak();
        EXPECT_GT(peak, 0.15f);
        EXPECT_LT(peak, 0.95f);
    }
    EXPECT_TRUE(hasPlayed("Place1"));

    // Lets the effects of the last level die away before the music is measured.
    player.wait(4);
    takePeak();
    player.wait(2);
    EXPECT_TRUE(AudioManager::Instance->musicAudioSource->isPlaying());
    EXPECT_GT(takePeak(), 0.02f) << "the music alone";

    AudioManager::Instance->toggleMuted();
    player.wait(0.2f);
    takePeak();
    player.winLevel();
    EXPECT_LT(takePeak(), 1e-4f);
    EXPECT_EQ(timesLogged("does not exist!"), 0);
}

TEST_F(PlaySession, AnInterstitialBetweenLevelsIsTappedAway) {
    // The ad will not end by itself, so the game can go on only if the player taps it away.
    // Waiting 7 seconds exceeds the timer of 5.
    device::configure("ads: {interstitialSeconds: 100000}");
    device::configure("publisher: {values: {InterstitialsLevels: 1, InterstitialsTimer: 5}}");
    boot();
    player.wait(7);
    player.winLevel();
    player.goOn();
    EXPECT_FALSE(device::calls("ads.showInterstitial").empty());
    EXPECT_EQ(game().level->levelIndex, 2);
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace quellor
