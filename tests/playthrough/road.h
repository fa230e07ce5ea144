#pragma once

#include <chrono>

#include "playthrough/player.h"

namespace quellor {

/// The way from a fresh install through every shipped level, as a player who takes every offer would go: the main
/// line and on into its reshuffled pass, and on the way each pack, challenge, VIP reward and story chapter, and the
/// seasonal level, which a tester switches on in the debug console.
class Road {
public:
    /// Quits the game and starts it again on the same save, that much later by the wall clock, and waits for it to
    /// boot.
    std::function<void(std::chrono::minutes away)> relaunch;
    /// Stops the road when it answers true, as after the first logged error.
    std::function<bool()> isSpoilt = [] { return false; };

    explicit Road(Player& player) : player(player) {}

    /// Plays until every level is won, and throws when some cannot be reached before the reshuffled pass ends.
    void travel();
    /// The levels of the game's own lists that have not been won, as "list level".
    std::vector<std::string> unwonLevels() const;
    /// The story's chapter to play is bought, or the next item is affordable. Asking changes nothing, saved or not.
    static bool canPlayTheStory();

private:
    /// Wins or leaves the loaded level, prints its line, and taps on to the next.
    void playOne();
    /// Plays the levels that the main line leads to no more, and then the main line goes on.
    void runErrands();
    void playWhileSpecial();
    void visitTheStore(std::string_view tab);
    void comeBackInTheSeason();

    Player& player;
    bool isWelcomeBackOn = false;
    std::map<std::string, int> storeVisits;
};

}  // namespace quellor
