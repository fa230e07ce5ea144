// quellor-kill-trial: plays the game on one save with the automatic player, kills it at random moments and starts it
// again, and fails unless every start finds the progress that the game had last saved.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <regex>

#include "app/command_line.h"
#include "engine/assets/content_files.h"
#include "engine/storage/settings.h"
#include "playthrough/player.h"
#include "screens/meta/currency/currency_manager.h"

namespace quellor {
namespace {

namespace fs = std::filesystem;

constexpr int KILLED = 128 + SIGKILL;
/// The rest are killed at a moment chosen at random, which seldom falls in the short time of a save.
constexpr float SHARE_KILLED_AT_A_SAVE = 0.4f;

/// Left in the folder the trial plays in, which it alone then empties at each start.
constexpr const char* MARK = "made-by-the-kill-trial";

struct Options {
    int kills = 200;
    uint64_t seed = 1;
    float longestLife = 6;  ///< Seconds from a start to its kill, at most.
    std::string folder = "kill-trial";
};

/// The progress as saved: the main line's next level and the coins, each "-" when it is not saved.
std::string progress() {
    const auto shown = [](const char* key) {
        return settings().has(key) ? std::to_string(settings().getInt(key)) : std::string("-");
    };
    return shown(GameManager::LEVEL_INDEX_KEY) + " " + shown(CurrencyManager::CURRENCY_COUNT_CONFIG);
}

/// Each report is one line of a single write, so that a kill never leaves half of one in the pipe.
void report(int pipe, const std::string& what) {
    const std::string line = what + "\n";
    (void)!write(pipe, line.data(), line.size());
}

/// The game's life in the child: it reports what it found, each save as it begins and ends, and each error.
[[noreturn]] void live(int pipe, const fs::path& folder, uint64_t seed) {
    redirectLog([pipe](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) report(pipe, "error " + message);
    });
    try {
        const Run run({.seed = seed});
        settings().open(folder);
        report(pipe, "loaded " + progress());
        settings().flushWatcher = [pipe](bool written) { report(pipe, (written ? "saved " : "saving ") + progress()); };
        Player player;
        player.random = Random(seed);
        loadSceneNow("boot");
        if (!player.waitUntil([] { return static_cast<bool>(GameManager::Instance); }, 5))
            throwError("The game did not boot");
        player.awaitLevel();
        for (;;) {
            player.winLevel();
            player.goOn();
        }
    } catch (const std::exception& error) {
        report(pipe, std::string("error ") + error.what());
    }
    for (;;) pause();
}

/// What one life of the game reported before its kill.
struct Life {
    std::string loaded;
    std::string saved;    ///< The last save that was written.
    std::string writing;  ///< A save that had begun but not ended.
    std::vector<std::string> errors;
    int savesBegun = 0;
    int status = 0;
};

void take(Life& life, const std::string& line) {
    const size_t space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "loaded") life.loaded = life.saved = rest;
    if (kind == "saving") life.writing = rest, ++life.savesBegun;
    if (kind == "saved") life.saved = rest, life.writing.clear();
    if (kind == "error") life.errors.push_back(rest);
}

/// Starts the game and kills it after `seconds`, or as soon as it begins its save number `fatalSave` if that is
/// sooner, which is most likely while the save is being written.
Life liveAndDie(const fs::path& folder, uint64_t seed, float seconds, int fatalSave) {
    int ends[2];
    if (pipe(ends) != 0) throwError("There is no pipe for the game's reports");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throwError("The game cannot be started");
    if (child == 0) {
        close(ends[0]);
        live(ends[1], folder, seed);
    }
    close(ends[1]);

    Life life;
    std::string pending;
    const auto death = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    bool killed = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(death - std::chrono::steady_clock::now());
        if (!killed && left.count() <= 0) {
            kill(child, SIGKILL);
            killed = true;
        }
        pollfd reports{.fd = ends[0], .events = POLLIN};
        if (poll(&reports, 1, killed ? -1 : int(std::max<int64_t>(left.count(), 0))) <= 0) continue;
        char bytes[4096];
        const ssize_t count = read(ends[0], bytes, sizeof bytes);
        if (count <= 0) break;
        pending.append(bytes, size_t(count));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            take(life, pending.substr(0, end));
            if (!killed && fatalSave > 0 && life.savesBegun == fatalSave) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    life.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return life;
}

