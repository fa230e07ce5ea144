/*
 * Plays the game as a hand would: it runs frames, looks for buttons whose middle is free, and taps
 * or drags on the screen. winLevel() lets the registered solvers move until the level ends, and
 * goOn() then leaves the screens that follow until a level can be played again. Waiting goes
 * through waitUntil(), which also closes ads, so a caller need not expect them. Getting stuck is
 * reported by throwing.
 */
#include "playthrough/player.h"

#include "device/phone.h"
#include "device/simulation.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/catalogue/level_definition_list.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_transition.h"
#include "screens/level/ui_complete.h"
#include "screens/level/ui_gameplay.h"
#include "screens/meta/advertising/special_level_ad_progression_ui.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/packs/special_level_pack_manager.h"
#include "screens/meta/vip/reward_manager.h"
#include "screens/meta/vip/vip_store_panel.h"
#include "screens/small/ui_start.h"
#include "screens/store/pack_store_panels.h"
#include "support/gestures.h"
#include "tools/console/production_debug_console_ui.h"

namespace quellor {
namespace {

constexpr float FRAME_SECONDS = 1.f / 60;
constexpr float LEVEL_LIMIT_SECONDS = 120;
constexpr float SCREEN_LIMIT_SECONDS = 20;
constexpr int MAX_SCREENS_BETWEEN_LEVELS = 12;
constexpr int MAX_AD_FRAMES = 1200;
constexpr int MAX_DRAG_FRAMES = 150;
/// The way to decline an offer may appear only after a while.
constexpr float DECLINE_WAIT_SECONDS = 4;
/// The finger closes this share of what is left each frame, gently enough for a handle that lags behind it.
constexpr float DRAG_GAIN = 0.25f;
/// Both as shares of the screen's width.
constexpr float DRAG_STEP = 0.02f;
constexpr float CLOSE_ENOUGH = 0.004f;
constexpr int MAX_SCROLLS = 40;
/// On the settings' sound button, the hidden way to the debug console.
constexpr int TAPS_THAT_ASK_FOR_THE_CODE = 17;

// A static inside the function is built at its first use, so addSolver() works even from
// initialisers that run before main().
std::vector<Player::Solver>& solvers() {
    static std::vector<Player::Solver> list;
    return list;
}

GameManager& game() {
    return *GameManager::Instance;
}

bool isOnScreen(Vec2 point) {
    return Rect{{}, screenSize()}.contains(point);
}

// Judged by the middle alone, where press() taps: a button with a covered edge still counts, one
// whose middle lies under another control does not.
bool isReachable(const Ref<Button>& button) {
    const Vec2 middle = button->rectTransform().screenCenter();
    return button->interactable && isOnScreen(middle) && pressReceiverAt(middle) == button;
}

std::string withoutClone(const std::string& name) {
    return name.substr(0, name.find("(Clone)"));
}

}  // namespace

// Gives a loaded copy and its template the same name, so that hasWon() can look up by template
// what winLevel() noted from the copy.
std::string levelName(const Level& level) {
    return withoutClone(level.name());
}

// Needs a booted game. Both lists become the same one with a single entry, so the level comes up
// whichever of them is used.
void replaceMainLine(const std::string& path) {
    const std::string yaml = "components: [LevelDefinitionList, LevelDefinition: " + path + "]";
    GameManager& game = *GameManager::Instance;
    game.levelsForVaryingProgression = game.levelsWithWeddingPhotoShoot =
        parseTemplate(yaml)->get<LevelDefinitionList>();
}

bool Player::addSolver(Solver solver) {
    solvers().push_back(solver);
    return true;
}

bool Player::canPlay() const {
    return GameManager::Instance && game().level && !game().level->finished && !findComponent<UITransition>();
}

void Player::awaitLevel() {
    if (!waitUntil([&] { return canPlay(); }, SCREEN_LIMIT_SECONDS)) throwError("No level came up");
    if (game().ui.as<UIStart>()) press("Continue");
}

// Returns true for a win and false if the level is gone by the end; a loss, or 120 seconds without
// an end, throws.
bool Player::winLevel() {
    awaitLevel();
    const Ref<Level> level = game().level;
    const std::string name = levelName(*level);
    const int failures = game().numberOfLevelFailsInARow;
    shotPrefix = formatText("{:02}-{}-", ++levelsPlayed, name);
    wait(1);
    takeShot("a-start");

    const auto isOver = [&] { return !level || level->finished || game().ui.as<UIComplete>(); };
    for (const float began = Time::realNow(); !isOver();) {
        if (Time::realNow() - began > LEVEL_LIMIT_SECONDS) {
            takeShot("stuck");
            throwError("{} was not won in {} s", name, LEVEL_LIMIT_SECONDS);
        }
        makeMove();
        waitUntil(isOver, 0.3f);
    }
    // A higher count of failures marks a loss, which has to be ruled out before the win is
    // counted.
    if (game().numberOfLevelFailsInARow > failures) throwError("{} was lost", name);
    if (!level) return false;
    ++wins[name];
    wait(0.4f);
    takeShot("b-solved");
    return true;
}

void Player::makeMove() {
    const Ref<Level> level = game().level;
    // The first solver to return true ends the search. The level is tested before each one,
    // because a solver that returned false may still have finished or unloaded it.
    for (const Solver solve : solvers()) {
        if (!level || level->finished || solve(*this, *level)) return;
    }
}

void Player::findWayBack() {
    for (int taps = 0; taps < MAX_SCREENS_BETWEEN_LEVELS; ++taps) {
        // Waiting before the test gives late screens and a late NoThanks time to appear. With 12
        // rounds, the search goes on for at least 48 seconds before it gives up.
        wait(DECLINE_WAIT_SECONDS);
        // A single UIManager means that no other screen is open over the level.
        if (canPlay() && game().ui.as<UIGameplay>() && findComponents<UIManager>().count() == 1) return;
        if (const Ref<Button> button = wayOn()) press(button);
    }
    takeShot("stuck");
    std::string screens;
    for (const Ref<UIManager>& screen : findComponents<UIManager>()) screens += " " + screen->describe();
    throwError("There is no way back to a level from{}", screens);
}

void Player::goOn() {
    for (int screens = 0; screens < MAX_SCREENS_BETWEEN_LEVELS; ++screens) {
        const auto isScreenUp = [] {
            return game().ui && !game().ui.as<UIGameplay>() && !findComponent<UITransition>();
        };
        if (!waitUntil([&] { return canPlay() || isScreenUp(); }, SCREEN_LIMIT_SECONDS)) throwError("Nothing follows");
        if (canPlay()) return awaitLevel();
        // The copy goes on naming this screen when game().ui changes; leaveScreen() compares the
        // two to see whether it has been left.
        leaveScreen(Ref<UIManager>(game().ui));
    }
    throwError("The screens after a level do not end");
}

void Player::leaveCompletionScreen() {
    const Ref<Level> level = game().level;
    waitUntil([&] { return !level || game().ui.as<UIComplete>(); }, SCREEN_LIMIT_SECONDS);
    if (const auto screen = game().ui.as<UIComplete>()) leaveScreen(screen);
}

void Player::leaveScreen(const Ref<UIManager>& screen) {
    const std::string name = withoutClone(screen->name());
    const auto isLeft = [&] { return !screen || game().ui != screen; };
    // A screen that goes by itself within 1.5 seconds is neither pictured nor pressed. The others
    // then get time to show NoThanks.
    if (waitUntil(isLeft, 1.5f)) return;
    waitUntil([&] { return isLeft() || reachableButton("NoThanks"); }, DECLINE_WAIT_SECONDS);
    takeShot("c-" + name);
    if (takeOffers && screen.as<UIStore>() && playFromStore()) return;
    for (const float began = Time::realNow(); !isLeft(); waitUntil(isLeft, 1)) {
        if (Time::realNow() - began > SCREEN_LIMIT_SECONDS) throwError("There is no way on from the screen {}", name);
        if (const Ref<Button> button = wayOn()) press(button);
    }
}

// Null when nothing is in reach. Where both Continue and NoThanks can be pressed, a player who
// takes offers gets Continue outside the excepted screens, and any other player gets NoThanks.
Ref<Button> Player::wayOn() const {
    // The store's own main button would play a pack again and again, and a boost of a pack's progression would
    // pass over its teaser, which the main line then skips.
    if (takeOffers && !findComponent<UIStore>() && !findComponent<SpecialLevelAdProgressionUI>()) {
        for (const char* offer : {"Continue", "Boost"}) {
            if (Ref<Button> button = reachableButton(offer)) return button;
        }
    }
    const Ref<Button> decline = reachableButton("NoThanks");
    return decline ? decline : reachableButton("Continue");
}

// Goes by the level's name, so a level that stands in several lists counts as won in all of them.
bool Player::hasWon(const LevelDefinition& entry) const {
    // Not the entry's own way of loading, which would stamp its list's numbers on a template that others share.
    const Ref<Level> level = load<Level>(entry.levelPrefabPath);
    if (!level) throwError("{} names a level that does not load", entry.describe());
    return wins.contains(levelName(*level));
}

Ref<UIStore> Player::openStore(std::string_view tab) {
    press("Store");
    if (!waitUntil([] { return game().ui.as<UIStore>() && !findComponent<UITransition>(); }, SCREEN_LIMIT_SECONDS))
        throwError("The store did not open");
    wait(1);
    press(tab);
    wait(1);
    return game().ui.as<UIStore>();
}

// Returns true once a tile has led out of the store, and false when no tile did; leaveScreen()
// then looks for the usual buttons.
bool Player::playFromStore() {
    const Ref<UIStore> store = game().ui.as<UIStore>();
    const auto isLeft = [&] { return !store || game().ui != store; };
    const auto tapUntilLeft = [&](const Ref<Button>& tile) {
        // A challenge's tile comes into focus at the first tap, and plays at the second.
        for (int taps = 0; taps < 3 && !isLeft(); ++taps) {
            if (!isReachable(tile)) return false;
            press(tile);
            waitUntil(isLeft, DECLINE_WAIT_SECONDS);
        }
        return isLeft();
    };
    for (const Ref<SpecialLevelPackStorePanel>& panel : findComponents<SpecialLevelPackStorePanel>()) {
        const List<Ref<SpecialLevelDefinition>>& levels = panel->manager->definitions;
        for (int i = 0; i < std::min(levels.count(), panel->buttons.count()); ++i) {
            if (!hasWon(*levels[i]) && tapUntilLeft(panel->buttons[i]->button)) return true;
        }
    }
    if (const auto panel = findComponent<ChallengesPanel>()) {
        const ChallengesLevelPackManager& challenges = *ChallengesLevelPackManager::Instance;
        // The wedding tile goes by this player's own wins, the other two by the manager. An empty
        // wedding list counts as finished, since all_of() is true for it.
        const std::pair<Ref<UIStoreButton>, bool> tiles[] = {
            {panel->crateChallengeButton, !challenges.isCrateChallengeFinished()},
            {panel->squidChallengeButton, !challenges.isSquidChallengeFinished()},
            {panel->weddingPhotoShootChallengeButton,
             !std::ranges::all_of(challenges.weddingPhotoShootLevelDefinitionList->getLevels(),
                                  [&](const Ref<LevelDefinition>& entry) { return hasWon(*entry); })}};
        for (const auto& [tile, unfinished] : tiles) {
            if (unfinished && tapUntilLeft(tile->button)) return true;
        }
    }
    if (const auto panel = findComponent<VIPStorePanel>()) {
        const List<Ref<RewardDefinition>>& rewards = RewardManager::Instance->rewards;
        for (int i = 0; i < std::min(rewards.count(), panel->buttons.count()); ++i) {
            const bool passed = RewardManager::Instance->isRewardAvailable(i);
            if (passed && !hasWon(*rewards[i]) && tapUntilLeft(panel->buttons[i]->button)) return true;
        }
    }
    return false;
}

void Player::switchOnInConsole(std::string_view line) {
    press("Settings");
    wait(1);
    const Ref<Button> sound = reachableButton("Sound");
    if (!sound) throwError("The settings have no sound button");
    // Uses tap() because press() would tap twice for a hasty player and upset the count.
    for (int taps = 0; taps < TAPS_THAT_ASK_FOR_THE_CODE; ++taps) tap(sound->rectTransform().screenCenter());
    wait(0.5f);
    for (const char digit : device::phone().debugAccessCode()) press(std::string("Key") + digit);
    if (!waitUntil([] { return static_cast<bool>(findComponent<ProductionDebugConsoleUI>()); }, SCREEN_LIMIT_SECONDS))
        throwError("The debug console did not open");
    const Ref<ProductionDebugConsoleUI> console = findComponent<ProductionDebugConsoleUI>();
    wait(1.2f);
    const Ref<Transform> row = console->transform().findChild(".//" + std::string(line));
    if (!row) throwError("The debug console has no line {}", line);
    const Ref<Button> button = row->get<Button>();
    // The lines are a long list, which a finger pushes up.
    const Vec2 size = screenSize();
    for (int pushes = 0; pushes < MAX_SCROLLS && !isReachable(button); ++pushes) {
        drag(size * Vec2(0.5f, 0.3f), size * Vec2(0.5f, 0.6f));
        wait(0.3f);
    }
    const auto isOn = [&] { return find<Text>(row, 1, true)->text.ends_with("ON"); };
    // Pressed only when the line does not show ON already, and read again afterwards to see that
    // the press worked.
    if (!isOn()) press(button);
    if (!isOn()) throwError("The debug console did not switch on {}", line);
    press("Close");
    findWayBack();
}

// A condition that never holds lets the whole time pass: 0.3 seconds are 18 frames. Frames spent
// on closing ads come on top.
void Player::wait(float duration) {
    waitUntil([] { return false; }, duration);
}

bool Player::waitUntil(const std::function<bool()>& condition, float limit) {
    // The comma runs closeAd() before each test, so the condition is judged with no ad showing. It
    // is tested once more after the last frame, and once even with a limit of 0.
    for (int frames = roundToInt(limit / FRAME_SECONDS); closeAd(), !condition(); --frames) {
        if (frames <= 0) return false;
        Run::current().frame(FRAME_SECONDS);
    }
    return true;
}

// Runs its frames directly, because wait() would call back into this function.
void Player::closeAd() {
    for (int frames = 0; device::isAdShowing(); frames += 2) {
        if (frames > MAX_AD_FRAMES) throwError("An ad does not close");
        tap(screenSize() * 0.5f);
        // Lets the finger's release, and the ad's closing, arrive before it taps again.
        for (int i = 0; i < 4; ++i) Run::current().frame(FRAME_SECONDS);
    }
}

// An offset within a circle: an unsteadiness of 0.01 on a screen 540 wide gives up to 5.4 pixels,
// and 0 gives none.
Vec2 Player::wobble() {
    return random.insideUnitCircle() * (unsteadiness * screenSize().x);
}

// Steers by the handle, not the finger: each round measures how far the handle still is from the
// goal and moves the finger part of that way. Running out of rounds is no error; the finger lifts,
// and the caller has to see what came of it.
void Player::dragHandle(const Ref<Component>& owner, const std::function<Vec3()>& handle,
                        const std::function<Vec3()>& goal, const std::function<bool()>& isDone) {
    requireInReach(onScreen(handle()), *owner);
    const float width = screenSize().x;
    // Kept for the whole drag, so the handle settles beside the goal by this much. The second
    // wobble only shifts where the finger takes hold.
    const Vec2 aimError = wobble();
    Vec2 finger = onScreen(handle()) + wobble();
    touchDown(finger);
    // The level settles which point the finger took at the next physics step.
    for (int i = 0; i < 2; ++i) Run::current().frame(FRAME_SECONDS);
    for (int frame = 0; frame < MAX_DRAG_FRAMES; ++frame) {
        if (!owner || !owner->isActiveAndEnabled() || device::isAdShowing() || (isDone && isDone())) break;
        const Vec2 way = onScreen(goal()) + aimError - onScreen(handle());
        if (glm::length(way) < CLOSE_ENOUGH * width) break;
        // On a screen 540 wide a step is at most 10.8 pixels: a gap of 100 asks for 25 and is cut,
        // a gap of 20 moves 5. The clamp keeps the finger a pixel inside the screen.
        finger = glm::clamp(finger + Vec2(clampLength(Vec3(way * DRAG_GAIN, 0), DRAG_STEP * width)), Vec2(1),
                            screenSize() - 1.f);
        touchMove(finger);
    }
    touchUp(finger);
}

void Player::press(const Ref<Button>& button) {
    if (!isReachable(button)) throwError("{} is off the screen, covered or switched off", button->describe());
    const std::string name = button->describe();
    const Vec2 middle = button->rectTransform().screenCenter();
    logInfo("The player presses {}", name);
    tap(middle);
    if (!hasty) return;
    tap(middle);
    if (findComponents<UITransition>().count() > 1) throwError("A double tap on {} began two loads", name);
}

void Player::press(std::string_view buttonName) {
    if (!waitUntil([&] { return static_cast<bool>(reachableButton(buttonName)); }, SCREEN_LIMIT_SECONDS)) {
        takeShot("stuck");
        throwError("No button {} came within reach", buttonName);
    }
    // No frame has run since the wait succeeded, so the same search finds the button again.
    press(reachableButton(buttonName));
}

// Searches from the back, so the last listed of several reachable buttons with one name is taken;
// null when there is none.
Ref<Button> Player::reachableButton(std::string_view name) {
    const List<Ref<Button>> buttons = findComponents<Button>();
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const Ref<Button>& button) {
        return button->name() == name && isReachable(button);
    });
    return found == buttons.rend() ? nullptr : *found;
}

Vec2 Player::onScreen(Vec3 point) {
    return Camera::main()->worldToScreenPoint(point);
}

void Player::requireInReach(Vec2 point, const Component& what) {
    if (!isOnScreen(point)) throwError("{} is off the screen, at {}", what.describe(), point);
    // Only a button counts as cover; any other receiver of the press is let pass.
    if (const auto control = pressReceiverAt(point).as<Button>()) {
        throwError("{} is covered by {}", what.describe(), control->describe());
    }
}

// Does nothing without a folder. The prefix is empty until the first level; later a file is
// called, for instance, 03-Bridge-a-start.png.
void Player::takeShot(const std::string& name) const {
    if (shots.empty()) return;
    std::filesystem::create_directories(shots);
    service<Graphics>().screenshot().savePng(shots / (shotPrefix + name + ".png"));
}

}  // namespace quellor
