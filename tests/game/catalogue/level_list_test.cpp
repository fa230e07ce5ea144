/*
 * Builds small level lists from YAML and checks how feature flags, item carriers and swap strings
 * shape them. The constructor spawns the FeatureFlags that the tests then change through flags().
 * A list is built anew by listWith() after the flags are set, and namesIn() turns the result into
 * a string such as "BAFE" for comparison.
 */
#include "game/catalogue/level_order_configurator.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/advertising/special_ad_progression_item_model.h"
#include "screens/meta/items/unlockable_item_model.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

class LevelList : public SceneTest {
protected:
    LevelList() { spawn("components: [FeatureFlags]"); }

    /// Entries A, B, C and so on, each with the given markers.
    Ref<LevelDefinitionList> listWith(const std::vector<std::string>& markers) {
        std::string yaml = "components: [LevelDefinitionList]\nchildren:\n";
        char name = 'A';
        // An empty marker leaves a trailing comma in the list of components, which YAML allows.
        for (const std::string& marker : markers)
            yaml += formatText("  {}: {{components: [LevelDefinition, {}]}}\n", name++, marker);
        auto list = spawn<LevelDefinitionList>(yaml);
        list->initialize();
        return list;
    }

    static std::string namesIn(LevelDefinitionList& list) {
        std::string names;
        // Levels are counted from 1.
        for (int i = 1; i <= list.getLevelCount(); ++i) names += list.getLevelDefinition(i)->name();
        return names;
    }
};

TEST_F(LevelList, MarkersRemoveAndMoveEntries) {
    const std::vector<std::string> markers = {"ObjectionableContent, MoveLevelWhenSztuczka: 2",
                                              "ObjectionableContent: {mild: true}",
                                              "FixDropOff_RemoveLevel: 3",
                                              "ObjectionableContent: {chinese: true}",
                                              "ObjectionableContent, MoveLevelWhenSztuczka: 99",
                                              ""};
    EXPECT_EQ(namesIn(*listWith(markers)), "ABCDEF");
    flags().fixDropOff = 13;
    EXPECT_EQ(namesIn(*listWith(markers)), "ABDEF");
    flags().chineseVersion = true;
    const auto list = listWith(markers);
    // C and D are gone. A moves to second place, and E, sent to 99, lands at the end of a list of
    // four. B is only mild and stays.
    EXPECT_EQ(namesIn(*list), "BAFE");
    // Past the end the levels repeat: with four of them, 6 leads to 6 - 4 = 2. Index 0 has no
    // level.
    EXPECT_EQ(list->getLevelDefinition(6)->levelIndex, 2);
    EXPECT_FALSE(list->getLevelDefinition(0));
}

TEST_F(LevelList, CarriersTellTheirItemsWhereTheyAre) {
    const std::string item = "UnlockableItemLevel: {unlockableItem: {}}";
    const std::string ad = "SpecialAdProgressionItemLevel: {progressionItem: {maxStepCount: 10}}";
    const auto list = listWith({item, ad, "", item, item + ", " + ad});
    // An ASSERT, because the lines below read the first element.
    ASSERT_EQ(list->unlockableItems.count(), 1);
    EXPECT_EQ(list->unlockableItems[0]->levelIndexAtWhichItsUnlocked, 3);
    EXPECT_EQ(list->unlockableItems[0]->numberOfStepsToUnlock, 3);
    // The ads sit at levels 2 and 5, and the steps count from the carrier before: 2 - 0 = 2, then
    // 5 - 2 = 3.
    EXPECT_EQ(list->specialAdProgressionItems[0]->numberOfStepsToUnlock, 2);
    EXPECT_EQ(list->specialAdProgressionItems[1]->levelIndexAtWhichItsUnlocked, 5);
    EXPECT_EQ(list->specialAdProgressionItems[1]->numberOfStepsToUnlock, 3);
}

TEST_F(LevelList, OnlyASoundSwapStringReordersIt) {
    expectError("Unrecognized level order swap string! B");
    expectError("Unrecognized level order swap indexes! A!");
    const auto list = listWith({"", "", ""});
    // Only "BA" changes anything. The empty string passes without a message, and the last two log
    // the errors announced above.
    for (const char* swaps : {"BA", "", "B", "A!"}) LevelOrderConfigurator::configureLevelOrder(*list, swaps);
    // The list has no fourth entry for D. The pair CA at the front must not be applied either, so
    // the order stays as "BA" left it.
    EXPECT_THROW(LevelOrderConfigurator::configureLevelOrder(*list, "CAAD"), Error);
    EXPECT_EQ(namesIn(*list), "BAC");
}

}  // namespace
}  // namespace quellor
