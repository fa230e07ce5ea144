/*
 * Checks where the feature switches get their values: the scene, the settings, remote variants and
 * values that the code forces. The tests spawn the flags alone or boot the whole game on a
 * configured device, then compare the switches with what was stored and reported to analytics.
 * Stored values and device configuration have to be in place before the flags start.
 */
#include "device/simulation.h"
#include "engine/storage/settings.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Switches = GameTest;

TEST_F(Switches, StoredValuesWinOverTheSceneAndForcedOnesOverBoth) {
    settings().setInt("abMusic", 0);
    settings().setInt("abFixRv2023", 2);
    settings().setInt("abStoryEconomNov", 1);
    settings().setInt("abVaryingProgression", 1);
    settings().setInt("prAppCompatibilityVersion", 2);
    spawn("components: [FeatureFlags: {fixRv: true, squidRv: true}]");
    // Music is on although 0 is stored, and varyingProgression below is off although 1 is stored:
    // both are forced. squidRv has no stored value yet and keeps the scene's, while the stored 2
    // beats the scene's true for fixRv.
    EXPECT_TRUE(flags().music && flags().squidRv && flags().showGemButton && flags().gemRv300);
    EXPECT_FALSE(flags().fixRv || flags().varyingProgression);

    flags().adDelayWhenNoTouch = 7.5f;
    flags().saveState();
    relaunch();
    EXPECT_EQ(FeatureFlags::getCompatibilityVersion(), 2);
    // This scene sets no switches, so the values checked below can only come from what saveState
    // wrote.
    spawn("components: [FeatureFlags]");
    EXPECT_EQ(flags().adDelayWhenNoTouch, 7.5f);
    EXPECT_TRUE(flags().squidRv);
}

TEST_F(Switches, EachRemoteVariantChangesItsSwitches) {
    // An empty letter means that no variant may be reported, as with '03', which matches none, or
    // with sdkLevel 31, where a switch still changes.
    const struct {
        std::string device, letter, switchesOn;
    } cases[] = {
        {"publisher: {values: {Outline: 0}}", "E", ""},
        {"publisher: {values: {Outline: 1}}", "F", "outline "},
        {"analytics: {values: {OutlineGA: '2'}}", "G", "touch "},
        {"publisher: {values: {Outline: 3}}", "B", "haptics "},
        {"publisher: {values: {Outline: 4}}", "C", "haptics newer "},
        {"{sdkLevel: 31, publisher: {values: {Outline: 4}}}", "", "newer "},
        {"analytics: {values: {OutlineGA: '03'}}", "", ""},
    };
    for (const auto& [deviceFile, letter, switchesOn] : cases) {
        // Starts each case on a new game, so that neither switches nor recorded calls carry over
        // from the case before.
        restart();
        writeContent("variant.yaml", deviceFile);
        device::configureFromFile(scratchFolder() / "variant.yaml");
        bootToGameScene();
        advance(3.1f);
        const auto word = [](bool on, std::string name) { return on ? name + " " : ""; };
        EXPECT_EQ(word(flags().outlineMoreClarity, "outline") + word(flags().doubleTouch, "touch") +
                      word(flags().androidHaptics, "haptics") + word(flags().androidHapticsOnlyNewer, "newer"),
                  switchesOn)
            << deviceFile;
        const auto reported = device::calls("analytics.setCustomDimension");
        EXPECT_EQ(reported.empty() ? "" : reported[0],
                  letter.empty() ? "" : "analytics.setCustomDimension 2 " + letter);
    }
}

TEST_F(Switches, TheGameStartsThoughThePublisherNeverGetsReady) {
    device::configure("publisher: {ready: false, values: {Outline: 1}, privacyPolicy: Ccpa, analyticsTracking: false}");
    boot();
    EXPECT_TRUE(game().level);
    const Ref<Object> heldBack = spawn("active: false");
    flags().gameObjectsToEnableOnInitialization = {heldBack};
    flags().audioAds = true;
    // The wait for the publisher has a limit: the object is still held back after 16 seconds and
    // released by 18. The variant is not applied even then.
    advance(16);
    EXPECT_FALSE(heldBack->activeSelf());
    advance(2);
    EXPECT_TRUE(heldBack->activeSelf());
    EXPECT_FALSE(flags().outlineMoreClarity);
    EXPECT_EQ(timesLogged("Unable to log level start"), 1);
    EXPECT_THAT(device::calls("publisher.level"), IsEmpty());
    EXPECT_THAT(device::calls("audioAds.setDoNotSell"), ElementsAre("audioAds.setDoNotSell True"));
}

TEST_F(Switches, AnEarlierExperimentAppliesOnlyAVariantThatItHas) {
    spawn("components: [FeatureFlags]");
    // There is no variant 4, so nothing is switched, and the single report expected at the end
    // belongs to the 2 set afterwards.
    flags().setNotifsAbTestValue(4);
    EXPECT_FALSE(flags().notifications);
    flags().setNotifsAbTestValue(2);
    EXPECT_EQ(settings().getInt("abNotifs2Days"), 2);
    EXPECT_THAT(device::calls("analytics."), ElementsAre("analytics.setCustomDimension 2 C"));
}

}  // namespace
}  // namespace quellor
