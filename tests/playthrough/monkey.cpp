/*
 * Mistreats the game at random and then checks that it can still be played. scrambleSave()
 * prepares the save, which the game must not have read yet; playLikeAMonkey() draws one weighted
 * act after another until enough frames have passed; winAfterTheMonkey() looks for a way back to a
 * level and wins it. The acts share the player's own Random, so chance comes from one sequence.
 */
#include "playthrough/monkey.h"

#include "device/simulation.h"
#include "engine/storage/settings.h"
#include "support/gestures.h"

namespace quellor {
namespace {

constexpr float FRAME_SECONDS = 1.f / 60;
constexpr int MAX_GOOD_MOVES = 8;

class Monkey {
public:
    explicit Monkey(Player& player) : player(player), random(player.random) {}

    void act() {
        // The weights add up to 100, so every roll finds an act. They are taken off until the roll
        // falls below 0: a roll of 25 leaves 3 after the first and -5 after the second, which
        // picks tapTwoButtons.
        static constexpr std::pair<int, void (Monkey::*)()> WEIGHTED_ACTS[] = {
            {22, &Monkey::tapAButton},  {8, &Monkey::tapTwoButtons}, {10, &Monkey::tapAnywhere},
            {15, &Monkey::dragFingers}, {25, &Monkey::idle},         {10, &Monkey::playWell},
            {2, &Monkey::resize},       {3, &Monkey::pause},         {5, &Monkey::upsetDevice}};
        int roll = random.range(0, 100);
        for (const auto& [weight, action] : WEIGHTED_ACTS) {
            if ((roll -= weight) < 0) return (this->*action)();
        }
    }

private:
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[random.range(0, static_cast<int>(choices.size()))];
    }

    Vec2 anywhere() {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and x and y could swap their draws.
        const float x = random.value();
        return Vec2(x, random.value()) * screenSize();
    }

    Vec2 onAnyButton() {
        const List<Ref<Button>> buttons = findComponents<Button>();
        if (buttons.empty()) return anywhere();
        // The button may be covered or disabled; the tap then goes to whatever is at that place.
        return buttons[random.range(0, buttons.count())]->rectTransform().screenCenter();
    }

    void tapAButton() {
        const Vec2 middle = onAnyButton();
        for (int taps = random.range(1, 3); taps > 0; --taps) tap(middle);
    }

    /// Both fingers lift in the same frame, before either button has had time to switch the other off.
    void tapTwoButtons() {
        const Vec2 places[] = {onAnyButton(), onAnyButton()};
        for (const int finger : {0, 1}) touchDown(places[finger], finger);
        for (const int finger : {0, 1}) input().post(FingerEvent{finger, TouchPhase::Ended, places[finger]});
        Run::current().frame(FRAME_SECONDS);
    }

    void tapAnywhere() { tap(anywhere()); }

    void dragFingers() {
        const int fingers = random.range(1, 4);
        for (int finger = 0; finger < fingers; ++finger) touchDown(anywhere(), finger);
        for (int move = random.range(0, 20); move > 0; --move) touchMove(anywhere(), random.range(0, fingers));
        for (int finger = 0; finger < fingers; ++finger) {
            input().post(FingerEvent{finger, pick({TouchPhase::Ended, TouchPhase::Canceled}), anywhere()});
        }
        // The lifted fingers are only posted so far; idle() runs at least one frame, which
        // delivers them.
        idle();
    }

    void idle() {
        for (int frames = random.range(1, 90); frames > 0; --frames) Run::current().frame(FRAME_SECONDS);
    }

    /// Chance alone would hardly ever get past a level.
    void playWell() {
        try {
            // Counting down through 0 allows 1 to 8 moves, since range() leaves out its upper end.
            for (int moves = random.range(0, MAX_GOOD_MOVES); moves >= 0 && player.canPlay(); --moves) {
                player.makeMove();
                player.wait(0.3f);
            }
        } catch (const Error&) {
            // The handle is under whatever the monkey opened.
        }
    }

    void resize() { Run::current().config.screenSize = pick<Vec2>({{540, 960}, {412, 961}, {768, 1024}, {1280, 720}}); }

    void pause() {
        Run::current().setPaused(true);
        // The clock jumps by up to 2999 minutes while the game is paused, so resuming finds it
        // moved.
        device::advanceClock(std::chrono::minutes(random.range(0, 3000)));
        Run::current().setPaused(false);
    }

    void upsetDevice() {
        const auto outcome = [&] {
            // Plays stands twice, which gives it 2 chances in 6.
            return pick({"Plays", "Plays", "NoFill", "LoadFails", "ShowFails", "ClosedEarly"});
        };
        const char* interstitial = outcome();
        const char* rewarded = outcome();
        device::configure(formatText("{{reachability: {}, ads: {{interstitial: {}, rewarded: {}}}}}",
                                     pick({"LocalNetwork", "MobileData", "NotReachable"}), interstitial, rewarded));
    }

    Player& player;
    Random& random;
};

void winAnyLevel(Player& player) {
    // winLevel() returns false when the level went away, and the search for one begins again.
    do player.findWayBack();
    while (!player.winLevel());
}

}  // namespace

void scrambleSave(Random& random) {
    settings().setInt(GameManager::LEVEL_INDEX_KEY, random.range(1, 60));
    settings().setInt("CurrencyCount", random.range(0, 5000));
    // One chance holds for the whole save, so some saves have hardly a switch touched and others
    // nearly all. A touched switch is set to 0 or 1 at random and may thus keep its value.
    const float flipChance = random.value();
#define SWITCH(Type, field, initial, CONSTANT, key) \
    if (std::is_same_v<Type, bool> && random.value() < flipChance) settings().setInt(key, random.range(0, 2));
#include "game/switches/saved_switches.inc"
#undef SWITCH
}

void playLikeAMonkey(Player& player, int frames) {
    const Vec2 size = screenSize();
    Monkey monkey(player);
    // The last act runs to its end, so the total may exceed the frames asked for.
    for (const int end = Time::frame() + frames; Time::frame() < end;) monkey.act();
    Run::current().config.screenSize = size;
    device::configure("{reachability: LocalNetwork, ads: {interstitial: Plays, rewarded: Plays}}");
}

void winAfterTheMonkey(Player& player) {
    try {
        return winAnyLevel(player);
    } catch (const Error&) {
        // The monkey may have dragged a handle off the screen, or doomed the attempt: a person would start it over.
        if (!Player::reachableButton("Restart")) throw;
    }
    player.press("Restart");
    // Outside the try, so a second failure goes to the caller.
    winAnyLevel(player);
}

}  // namespace quellor
