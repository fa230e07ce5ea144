#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cfloat>
#include <climits>

#include "engine/assets/content_files.h"
#include "engine/storage/settings.h"
#include "playthrough/monkey.h"
#include "screens/meta/currency/currency_manager.h"
#include "support/game_test.h"

namespace quellor {
namespace {

namespace fs = std::filesystem;

/// Takes away the right to write where the permissions forbid it, which root otherwise keeps, while it lives.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions() {
        syscall(SYS_capget, &header, held);
        __user_cap_data_struct lowered[2] = {held[0], held[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lowered);
    }
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &header, held); }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held[2]{};
};

class BadSave : public GameTest {
protected:
    const fs::path folder = scratchFolder() / "save";
    const fs::path file = folder / "settings.db";

    /// Boots on the save as it is on disk, and answers the level that it reached.
    int bootOnTheSave() {
        relaunch();
        boot();
        return game().levelIndex;
    }

    /// Wins the level that is up, and leaves the game ready for the next.
    void winALevel() {
        Player player;
        player.awaitLevel();
        EXPECT_TRUE(player.winLevel());
        player.goOn();
    }

    static int coins() { return CurrencyManager::Instance->getCurrencyCount(); }

    struct Extreme {
        int whole;
        float real;
    };

    /// Gives each whole or real number of the save the value that `pick` answers for it.
    void writeEveryNumber(const save_file::Values& numbers, const std::function<Extreme()>& pick) const {
        save_file::Changes changes;
        for (const auto& [key, value] : numbers) {
            const Extreme extreme = pick();
            if (std::holds_alternative<int>(value)) changes.values[key] = extreme.whole;
            if (std::holds_alternative<float>(value)) changes.values[key] = extreme.real;
        }
        save_file::write(file, changes);
    }

    void saveProgress(int level, int coinCount) {
        settings().setInt(GameManager::LEVEL_INDEX_KEY, level);
        settings().setInt(CurrencyManager::CURRENCY_COUNT_CONFIG, coinCount);
        ASSERT_TRUE(settings().flush());
    }
};

TEST_F(BadSave, ACutOrGarbledSaveIsSetAsideAndTheGameStartsAfresh) {
    expectError("is damaged");
    saveProgress(4, 120);
    const std::string whole = readFile(file);
    std::string garbled = whole;
    for (size_t at = 0; at < garbled.size(); at += 7) garbled[at] = char(garbled[at] * 31 + 5);
    for (const std::string& damaged : {whole.substr(0, 20), whole.substr(0, whole.size() / 2), garbled}) {
        writeFile(file, damaged);
        EXPECT_EQ(bootOnTheSave(), 1);
        winALevel();
        EXPECT_EQ(game().levelIndex, 2);
        relaunch();
        EXPECT_EQ(settings().getInt(GameManager::LEVEL_INDEX_KEY), 2) << "the fresh save is written";
        saveProgress(4, 120);
    }
}

TEST_F(BadSave, AReadOnlySaveIsPlayedOnAndReportedAsUnsaved) {
    expectError("Could not save the game");
    saveProgress(4, 120);
    const WithoutOverridingPermissions asAUser;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(bootOnTheSave(), 4);
    EXPECT_EQ(coins(), 120);
    winALevel();
    EXPECT_EQ(game().levelIndex, 5);
    relaunch();
    EXPECT_EQ(settings().getInt(GameManager::LEVEL_INDEX_KEY), 4);
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

/// Every number that the game saves while it plays its first levels and the monkey plays on, all at 0, -1 or an end
/// of their range, then mixed: the game must still boot and let a level be won.
TEST_F(BadSave, EverySavedNumberAtTheEndsOfItsRangeStillGivesAWinnableLevel) {
    Player monkey;
    monkey.random = Random(7);
    scrambleSave(monkey.random);
    boot();
    winALevel();
    winALevel();
    playLikeAMonkey(monkey, 20000);
    winAfterTheMonkey(monkey);
    ASSERT_TRUE(settings().flush());
    const save_file::Values played = save_file::read(file);
    ASSERT_TRUE(played.contains(GameManager::LEVEL_INDEX_KEY) &&
                played.contains(CurrencyManager::CURRENCY_COUNT_CONFIG));

    constexpr Extreme EXTREMES[] = {{0, 0}, {-1, -1}, {INT_MIN, -FLT_MAX}, {INT_MAX, FLT_MAX}};
    for (const Extreme& extreme : EXTREMES) {
        SCOPED_TRACE(extreme.whole);
        writeEveryNumber(played, [&] { return extreme; });
        EXPECT_EQ(bootOnTheSave(), std::max(extreme.whole, 1)) << "the main line begins at 1";
        EXPECT_EQ(coins(), extreme.whole);
        winALevel();
    }
    Random mixing(3);
    for (int mixture = 0; mixture < 4; ++mixture) {
        SCOPED_TRACE(mixture);
        writeEveryNumber(played, [&] { return EXTREMES[mixing.range(0, 4)]; });
        bootOnTheSave();
        winALevel();
    }
}

}  // namespace
}  // namespace quellor
