#pragma once

#include "game/prelude.h"

namespace quellor {

class InputManager;
class SpecialLevelPackManager;

/// The base of the component on every level's root: what the game flow knows of a level.
class Level : public Component {
public:
    /// The saved name of the level that was last on screen for five seconds.
    static constexpr auto lastPlayedLevelConfig = "prLastPlayedLevel";

    bool finished = false;
    Ref<InputManager> inputManager;
    Ref<SpecialLevelPackManager> specialLevelPackManager;
    bool isSpecialLevel = false;  ///< It belongs to a pack or challenge, not to the main line.
    std::string specialLevelPackName;
    int levelIndex = 0;                     ///< Its place in its own list, from 1.
    Callback<> willInterceptRestart;        ///< Replaces the game flow's restart.
    Callback<> willInterceptCompletion;     ///< Replaces the advance to the next level.
    Callback<> willInterceptPreCompletion;  ///< Runs before the main-line index goes up.
    bool wasContinueButtonUsed = false;
    bool multiTouch = false;

    /// True for a hard level that the player quit on, right after the next launch.
    virtual bool shouldLevelBeSkipped();
    virtual void startLevel() {}
    virtual void handleSkip() {}
    virtual bool isFinished() { return finished; }
    /// The first of these two wins; a later call answers false.
    virtual bool finishLevelWithSuccess();
    virtual bool finishLevelWithFailure();
    virtual void handleFinished() {}
    virtual bool canRestartLevel() { return true; }
    /// Called before a restart.
    virtual void cancel() {}

    void forceFinishWithFailure() { finishLevelWithFailure(); }
    void handleFinishLineTouched() {}
    void handlePlayerDived() {}

protected:
    void OnCreate() override;

private:
    bool finish();
    void applyMultiTouch();
    Routine doMarkAsLastPlayed();
};

/// A finished main-line level that is being played again.
class ReplayedLevel : public Component {};
/// A level that may be skipped on launch.
class DifficultLevel : public Component {};
/// A level with time for an audio ad.
class LongLevel : public Component {};
/// A level whose no-touch clock starts later.
class LevelWithLongInitialization : public Component {};

}  // namespace quellor
