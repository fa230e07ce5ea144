// quellor-playthrough: boots the real game on a fresh save and has the automatic player win its levels, all of them
// unless told otherwise.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/command_line.h"
#include "device/simulation.h"
#include "engine/storage/settings.h"
#include "game/catalogue/level_definition_list.h"
#include "playthrough/monkey.h"
#include "playthrough/road.h"

namespace quellor {
namespace {

/// The road is played in the Christmas season, so that the seasonal level can greet a returning player.
constexpr auto SEASON_DATE = "2025-12-20 09:00:00";

// Empty strings and a monkeyFrames of 0 leave their modes off. Where several are set, play() lets
// monkeyFrames decide before level, and level before the end of levels.
struct Options {
    std::pair<int, int> levels{1, 0};  ///< Unset, the whole road.
    std::string level;
    std::pair<int, int> size{540, 960};
    std::string shots;
    uint64_t seed = 1;
    float unsteadiness = 0;
    int monkeyFrames = 0;
    bool verbose = false;
};

/// The phone that the game runs on: one run of the game after another, on one save.
class Phone {
public:
    // Launches without loading a scene, so that play() can still write to the save before the game
    // boots. The options are held by reference and must outlive the phone.
    Phone(const Options& options, const std::filesystem::path& save) : options(options), save(save) { launch(); }

    void relaunch(std::chrono::minutes away) {
        // The old run has to go first: launch() builds the new one before assigning it, so two
        // would exist at once.
        run.reset();
        timeAway += away;
        launch();
        loadSceneNow("boot");
    }

private:
    void launch() {
        run = std::make_unique<Run>(
            RunConfig{.seed = options.seed, .screenSize = Vec2(options.size.first, options.size.second)});
        settings().open(save);
        // Each launch sets the clock back to the season's date, so the whole absence is added
        // again: after 60 and then 30 minutes away it shows 10:30.
        device::configure(formatText("clock: {{utc: {}}}", SEASON_DATE));
        device::advanceClock(timeAway);
    }

    const Options& options;
    std::filesystem::path save;
    std::unique_ptr<Run> run;
    std::chrono::minutes timeAway{0};
};

/// Plays the main line up to `last` and no further, declining every offer.
void playMainLine(Player& player, int last, const std::string& firstError) {
    const GameManager& game = *GameManager::Instance;
    while (game.levelIndex <= last && firstError.empty()) {
        // Noted now, because winning and moving on can change the index and unload the level.
        const int index = game.levelIndex;
        const bool special = game.isSpecialLevelLoaded();
        const std::string name = levelName(*game.level);
        const float began = Time::realNow();
        const char* outcome = player.winLevel() ? "won in" : "left after";
        std::puts(formatText("level {:2} {:24} {} {:4.1f} s", index, name, outcome, Time::realNow() - began).c_str());
        std::fflush(stdout);
        player.goOn();
        // A special level may leave the index alone. For any other, an index that does not grow
        // would keep this loop going without end.
        if (!special && game.levelIndex <= index) throwError("Winning level {} did not move the main line on", index);
    }
}

void play(const Options& options, const std::filesystem::path& save, const std::string& firstError) {
    Phone phone(options, save);
    Player player;
    player.shots = options.shots;
    player.unsteadiness = options.unsteadiness;
    player.random = Random(options.seed);
    // Written after Phone has opened the save and before the boot scene loads. With a monkey,
    // scrambleSave() then overwrites it.
    if (options.levels.first > 1) settings().setInt(GameManager::LEVEL_INDEX_KEY, options.levels.first);

    if (options.monkeyFrames > 0) scrambleSave(player.random);

    loadSceneNow("boot");
    player.wait(0.3f);
    player.takeShot("00-loading");
    const auto awaitBoot = [&] {
        if (!player.waitUntil([] { return static_cast<bool>(GameManager::Instance); }, 5))
            throwError("The game did not boot");
    };
    awaitBoot();
    // The replacement is written to the GameManager, so it has to follow the boot.
    if (!options.level.empty()) replaceMainLine(options.level);
    if (options.monkeyFrames > 0) {
        playLikeAMonkey(player, options.monkeyFrames);
        return winAfterTheMonkey(player);
    }
    player.awaitLevel();

    // The replacement line holds a single level, so index 1 is also the last.
    if (!options.level.empty()) return playMainLine(player, 1, firstError);
    if (options.levels.second > 0) return playMainLine(player, options.levels.second, firstError);
    player.takeOffers = true;
    Road road(player);
    road.isSpoilt = [&] { return !firstError.empty(); };
    // The new run starts from the boot scene, so both the boot and a level must be awaited anew
    // before the road goes on.
    road.relaunch = [&](std::chrono::minutes away) {
        phone.relaunch(away);
        awaitBoot();
        player.awaitLevel();
    };
    road.travel();
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Plays Quellor by touch alone, and fails on any logged error or level that it cannot win. Without options it "
        "plays every shipped level, and fails when one of them was never won.");
    app.add_option("--levels", options.levels, "Only this part of the main line, as A-B, declining every offer")
        ->delimiter('-')
        ->check(atLeast(1));
    app.add_option("--level", options.level, "One level template to play instead, as levels/name");
    app.add_option("--size", options.size, "The screen, as WxH")->delimiter('x')->check(atLeast(1));
    app.add_option("--shots", options.shots, "A folder for pictures of each level and screen");
    app.add_option("--seed", options.seed, "For the game's chance and the player's hand");
    app.add_option("--unsteady", options.unsteadiness, "How far off the player aims, as a share of the screen's width")
        ->check(atLeast(0));
    app.add_option("--monkey", options.monkeyFrames, "Play at random for so many frames, then win one level")
        ->check(atLeast(0));
    app.add_flag("--verbose", options.verbose, "Print the game's whole log");
    if (!parseCommandLine(app, argc, argv)) return 0;
    // The option accepts nothing below 1, so a last level of 0 can only mean that it was not
    // given.
    if (options.levels.second > 0 && options.levels.first > options.levels.second)
        throw CLI::ValidationError("--levels", "expected the first level before the last");

    std::string firstError;
    // An empty firstError means success at the end. It keeps the earliest error, and without
    // --verbose that is the only message printed from the log.
    redirectLog([&](LogLevel level, const std::string& message) {
        const bool isFirstError = level == LogLevel::Error && firstError.empty();
        if (isFirstError) firstError = message;
        if (isFirstError || options.verbose) std::fprintf(stderr, "%s\n", message.c_str());
    });
    // The process id keeps runs at the same time from sharing a save.
    const std::filesystem::path save = std::filesystem::temp_directory_path() / formatText("quellor-road-{}", getpid());
    try {
        // The phone is destroyed as play() returns, while the log is still captured, so an error
        // logged during its shutdown counts too.
        play(options, save, firstError);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        if (firstError.empty()) firstError = error.what();
    }
    // The callback refers to locals of this function, so it must be detached before they go.
    redirectLog(nullptr);
    std::error_code ignored;
    // A folder that cannot be removed does not fail the run: this overload reports through the
    // code instead of throwing.
    std::filesystem::remove_all(save, ignored);
    std::puts(firstError.empty() ? "The playthrough succeeded." : "The playthrough FAILED.");
    return firstError.empty() ? 0 : 1;
}

}  // namespace
}  // namespace quellor

int main(int argc, char** argv) {
    return quellor::runProgram("quellor-playthrough", quellor::run, argc, argv);
}
