#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cfloat>
#include <climits>

#include "engine/assets/content_files.h"
#include "engine/storage/settings.h"
#include "playthrough/player.h"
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

/// Every number that the game saves while it plays its first levels, with each set to 0, -1 and the ends of its
/// range: the game must still boot and let a level be won.
TEST_F(BadSave, EverySavedNumberAtTheEndsOfItsRangeStillGivesAWinnableLevel) {
    boot();
    winALevel();
    winALevel();
    ASSERT_TRUE(settings().flush());
    const save_file::Values played = save_file::read(file);
    ASSERT_TRUE(played.contains(GameManager::LEVEL_INDEX_KEY) &&
                played.contains(CurrencyManager::CURRENCY_COUNT_CONFIG));

    const struct {
        int whole;
        float real;
    } extremes[] = {{0, 0}, {-1, -1}, {INT_MIN, -FLT_MAX}, {INT_MAX, FLT_MAX}};
    for (const auto& [whole, real] : extremes) {
        SCOPED_TRACE(whole);
        save_file::Changes changes;
        for (const auto& [key, value] : played) {
            if (std::holds_alternative<int>(value)) changes.values[key] = whole;
            if (std::holds_alternative<float>(value)) changes.values[key] = real;
        }
        save_file::write(file, changes);
        EXPECT_EQ(bootOnTheSave(), std::max(whole, 1)) << "the main line begins at 1";
        EXPECT_EQ(coins(), whole);
        winALevel();
    }
}

}  // namespace
}  // namespace quellor
