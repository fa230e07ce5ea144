#pragma once

#include "engine/tween/tween.h"
#include "services/audio/sound_model.h"

namespace quellor {

/// Sounds named by a word and a number from `first` to `last`, as "Place0" to "Place13".
struct SoundFamily {
    const char* word;
    int first;
    int last;

    /// The n-th from the first, beginning again after the last; n is 0 or more.
    std::string inTurn(int n) const;
    std::string atRandom() const;
    List<std::string> names() const;
};

/// Plays the catalogue's sounds by name, one music track at a time, and voice-overs.
class AudioManager : public Component {
public:
    enum class MusicType { Normal1, Normal2, Story, Sneaky, None, Normal3, Normal4 };

    static constexpr SoundFamily LEVEL_COMPLETE{"LevelComplete", 1, 3};
    static constexpr SoundFamily PLACEMENT{"Place", 0, 13};
    static constexpr SoundFamily MUSICAL_NOTE{"MusicNote", 1, 4};
    static constexpr SoundFamily SWOOSH{"Swoosh", 1, 4};
    static constexpr SoundFamily PUNCH{"Punch", 1, 3};
    static constexpr SoundFamily SLAP{"Slap", 1, 3};
    static constexpr SoundFamily TALKING{"Talk", 1, 3};
    static constexpr SoundFamily HAPPY_VOICE{"Happy", 1, 4};
    static constexpr SoundFamily LOSING_BALANCE{"LosingBalance", 2, 4};
    static constexpr const char* GIRL_LOSING_BALANCE = "Gasp";
    // Played by name on screens.
    static constexpr const char* CHEST_UNLOCK = "ChestUnlock";
    static constexpr const char* FAIL = "Fail";
    static constexpr const char* POPS = "Pops";
    static constexpr const char* SUDDEN_REWARD = "SuddenReward";
    static constexpr const char* LATIN_MUSIC = "LatinMusic";

    static inline Ref<AudioManager> Instance;

    List<Ref<SoundModel>> sounds;

    int placementCounter = 0;
    float lastPlacementTimestamp = 0;
    int miscCounter = 0;
    bool voicesMuted = false;
    float lastTimeVoiceSoundPlayed = -15;
    MusicType currentMusicType = MusicType::None;
    Ref<AudioSource> musicAudioSource;
    Tween musicTransitionTween;
    int musicChangeCounter = 0;
    float lastCooldownSfxTime = -30;  ///< One for all the sounds with a cool-down.

    /// Restarts a sound that is still playing. Unset, with a warning, when there is none of that name.
    Ref<SoundModel> play(const std::string& soundName, float delay = 0);
    /// Unset when it was refused.
    Ref<SoundModel> playWithCooldown(const std::string& soundName, float cooldown, float delay = 0);

    // Each plays one of a family of sounds.
    void playLevelComplete();
    void playPlacement();
    void playMusicalNote();
    void playSwoosh();
    void playPunch();
    void playSlap();
    void playTalkingSound();
    void playHappyVoice();
    void playLosingBalance(bool isGirl);

    // A change holds for every later play of that sound.
    float getPitch(const std::string& soundName);
    float getVolume(const std::string& soundName);
    Ref<SoundModel> setPitch(const std::string& soundName, float pitch);
    Ref<SoundModel> setVolume(const std::string& soundName, float volume);

    bool isMuted() const;
    void toggleMuted();
    void setMuted(bool muted);
    void setVoicedMuted(bool muted) { voicesMuted = muted; }

    /// Fades the old track out and the new one in, each over `transitionOutDuration` seconds.
    void playMusic(MusicType type, float transitionOutDuration);
    void stopMusic(bool fade);
    /// Speaks a localized text in English, if there is a recording of it.
    void playVoiceOver(const std::string& key, Ref<Object> owner);

    /// Of the loaded level; 0 without one.
    int getLevelIndex() const;

    /// Every name that the game's code asks the catalogue for: the families' and the screens'.
    static List<std::string> soundsOfTheCode();
    /// The resource path of a track's clip; null for `None`.
    static const char* trackPath(MusicType type);

protected:
    void OnCreate() override { Instance = this; }

private:
    Ref<SoundModel> findSound(const std::string& soundName) const;
    Ref<SoundModel> findSoundWithSource(const std::string& soundName);
    Routine doPlay(Ref<SoundModel> sound, float delay);
    Routine doPlayMusic(MusicType type, float duration);
    Routine doPlayVoiceOver(std::string key, Ref<Object> owner);
    Tween fadeMusic(float volume, float duration);
    void switchTrack(MusicType type);
};

}  // namespace quellor
