/*
 * Checks that settings survive restarts, damage, a full disk and a killed process. Values change
 * in memory first and reach the file on a flush, a pause or the end of a run. Tests compare the
 * running store with saved(), which opens the same folder afresh and so sees only what has been
 * written.
 */
#include "engine/storage/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/content_files.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class SettingsTest : public SceneTest {
protected:
    SettingsTest() { settings().open(folder); }

    /// What another process would find now.
    Settings saved() const {
        Settings other;
        other.open(folder);
        return other;
    }

    // Declared before `file`, which is built from it.
    const std::filesystem::path folder = scratchFolder() / "new/save";
    const std::filesystem::path file = folder / "settings.db";
};

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossRuns) {
    // The explicit length of 30 bytes keeps the zero byte and the two-byte letter after it, which
    // a plain C string would lose. It serves as key and value, so neither may be read as SQL.
    const std::string awkward("'); DROP TABLE settings; --\0é", 30);
    settings().setInt("level", -7);
    settings().setFloat("whole", 2);
    settings().setString("digits", "12");
    settings().setString(awkward, awkward);
    EXPECT_EQ(settings().getInt("level"), -7);
    EXPECT_FALSE(saved().has("level"));
    restart();

    const Settings found = saved();
    EXPECT_EQ(found.getInt("level"), -7);
    EXPECT_EQ(found.getFloat("whole"), 2);
    EXPECT_EQ(found.getString("digits"), "12");
    // Text is not turned into a number, even when it looks like one: the default comes back.
    EXPECT_EQ(found.getInt("digits", 5), 5);
    EXPECT_EQ(found.getString(awkward), awkward);
}

TEST_F(SettingsTest, RemovalsAreSavedAndPausingFlushes) {
    for (const char* key : {"a", "b", "c"}) settings().setInt(key, 1);
    settings().flush();
    settings().remove("a");
    run->setPaused(true);
    EXPECT_FALSE(saved().has("a"));
    EXPECT_TRUE(saved().has("b"));

    settings().removeAll();
    settings().setInt("c", 1);
    settings().flush();
    EXPECT_FALSE(saved().has("b"));
    EXPECT_TRUE(saved().has("c"));
}

TEST_F(SettingsTest, DamagedSavesAreKeptAsideAndTheGameStarts) {
    expectError("is damaged");
    // Long enough that half of the file is a real fragment, not just a cut-off header.
    settings().setString("long", std::string(20000, 'x'));
    settings().flush();
    const std::string whole = readFile(file);
    int number = 0;
    for (const std::string& damaged : {std::string(300, '?'), whole.substr(0, whole.size() / 2)}) {
        writeFile(file, damaged);
        settings().open(folder);
        EXPECT_FALSE(settings().has("long"));
        // Each damaged file keeps its bytes under the next free number, and the store starts
        // empty.
        EXPECT_EQ(readFile(formatText("{}.damaged-{}", file.string(), ++number)), damaged);
        settings().setInt("level", number);
        EXPECT_TRUE(settings().flush());
        EXPECT_EQ(saved().getInt("level"), number);
    }
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldSaveAndTheNextFlushTriesAgain) {
    expectError("Could not save the game");
    settings().setInt("level", 1);
    settings().flush();
    settings().setInt("level", 2);
    settings().setString("long", std::string(200000, 'x'));

    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, so it can be raised again. The 200000 character value cannot fit
    // into 50000 bytes.
    const rlimit full{50000, roomy.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = settings().flush();
    // Restored before any check, since the log and later saves write files too.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(saved().getInt("level"), 1);
    EXPECT_EQ(settings().getInt("level"), 2);
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(saved().getInt("level"), 2);
}

constexpr int KEY_COUNT = 300;

/// Gives every key the next number, over and over, and writes to `pipe` after its first flush.
[[noreturn]] void flushUntilKilled(Settings store, int pipe) {
    for (int round = 0;; ++round) {
        const int number = store.getInt("number") + 1;
        store.setInt("number", number);
        // Pads the number to 200 characters, so each round rewrites 60000 characters and a kill
        // has a good chance of landing in the middle.
        for (int key = 0; key < KEY_COUNT; ++key) store.setString(std::to_string(key), formatText("{:200}", number));
        // _exit leaves without running the exit handlers inherited from the test process.
        if (!store.flush() || (round == 0 && write(pipe, "!", 1) != 1)) _exit(1);
    }
}

TEST_F(SettingsTest, AProcessKilledWhileFlushingLeavesOldOrNewNeverAMix) {
    int lastNumber = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // saved() runs in the child, so its database is opened after the fork and not shared with
        // the parent.
        if (child == 0) flushUntilKilled(saved(), ends[1]);
        // With the parent's copy closed, a child that dies early makes read return 0 instead of
        // waiting forever.
        close(ends[1]);
        char sign = 0;
        // After this byte one flush is complete, so the saved number must have grown in each
        // attempt.
        EXPECT_EQ(read(ends[0], &sign, 1), 1);
        usleep(rng().next() % 8000);
        kill(child, SIGKILL);
        // The child must be gone before its file is read.
        waitpid(child, nullptr, 0);
        close(ends[0]);

        const Settings found = saved();
        ASSERT_GT(found.getInt("number"), lastNumber);
        lastNumber = found.getInt("number");
        for (int key = 0; key < KEY_COUNT; ++key) {
            ASSERT_EQ(found.getString(std::to_string(key)), formatText("{:200}", lastNumber));
        }
    }
}

}  // namespace
}  // namespace engine
