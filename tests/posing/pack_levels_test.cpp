/*
 * Puts a pack's or a season's level in place of the usual one at level 2, then wins or relaunches,
 * and reads the outcome from the pack manager, the open screen or the loaded scene.
 */
#include "posing/level/pack_levels.h"

#include "screens/meta/advertising/special_level_ad_ui.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "support/meta_test.h"

namespace quellor {
namespace {

class PackLevels : public MetaTest {
protected:
    // `fields` is spliced into the component's YAML map after `replaces`; left empty, it leaves a
    // trailing comma, which YAML allows.
    void bootOn(const std::string& kind, const std::string& fields = "") {
        bootAt(2, {{2, {"", kind + ": {replaces: BlendShapeLevel, " + fields + "}"}}});
    }
};

TEST_F(PackLevels, WinningATasteCountsInItsPackAndAdvertisesIt) {
    bootOn("CoupleDancingLevel", "levelNumberInLevelPack: 2");
    const auto pack = CoupleDancingLevelPackManager::Instance;
    EXPECT_TRUE(pack->allowShowingInStore);
    EXPECT_FALSE(game().level->shouldLevelBeSkipped());
    winAndSettle();
    EXPECT_EQ(pack->currentLevelIndex, 2);
    EXPECT_EQ(pack->claimedLevelIndex, 2);
    EXPECT_EQ(game().ui.as<SpecialLevelAdUI>()->specialLevelAd, SpecialLevelAdUI::SpecialLevelAd::CoupleDancing);
}

TEST_F(PackLevels, APlayerWellIntoThePolePackIsNotAdvertisedTo) {
    bootOn("PoleDancingLevel");
    PoleDancingLevelPackManager::Instance->currentLevelIndex = 4;
    winAndSettle();
    EXPECT_EQ(loaded(), "Main 3");
}

TEST_F(PackLevels, ASeasonalLevelIsSkippedOnceItHasBeenStarted) {
    bootOn("SeasonalLevel", "persistenceKey: winter");
    EXPECT_EQ(loaded(), "Main 2");
    relaunch();
    // Level 2 is asked for again, but the start noted in the first run outlives the relaunch, so
    // level 3 loads instead.
    bootOn("SeasonalLevel", "persistenceKey: winter");
    EXPECT_EQ(loaded(), "Main 3");
}

}  // namespace
}  // namespace quellor