/// Whether the game can have left `name` in its save's folder: the save, its journals, and saves it set aside.
bool isTheGames(const std::string& name) {
    static const std::regex SAVES(R"(settings\.db(-journal|-wal|-shm|\.damaged-[0-9]+)?)");
    return std::regex_match(name, SAVES);
}

/// Empties `folder` of what a trial left there and marks it as the trial's, or makes it. Refuses, touching nothing, a
/// folder that holds anything else, or that has no mark and is not empty, as a player's own save.
void takeOver(const fs::path& folder) {
    const auto refuse = [&](const std::string& what) {
        throw CLI::ValidationError("--folder", formatText("\"{}\" {}", folder.string(), what));
    };
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status)) refuse("is not a folder");
    std::vector<fs::path> saves;
    bool marked = false;
    if (fs::exists(status)) {
        fs::directory_iterator entry(folder, error);
        if (error) refuse("cannot be read: " + error.message());
        for (; entry != fs::directory_iterator(); ++entry) {
            const std::string name = entry->path().filename();
            // The game writes only plain files; a link could lead it to write elsewhere.
            if (!fs::is_regular_file(entry->symlink_status(error)) || !(name == MARK || isTheGames(name)))
                refuse(formatText("holds {}, which the trial did not make", name));
            if (name == MARK)
                marked = true;
            else
                saves.push_back(entry->path());
        }
    }
    if (!marked && !saves.empty()) refuse("holds a save that the trial did not make");
    for (const fs::path& save : saves) fs::remove(save);
    if (!marked)
        writeFile(folder / MARK, "The kill trial plays in this folder, and empties it when it starts again.\n");
}

int runTrial(const Options& options) {
    const fs::path folder = fs::absolute(options.folder);
    takeOver(folder);
    Random random(options.seed);
    std::string expected = "- -";
    std::string alternative;  ///< Also right when the kill came during a save.
    int failures = 0;
    int duringSaves = 0;
    int saves = 0;
    for (int kill = 1; kill <= options.kills; ++kill) {
        const float seconds = random.range(0.f, options.longestLife);
        const int fatalSave = random.value() < SHARE_KILLED_AT_A_SAVE ? random.range(1, 100) : 0;
        const Life life = liveAndDie(folder, options.seed * 1000 + uint64_t(kill), seconds, fatalSave);
        std::vector<std::string> faults = life.errors;
        if (life.status != KILLED)
            faults.push_back(formatText("the game ended by itself, with status {}", life.status));
        if (!life.loaded.empty() && life.loaded != expected && life.loaded != alternative) {
            faults.push_back(formatText("it started with progress {}, not {}", life.loaded, expected));
        }
        std::printf("kill %3d %s %4.2f s: started with %-10s last saved %-10s%s%s\n", kill,
                    fatalSave ? "at a save, by" : "after       ", seconds,
                    life.loaded.empty() ? "nothing" : life.loaded.c_str(), life.saved.c_str(),
                    life.writing.empty() ? "" : " (killed while saving)", faults.empty() ? "" : " FAULT");
        for (const std::string& fault : faults) std::printf("    %s\n", fault.c_str());
        std::fflush(stdout);
        failures += !faults.empty();
        duringSaves += !life.writing.empty();
        saves += life.saved != life.loaded;
        if (!life.loaded.empty()) {
            expected = life.saved;
            alternative = life.writing;
        }
    }
    std::printf("%d kills, %d of them while saving, %d lives saved new progress, %d faults; last progress %s.\n",
                options.kills, duringSaves, saves, failures, expected.c_str());
    if (saves == 0) std::printf("The game never saved new progress, so the trial proves nothing.\n");
    return failures == 0 && saves > 0 ? 0 : 1;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Kills the game at random moments as it plays, and checks the progress that each start finds.");
    app.add_option("--kills", options.kills, "How many times to kill it")->check(atLeast(1));
    app.add_option("--seed", options.seed, "For the moments and the game's chance");
    app.add_option("--longest", options.longestLife, "The most seconds that one start lives")->check(atLeast(0));
    app.add_option("--folder", options.folder, "The save's folder: a new one, or one that the trial made");
    if (!parseCommandLine(app, argc, argv)) return 0;
    return runTrial(options);
}

}  // namespace
}  // namespace quellor

int main(int argc, char** argv) {
    return quellor::runProgram("quellor-kill-trial", quellor::run, argc, argv);
}
