#pragma once

#include "game/prelude.h"

/// Components that play a sound of the catalogue whenever they are enabled.
namespace quellor {

/// Plays after its delay, and can keep a gap between plays.
class DelayedSound : public Component {
public:
    float delay = 0;
    float playTimestamp = 0;  ///< When the sound last began.

    virtual void playSound();
    void playSoundWithDelayBetweenPlays(float delayBetweenPlays);

protected:
    void OnEnable() override { playSound(); }
    virtual void playNow() = 0;

private:
    Routine doPlayAfterDelay();
    void stampAndPlay();
};

class PlaySound : public DelayedSound {
public:
    std::string soundName;

protected:
    void playNow() override;
};

class PlayPunchSound : public DelayedSound {
public:
    bool vibrate = false;
    bool slap = false;

protected:
    void playNow() override;
};

/// An exclamation, unless voices are muted.
class PlayVoiceSound : public DelayedSound {
public:
    // clang-format off
    enum class VoiceSound {
        Happy1, Happy2, Happy3, Surprised, Gasp, CartoonFall, Impressed, Understood, Yawn, OutOfBreath, Kiss, Laugh,
        Angry, Sad, AngryBabbling, KarateShout, PleasedGasp, Huh, Aww, Mocking, Cry, Psst
    };
    // clang-format on

    VoiceSound voice = VoiceSound::Happy1;

protected:
    void playNow() override;
};

class PlaySwooshSound : public Component {
public:
    virtual void playSound() { start(doPlay()); }

protected:
    void OnEnable() override { playSound(); }

private:
    Routine doPlay();
};

class PlayTalkingSound : public Component {
public:
    float delay = 0;

    virtual void playSound() { start(doPlay()); }

protected:
    void OnEnable() override { playSound(); }

private:
    Routine doPlay();
};

class PlayLosingBalanceSound : public Component {
public:
    bool isGirl = false;

    void playSound();

protected:
    void OnEnable() override { playSound(); }
};

class PlayMusicalNoteSound : public Component {
public:
    bool vibrate = false;

    void playSound();

protected:
    void OnEnable() override { playSound(); }
};

class PlayPlacementSound : public Component {
public:
    bool vibrate = false;

protected:
    void OnEnable() override;
};

}  // namespace quellor
