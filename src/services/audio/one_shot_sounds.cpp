/*
 * Plays single sounds through `AudioManager` when a component is enabled or asked to. In the
 * `DelayedSound` family, `playSound` waits out the delay if there is one, then `stampAndPlay`
 * notes the time and calls the subclass's `playNow`. The other components call the manager
 * directly or from a small routine of their own.
 */
#include "services/audio/one_shot_sounds.h"

#include "services/audio/audio_manager.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {

// The enumerators' names serve as catalogue names in `PlayVoiceSound::playNow`, so renaming one
// changes which sound is looked up.
ENUM(PlayVoiceSound::VoiceSound, Happy1, Happy2, Happy3, Surprised, Gasp, CartoonFall, Impressed, Understood, Yawn,
     OutOfBreath, Kiss, Laugh, Angry, Sad, AngryBabbling, KarateShout, PleasedGasp, Huh, Aww, Mocking, Cry, Psst);
COMPONENT(DelayedSound, Component, FIELDS(delay), ACTIONS(playSound, playSoundWithDelayBetweenPlays));
COMPONENT(PlaySound, DelayedSound, FIELDS(soundName));
COMPONENT(PlayPunchSound, DelayedSound, FIELDS(vibrate, slap));
COMPONENT(PlayVoiceSound, DelayedSound, FIELDS(voice));
COMPONENT(PlaySwooshSound, Component, ACTIONS(playSound));
COMPONENT(PlayTalkingSound, Component, FIELDS(delay), ACTIONS(playSound));
COMPONENT(PlayLosingBalanceSound, Component, FIELDS(isGirl), ACTIONS(playSound));
COMPONENT(PlayMusicalNoteSound, Component, FIELDS(vibrate), ACTIONS(playSound));
COMPONENT(PlayPlacementSound, Component, FIELDS(vibrate));

// Without a delay the sound is started within this very call, with no routine involved.
void DelayedSound::playSound() {
    if (delay == 0) {
        stampAndPlay();
    } else {
        start(doPlayAfterDelay());
    }
}

// The gap counts from when the sound last began, not from when it was requested: after a play at
// 5.0 s with a gap of 2, a call at 6.5 is dropped and one at 7.5 goes through.
void DelayedSound::playSoundWithDelayBetweenPlays(float delayBetweenPlays) {
    if (Time::now() - playTimestamp > delayBetweenPlays) playSound();
}

Routine DelayedSound::doPlayAfterDelay() {
    co_await seconds(delay);
    stampAndPlay();
}

void DelayedSound::stampAndPlay() {
    playTimestamp = Time::now();
    playNow();
}

void PlaySound::playNow() {
    AudioManager::Instance->play(soundName);
}

void PlayPunchSound::playNow() {
    slap ? AudioManager::Instance->playSlap() : AudioManager::Instance->playPunch();
    if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

// Muting is checked after the delay, so voices muted in the meantime stay silent. This path does
// not observe the gap that `playHappyVoice` keeps.
void PlayVoiceSound::playNow() {
    if (!AudioManager::Instance->voicesMuted) AudioManager::Instance->play(formatText("{}", voice));
}

Routine PlaySwooshSound::doPlay() {
    co_await nextFrame();
    AudioManager::Instance->playSwoosh();
}

Routine PlayTalkingSound::doPlay() {
    co_await seconds(delay);
    AudioManager::Instance->playTalkingSound();
}

// The manager may refuse this while its shared cool-down is running.
void PlayLosingBalanceSound::playSound() {
    AudioManager::Instance->playLosingBalance(isGirl);
}

void PlayMusicalNoteSound::playSound() {
    AudioManager::Instance->playMusicalNote();
    if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

// Several of these enabled together are spaced out by `playPlacement`, but the vibration does not
// wait for the sound.
void PlayPlacementSound::OnEnable() {
    AudioManager::Instance->playPlacement();
    if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

}  // namespace quellor
