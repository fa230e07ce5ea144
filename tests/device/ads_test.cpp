/*
 * Runs the simulated ads of the device layer against the engine's clock, input and object tree,
 * and compares the events they raise. The fixture subscribes to an ad's events through one
 * listener object and notes their names in `heard` and their frames in `frameOf`; a test then
 * shows an ad, lets frames pass and reads both. The opened event comes in a later frame, not
 * inside the call that shows the ad, so a test has to step or advance before it looks.
 */
#include "device/device.h"
#include "device/simulation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace device {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class DesktopAdsTest : public SceneTest {
protected:
    /// Notes the events in `heard`, for as long as `listener` lives.
    void listenTo(AdEvents& events) {
        // Owns the callbacks below: once it is destroyed they are no longer called, while those
        // added with addUnowned stay.
        listener = spawn("{}");
        heard.clear();
        events.loaded.add(listener, [this] { hear("loaded"); });
        events.loadFailed.add(listener, [this](std::string) { hear("loadFailed"); });
        events.showFailed.add(listener, [this](std::string) { hear("showFailed"); });
        events.opened.add(listener, [this] { hear("opened"); });
        events.rewarded.add(listener, [this] { hear("rewarded"); });
        events.closed.add(listener, [this] { hear("closed"); });
    }

    void hear(const char* event) {
        heard.push_back(event);
        // A later event of the same name overwrites the frame, and a new listenTo does not clear
        // the map.
        frameOf[event] = Time::frame();
    }

    Ref<Object> listener;
    std::vector<std::string> heard;
    std::map<std::string, int> frameOf;
};

TEST_F(DesktopAdsTest, AVideoPlaysTwoRealSecondsAndSwallowsInput) {
    listenTo(ads().rewardedVideo);
    // Counted after listenTo, whose listener object stays, so that an equal count at the end means
    // the ad's own objects are gone.
    const int objectsBefore = objectCount();
    // The game's time stands still, so the countdown has to run on real time.
    Time::setScale(0);
    ASSERT_TRUE(publisher().isRewardedVideoAvailable());
    publisher().showRewardedVideo("Skip_Level");
    EXPECT_THAT(heard, IsEmpty());
    touchDown({100, 100});
    EXPECT_THAT(input().touches(), IsEmpty());
    touchUp({100, 100});
    const auto countdown = findObject("Seconds")->get<Text>();
    EXPECT_EQ(countdown->text, "2");
    advance(1.2f);
    EXPECT_EQ(countdown->text, "1");

    // After 1.2 seconds 0.8 of the two were left and the text read 1; this takes the total to 2.4,
    // past the end.
    advance(1.2f);
    EXPECT_THAT(heard, ElementsAre("opened", "rewarded", "closed"));
    // Two seconds at 60 frames a second are 120 frames, give or take one.
    EXPECT_NEAR(frameOf["rewarded"] - frameOf["opened"], 120, 1);
    EXPECT_GT(frameOf["closed"], frameOf["rewarded"]);
    EXPECT_EQ(objectCount(), objectsBefore);
    touchDown({100, 100});
    EXPECT_EQ(input().touches().size(), 1u);
}

TEST_F(DesktopAdsTest, TheDeviceFileDecidesHowAVideoGoes) {
    const struct {
        const char* settings;
        bool available;
        std::vector<std::string> events;
    } cases[] = {
        {"ads: {rewarded: NoFill}", false, {"loadFailed", "showFailed"}},
        {"ads: {rewarded: LoadFails}", false, {"loadFailed", "showFailed"}},
        {"reachability: NotReachable", false, {"loadFailed", "showFailed"}},
        {"ads: {rewarded: ShowFails}", true, {"loaded", "showFailed"}},
        {"ads: {rewarded: ClosedEarly}", true, {"loaded", "opened", "closed"}},
        {"ads: {rewarded: RewardsLate}", true, {"loaded", "opened", "closed", "rewarded"}},
        {"ads: {rewarded: NeverCloses}", true, {"loaded", "opened", "rewarded"}},
    };
    for (const auto& [settings, available, events] : cases) {
        SCOPED_TRACE(settings);
        // Each case starts afresh, so that a setting of the one before does not carry over.
        restart();
        listenTo(ads().rewardedVideo);
        configure(settings);
        EXPECT_EQ(ads().isRewardedVideoAvailable(), available);
        ads().loadRewardedVideo();
        ads().showRewardedVideo("Skip_Level");
        advance(3);
        EXPECT_EQ(heard, events);
        // Holds for NeverCloses as well, where no closed event comes: input is given back all the
        // same.
        EXPECT_FALSE(input().swallowing);
    }
}

TEST_F(DesktopAdsTest, AnInterstitialIsLoadedForOneShowAndATapClosesIt) {
    listenTo(ads().interstitial);
    ads().loadInterstitial();
    EXPECT_FALSE(ads().isInterstitialReady());
    step();
    ASSERT_TRUE(ads().isInterstitialReady());
    ads().showInterstitial("End_Level_Winnings");
    step();
    tap({270, 480});
    EXPECT_THAT(heard, ElementsAre("loaded", "opened", "closed"));
    EXPECT_FALSE(ads().isInterstitialReady());
}

TEST_F(DesktopAdsTest, AnAdEndsThoughItsListenersThrowOrGo) {
    listenTo(ads().rewardedVideo);
    ads().rewardedVideo.opened.addUnowned([] { throwError("Broken opened listener"); });
    ads().rewardedVideo.rewarded.addUnowned([] { throwError("Broken reward listener"); });
    expectError("Broken opened listener");
    expectError("Broken reward listener");
    ads().showRewardedVideo("Skip_Level");
    // Lets the opened event through before the listener goes. The reward and the close fall after
    // that, which is why only opened is heard.
    step();
    destroy(listener);
    advance(3);
    EXPECT_THAT(heard, ElementsAre("opened"));
    EXPECT_FALSE(isAdShowing());
}

TEST_F(DesktopAdsTest, AnAudioAdWaitsForFillAndClosesByItsLateButton) {
    auto anchor = spawn<AdUnitAnchor>(R"(
        base: ui/canvas
        children: {Anchor: {components: [RectTransform: {size: 200}, AdUnitAnchor]}})");
    configure("audioAds: {available: false}");
    audioAds().initialize(phone().audioAdKey(true), "some.game");
    EXPECT_THAT(calls(), ElementsAre("audioAds.initialize testKey some.game"));
    auto unit = audioAds().createUnit(AudioAdType::Logo);
    unit->availabilityChanged.add(anchor, [&](bool available) { hear(available ? "available" : "unavailable"); });
    unit->shown.add(anchor, [&] { hear("shown"); });
    unit->closed.add(anchor, [&] { hear("closed"); });
    unit->linkLogo(anchor);
    // The button is due after 7 seconds: at 6.9 there is none, at 7.1 there is.
    unit->setCloseButton(7);
    step(2);
    EXPECT_FALSE(unit->isAvailable());

    configure("audioAds: {available: true}");
    step(2);
    unit->show();
    // The test lets go of its own reference while the ad plays, and the ad must still run to its
    // closed event.
    unit.reset();
    advance(6.9f);
    EXPECT_FALSE(findComponent<Button>());
    advance(0.2f);
    tap(findComponent<Button>()->rectTransform().screenCenter());
    step();
    EXPECT_THAT(heard, ElementsAre("available", "shown", "closed"));
    EXPECT_EQ(anchor->transform().childCount(), 0);
}

}  // namespace
}  // namespace device
