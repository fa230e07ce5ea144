#pragma once

#include <filesystem>
#include <map>

#include "engine/ui/button.h"
#include "game/flow/game_manager.h"

namespace quellor {

class LevelDefinition;
class UIStore;

/// Plays the running game as a person would. It reads the scene to learn where things are, and acts only through
/// injected touches. Whatever it cannot do, it throws.
class Player {
public:
    /// Does one thing towards winning the loaded level, such as one drag, and answers false when there is nothing of
    /// its kind to do just now. Each kind of goal has one in solvers/.
    using Solver = bool (*)(Player& player, Level& level);

    std::filesystem::path shots;  ///< Where pictures go; empty takes none.
    float unsteadiness = 0;       ///< How far off it may aim, as a share of the screen's width.
    Random random{1};
    /// Between levels it takes what is offered: a multiplied reward, a boost, a pack, a challenge, a VIP reward; in the
    /// store it plays whatever it can reach and has not won. Otherwise it declines.
    bool takeOffers = false;
    /// Taps every button twice in quick succession, and throws when that begins two loads.
    bool hasty = false;
    /// How often each level was won, by the name of its template.
    std::map<std::string, int> wins;

    /// `ENGINE_AT_STARTUP = Player::addSolver(poseLimbs);`
    static bool addSolver(Solver solver);

    /// Whether a level is loaded, unfinished and not behind a transition.
    bool canPlay() const;
    /// Waits, getting past ads and start screens, until a level can be played.
    void awaitLevel();
    /// Plays the loaded level until it is finished, and throws unless it was won. Answers false when it left
    /// instead, as it does a chapter that it cannot pay for.
    bool winLevel();
    /// Taps through whatever follows a level, as `takeOffers` would have it, until the next one can be played.
    void goOn();
    /// Leaves the completion screen that follows a win, if one comes, as `takeOffers` would have it.
    void leaveCompletionScreen();
    /// The button that leads on from the screens shown, as `takeOffers` would have it.
    Ref<Button> wayOn() const;

    /// From any screen or dialog at all, taps its way to a level that can be played.
    void findWayBack();
    /// Opens the store from the level, on the tab of that name.
    Ref<UIStore> openStore(std::string_view tab);
    /// In the open store, plays a level of the shown tab that it has not won, and answers whether it could.
    bool playFromStore();
    /// Whether the level that the entry names has been won. Throws when it does not load.
    bool hasWon(const LevelDefinition& entry) const;
    /// Turns on a switch in the debug console, reached through the settings' hidden gesture and the access code.
    void switchOnInConsole(std::string_view line);
    /// Does the next thing that the loaded level asks for, if there is any.
    void makeMove();

    /// Lets time pass. It closes any ad that comes up, which does not count towards `duration`.
    void wait(float duration);
    /// Answers whether `condition` came to hold within `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, float limit);

    /// Presses on a handle and moves the finger until the handle looks to be on its goal, or `isDone`. Both are points
    /// of the world, asked for in every frame while `owner` lives. Throws when the handle is off screen or covered.
    void dragHandle(const Ref<Component>& owner, const std::function<Vec3()>& handle, const std::function<Vec3()>& goal,
                    const std::function<bool()>& isDone = nullptr);
    /// Throws when the button is off screen or covered.
    void press(const Ref<Button>& button);
    /// Waits for a button of that name to be in reach, then presses it.
    void press(std::string_view buttonName);
    /// The frontmost button of that name that a tap would reach, or unset.
    static Ref<Button> reachableButton(std::string_view name);

    /// Where the main camera shows a point, in screen pixels.
    static Vec2 onScreen(Vec3 point);
    /// Throws when a finger put there would miss the screen or land on a control.
    static void requireInReach(Vec2 point, const Component& what);

    void takeShot(const std::string& name) const;

private:
    Vec2 wobble();
    void closeAd();
    void leaveScreen(const Ref<UIManager>& screen);

    std::string shotPrefix;
    int levelsPlayed = 0;
};

/// The name of a level's template.
std::string levelName(const Level& level);

/// Makes one level template the whole main line of a game that has booted.
void replaceMainLine(const std::string& path);

}  // namespace quellor
