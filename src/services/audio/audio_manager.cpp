/*
 * Plays catalogue sounds by name, plus one music track and voice-overs. The family methods turn a
 * counter, the level index or a random pick into a name, then go through `play` or
 * `playWithCooldown` to `doPlay`. A sound's source is made at first use and kept in its model, so
 * a pitch or volume set here also affects later plays. Music has its own source: `playMusic` waits
 * a frame, then fades, switches the clip and fades again, while `currentMusicType` tells whether a
 * request is new.
 */
#include "services/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/random_utils.h"
#include "services/localization/localization_manager.h"

namespace quellor {
namespace {

using MusicType = AudioManager::MusicType;

// Placements closer together than the first are played the second apart.
constexpr float PLACEMENT_BURST_SECONDS = 0.25f;
constexpr float PLACEMENT_SPACING_SECONDS = 0.05f;
constexpr float HAPPY_VOICE_GAP_SECONDS = 15;
constexpr float LOSING_BALANCE_GAP_SECONDS = 20;
constexpr float MUSIC_STOP_SECONDS = 0.5f;

const std::map<MusicType, const char*> TRACKS = {
    {MusicType::Normal1, "Music/music1"}, {MusicType::Normal2, "Music/music2"}, {MusicType::Normal3, "Music/music3"},
    {MusicType::Normal4, "Music/music4"}, {MusicType::Story, "Music/story"},    {MusicType::Sneaky, "Music/sneaky"}};

// `soundsOfTheCode` walks this table, so a new family must be added here for its names to be
// listed.
constexpr const SoundFamily* FAMILIES[] = {
    &AudioManager::LEVEL_COMPLETE, &AudioManager::PLACEMENT,   &AudioManager::MUSICAL_NOTE,
    &AudioManager::SWOOSH,         &AudioManager::PUNCH,       &AudioManager::SLAP,
    &AudioManager::TALKING,        &AudioManager::HAPPY_VOICE, &AudioManager::LOSING_BALANCE};

bool isMusicOn() {
    return FeatureFlags::Instance && flags().music;
}

}  // namespace

// The remainder wraps n into the family: LEVEL_COMPLETE runs from 1 to 3, so n = 4 gives 1 + 4 % 3
// = 2, "LevelComplete2".
std::string SoundFamily::inTurn(int n) const {
    return word + std::to_string(first + n % (last - first + 1));
}

std::string SoundFamily::atRandom() const {
    return word + std::to_string(RandomUtils::getRange(first, last + 1));
}

List<std::string> SoundFamily::names() const {
    List<std::string> all;
    for (int n = first; n <= last; ++n) all.push_back(word + std::to_string(n));
    return all;
}

ENUM(AudioManager::MusicType, Normal1, Normal2, Story, Sneaky, None, Normal3, Normal4);
COMPONENT(AudioManager, Component, FIELDS(sounds),
          ACTIONS(playLevelComplete, playPlacement, playMusicalNote, playSwoosh, playPunch, playSlap, playTalkingSound,
                  playHappyVoice, playLosingBalance, toggleMuted, setMuted, setVoicedMuted, stopMusic));

// Unset entries are skipped, and the first match wins if two sounds share a name.
Ref<SoundModel> AudioManager::findSound(const std::string& soundName) const {
    for (const Ref<SoundModel>& sound : sounds) {
        if (sound && sound->name == soundName) return sound;
    }
    logWarning("Sound {} does not exist!", soundName);
    return {};
}

// Makes sure that the source exists, so callers may use `sound->source` whenever the returned
// sound is set.
Ref<SoundModel> AudioManager::findSoundWithSource(const std::string& soundName) {
    Ref<SoundModel> sound = findSound(soundName);
    if (sound) sound->lazyInitializeSource(object());
    return sound;
}

Ref<SoundModel> AudioManager::play(const std::string& soundName, float delay) {
    Ref<SoundModel> sound = findSoundWithSource(soundName);
    if (sound) start(doPlay(sound, delay));
    return sound;
}

// Holds its own reference to the sound, since it may still be waiting after `play` has returned. A
// delay of 0 or less plays without waiting.
Routine AudioManager::doPlay(Ref<SoundModel> sound, float delay) {
    if (delay > 0) co_await seconds(delay);
    sound->source->play();
}

Ref<SoundModel> AudioManager::playWithCooldown(const std::string& soundName, float cooldown, float delay) {
    // A call exactly `cooldown` seconds after the last accepted one is still refused.
    if (Time::now() - lastCooldownSfxTime <= cooldown) return {};
    lastCooldownSfxTime = Time::now();
    return play(soundName, delay);
}

void AudioManager::playLevelComplete() {
    play(LEVEL_COMPLETE.inTurn(getLevelIndex()));
}

// Spreads out placements that come together. The timestamp is when the latest one is due, which
// may lie ahead of now. Three calls at 10.0 s after a quiet spell are due at 10.0, 10.05 and 10.1,
// so their delays are 0, 0.05 and 0.1. A call at 10.2 after a single one at 10.0 is due at 10.05,
// already past, and plays at once.
void AudioManager::playPlacement() {
    const bool inBurst = Time::now() - lastPlacementTimestamp < PLACEMENT_BURST_SECONDS;
    lastPlacementTimestamp = inBurst ? lastPlacementTimestamp + PLACEMENT_SPACING_SECONDS : Time::now();
    // The counter goes up first, so a new manager begins with "Place1" and reaches "Place0" on the
    // 14th placement.
    play(PLACEMENT.inTurn(++placementCounter), lastPlacementTimestamp - Time::now());
}

void AudioManager::playMusicalNote() {
    play(MUSICAL_NOTE.atRandom());
}

void AudioManager::playSwoosh() {
    play(SWOOSH.atRandom());
}

void AudioManager::playPunch() {
    play(PUNCH.atRandom());
}

void AudioManager::playSlap() {
    play(SLAP.atRandom());
}

void AudioManager::playTalkingSound() {
    play(TALKING.inTurn(miscCounter++));
}

// The gap is kept apart from that of `playWithCooldown`. Starting the timestamp at -15 lets a
// voice play even at time 0, where exactly 15 seconds seem to have passed.
void AudioManager::playHappyVoice() {
    if (voicesMuted || Time::now() - lastTimeVoiceSoundPlayed < HAPPY_VOICE_GAP_SECONDS) return;
    lastTimeVoiceSoundPlayed = Time::now();
    play(HAPPY_VOICE.inTurn(getLevelIndex()));
}

void AudioManager::playLosingBalance(bool isGirl) {
    playWithCooldown(isGirl ? GIRL_LOSING_BALANCE : LOSING_BALANCE.atRandom(), LOSING_BALANCE_GAP_SECONDS);
}

// Asking creates the source if the sound has not been used yet; an unknown name gives 1.
float AudioManager::getPitch(const std::string& soundName) {
    const Ref<SoundModel> sound = findSoundWithSource(soundName);
    return sound ? sound->source->pitch : 1;
}

float AudioManager::getVolume(const std::string& soundName) {
    const Ref<SoundModel> sound = findSoundWithSource(soundName);
    return sound ? sound->source->volume : 1;
}

// Changes the source and not the model's own `pitch`, so sources created from the model elsewhere
// keep the original value.
Ref<SoundModel> AudioManager::setPitch(const std::string& soundName, float pitch) {
    Ref<SoundModel> sound = findSoundWithSource(soundName);
    if (sound) sound->source->pitch = pitch;
    return sound;
}

Ref<SoundModel> AudioManager::setVolume(const std::string& soundName, float volume) {
    Ref<SoundModel> sound = findSoundWithSource(soundName);
    if (sound) sound->source->volume = volume;
    return sound;
}

bool AudioManager::isMuted() const {
    return approximately(audio().volume, 0.f);
}

// Swaps 0 and 1, and relies on the volume being one of them: 0.3 would become 0.7.
void AudioManager::toggleMuted() {
    audio().volume = 1 - audio().volume;
}

void AudioManager::setMuted(bool muted) {
    audio().volume = muted ? 0 : 1;
}

void AudioManager::playMusic(MusicType type, float transitionOutDuration) {
    start(doPlayMusic(type, transitionOutDuration));
}

Routine AudioManager::doPlayMusic(MusicType type, float duration) {
    co_await nextFrame();
    if (!isMusicOn()) co_return;
    if (!musicAudioSource) musicAudioSource = object().add<AudioSource>();
    // Asking for the current track again neither restarts nor fades it.
    if (std::exchange(currentMusicType, type) == type) co_return;
    if (type == MusicType::None) co_return stopMusic(true);

    ++musicChangeCounter;
    // Drops a transition still under way, so that its pending `switchTrack` cannot run after this
    // request.
    musicTransitionTween.kill();
    musicTransitionTween = tween::sequence()
                               .append(fadeMusic(0, duration))
                               .call(this, [this, type] { switchTrack(type); })
                               .append(fadeMusic(flags().musicLowVolume ? 0.25f : 0.5f, duration));
}

Tween AudioManager::fadeMusic(float volume, float duration) {
    return tween::value(musicAudioSource, musicAudioSource->volume, volume, duration);
}

void AudioManager::switchTrack(MusicType type) {
    // `None` has no path, and without a clip the source is left as it was.
    const char* path = trackPath(type);
    const Ref<AudioClip> clip = path ? load<AudioClip>(path) : Ref<AudioClip>();
    if (!clip) return;
    musicAudioSource->clip = clip;
    // Sneaky plays through just once when there are more than two music tracks; the other types
    // loop.
    musicAudioSource->loop = type != MusicType::Sneaky || flags().musicTrackCount <= 2;
    musicAudioSource->play();
}

void AudioManager::stopMusic(bool fade) {
    if (!isMusicOn() || !musicAudioSource) return;
    // Forgetting the type lets a later `playMusic` start the same track again. Killing the tween
    // also cancels a track switch that has not happened yet.
    currentMusicType = MusicType::None;
    musicTransitionTween.kill();
    if (fade) {
        musicTransitionTween = fadeMusic(0, MUSIC_STOP_SECONDS);
    } else {
        musicAudioSource->volume = 0;
    }
}

void AudioManager::playVoiceOver(const std::string& key, Ref<Object> owner) {
    start(doPlayVoiceOver(key, std::move(owner)));
}

// The key is copied because the routine outlives the call. The owner is checked after the wait,
// and the second folder is tried only when the first has no clip and `voiceOverFull` is on.
Routine AudioManager::doPlayVoiceOver(std::string key, Ref<Object> owner) {
    co_await nextFrame();
    if (!owner || key.empty() || !LocalizationManager::isEnglishSelected()) co_return;
    Ref<AudioClip> clip = load<AudioClip>("VoiceOver/" + key);
    if (!clip && flags().voiceOverFull) clip = load<AudioClip>("VoiceOver/2/" + key);
    if (clip) owner->add<AudioSource>()->playOneShot(clip);
}

int AudioManager::getLevelIndex() const {
    const Ref<GameManager> game = GameManager::Instance;
    return game && game->level ? game->level->levelIndex : 0;
}

// Gives 47 names: 6 single ones and 41 from the families, of which PLACEMENT alone has 14.
List<std::string> AudioManager::soundsOfTheCode() {
    List<std::string> all = {GIRL_LOSING_BALANCE, CHEST_UNLOCK, FAIL, POPS, SUDDEN_REWARD, LATIN_MUSIC};
    for (const SoundFamily* family : FAMILIES) std::ranges::copy(family->names(), std::back_inserter(all));
    return all;
}

const char* AudioManager::trackPath(MusicType type) {
    const auto found = TRACKS.find(type);
    return found == TRACKS.end() ? nullptr : found->second;
}

}  // namespace quellor
