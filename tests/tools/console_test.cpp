/*
 * Works the debug consoles and their overlays through taps, button events and keys, and checks
 * what they do to coins, flags, ads, haptics, languages and levels. ConsoleTest boots the real
 * game for this and finds widgets by their names. The last three tests need no game: they feed
 * lines to DebugConsoleEvent and follow the position that its calls move through the words.
 */
#include "device/phone.h"
#include "engine/localization/localization.h"
#include "engine/math/random.h"
#include "engine/ui/number_pad.h"
#include "screens/meta/currency/currency_manager.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/haptics/haptic_storage.h"
#include "support/game_test.h"
#include "tools/console/debug_console.h"
#include "tools/console/production_debug_console_ui.h"
#include "tools/console/tuning_overlays.h"

namespace quellor {
namespace {

class ConsoleTest : public GameTest {
protected:
    // Climbs to the root before it searches at any depth, so any component of a screen will do as
    // the start.
    static Ref<Transform> widget(const Ref<Component>& screen, const std::string& name) {
        return screen->transform().root().findChild(".//" + name);
    }

    Ref<ProductionDebugConsoleUI> openConsole() {
        boot();
        auto console = game().showProductionDebugConsole().as<ProductionDebugConsoleUI>();
        advance(1.1f);
        return console;
    }

    void close(const Ref<Component>& screen) {
        tapOn(widget(screen, "Close"));
        advance(0.5f);
        // A reference turns false once its object is destroyed, so a screen that was merely hidden
        // would fail here.
        EXPECT_FALSE(screen);
    }
};

TEST_F(ConsoleTest, OnlyTheGestureAndTheRightCodeOpenItAndASwitchSurvivesARestart) {
    boot();
    advance(1);
    tapOn(widget(game().ui, "Settings"));
    advance(1);
    // Seventeen quick taps on the sound button are the gesture that brings up the number pad.
    for (int i = 0; i < 17; ++i) tapOn(findObject("Sound")->transform());
    step();
    const auto pad = findComponent<NumberPad>();
    const std::string code = device::phone().debugAccessCode();
    // The same digits backwards, so that only their order is wrong. This needs a code that does
    // not read the same both ways.
    for (char digit : std::string(code.rbegin(), code.rend())) tapOn(widget(pad, std::string("Key") + digit));
    EXPECT_FALSE(findComponent<ProductionDebugConsoleUI>());
    // One Erase for each digit empties the pad, or the right code would be added to the wrong one.
    for (size_t i = 0; i < code.size(); ++i) tapOn(widget(pad, "Erase"));
    for (char digit : code) tapOn(widget(pad, std::string("Key") + digit));
    step(3);
    const auto console = findComponent<ProductionDebugConsoleUI>();
    ASSERT_TRUE(console);

    const int coins = CurrencyManager::Instance->getCurrencyCount();
    tapOn(widget(console, "Coins"));
    EXPECT_EQ(CurrencyManager::Instance->getCurrencyCount(), coins + 300);
    // The first press leads to 0 and the second to 1, and 1 is what the save has to bring back
    // after the relaunch.
    tapOn(widget(console, "reviewRequestLevel"));
    EXPECT_EQ(flags().reviewRequestLevel, 0);
    advance(1);
    tapOn(widget(console, "reviewRequestLevel"));
    saveShot("console");
    close(console);

    relaunch();
    boot();
    EXPECT_EQ(flags().reviewRequestLevel, 1);
}

TEST_F(ConsoleTest, EachCycleGoesThroughItsStatesAndComesRound) {
    const auto console = openConsole();
    // The scene and the live experiment have turned some of them on.
    FeatureFlags& f = flags();
    // The lists below hold only from this starting point. A seed of -1, for instance, is followed
    // by "ON (0)" at the first press.
    f.storyLevelSelection = f.regularLevelSelection = f.music = f.voiceOver = false;
    f.audioAdsNoAdOnSpecial = true;
    f.endGameRandomizationSeed = -1;
    // For each row, what it reads after each press in turn. Music and voice-over start from OFF,
    // so their lists go one press beyond OFF to show the first state again.
    const std::map<std::string, std::vector<std::string>> cycles{
        {"audioAds",
         {"ON (TEST) INTR: 2", "ON (AT COOLDOWN) (TEST) INTR: 2", "ON (AT LONG LEVEL) (TEST) INTR: 2",
          "ON (ON INTR) (TEST) INTR: 1", "ON (ON INTR) (TEST) INTR: 2", "ON (ON INTR) (TEST) INTR: 3",
          "ON (ON NO TOUCH) (TEST) INTR: 3", "OFF (TEST) INTR: 3", "ON INTR: 3"}},
        {"tivaro",
         {"ON (5) RV: OFF", "ON (7) RV: OFF", "ON (10) RV: OFF", "ON (5) RV: ON (5)", "ON (7) RV: ON (5)",
          "ON (10) RV: ON (5)", "OFF"}},
        {"notificationsText",
         {"ON (1 Days, Contextual)", "ON (1 Days, Contextual, Double)", "ON (2 Days, Contextual)",
          "ON (2 Days, Contextual, Double)", "OFF"}},
        {"musicText",
         {"ON (high volume) (2 tracks)", "ON (low volume) (2 tracks)", "ON (low volume) (3 tracks)",
          "ON (low volume) (4 tracks)", "OFF", "ON (high volume) (2 tracks)"}},
        {"voiceOverText", {"ON (partial)", "ON (full)", "ON (partial) (CN)", "ON (full) (CN)", "OFF", "ON (partial)"}},
        {"alternateStylingText", {"ON (Start)", "ON (End)", "ON (Restart)", "ON (Delay)", "OFF"}},
        {"levelSelection", {"ON: STORY", "ON: STORY REGULAR", "OFF"}},
        {"endGameRandomizationSeedText", {"ON (0)", "ON (1)", "ON (2)", "OFF"}},
        {"abNoAdAfterRv", {"ON", "ON (limited to 1)", "ON (limited to 2)", "OFF"}},
        {"adDelayWhenNoTouchText", {"7 sec", "10 sec", "15 sec", "OFF"}},
        {"hapticsIndexText", {"0 (active: 0)", "1 (active: 1)"}},
        {"doubleTouch", {"ON", "OFF"}},
    };
    for (const auto& [name, states] : cycles) {
        const Ref<Transform> row = widget(console, name);
        for (const std::string& state : states) {
            // Raises the button's event directly, so a row need not be in view and no frame passes
            // between presses.
            row->get<Button>()->onClick();
            const std::string& line = row->child(0).get<Text>()->text;
            // Drops the label up to the first ": " only, so a state with a colon of its own, such
            // as "ON: STORY", stays whole.
            EXPECT_EQ(line.substr(line.find(": ") + 2), state) << name;
        }
    }
}

TEST_F(ConsoleTest, TheAdOverlayOpensOnceAndFollowsTheNewestLock) {
    const auto console = openConsole();
    tapOn(widget(console, "Ads"));
    // The second tap must find the overlay open and not add another.
    tapOn(widget(console, "Ads"));
    ASSERT_EQ(findComponents<AdManagerDebugUI>().count(), 1);
    const auto overlay = findComponent<AdManagerDebugUI>();
    // The overlay has to outlive the console that opened it.
    close(console);
    advance(1);
    EXPECT_THAT(overlay->text->text, testing::StartsWith("VIDEO: Game just started"));

    StravonAdManager& ads = *StravonAdManager::Instance;
    game().levelIndex = 20;
    // Until this is over, the overlay gives the game's start as its reason and not a lock.
    ASSERT_TRUE(playUntil([&] { return !ads.isGameJustStarted(); }, 60));
    AdLock::addTo(ads.object(), 100, false);
    advance(1);
    // The newer lock is the shorter one, so the bar tells them apart: after 2 of its 8 seconds, 6
    // / 8 = 0.75 is left, while the older lock would still show about 0.97.
    AdLock::addTo(ads.object(), 8, false);
    advance(2);
    EXPECT_THAT(overlay->text->text, testing::StartsWith("VIDEO: ABcooldown: "));
    EXPECT_NEAR(overlay->fg->size().x / overlay->barWidth, 0.75f, 0.01f);
    saveShot("ad_overlay");
    close(overlay);
}

TEST_F(ConsoleTest, TheHapticOverlayTunesTheLiveScalesAndKeepsOnlyWhatIsSaved) {
    tapOn(widget(openConsole(), "Haptics"));
    advance(1);
    const auto overlay = findComponent<HapticSensitivityDebugUI>();
    saveShot("haptic_overlay");
    const float before = HapticsConstants::hapticProgressChangeDelta;
    // The round without saving comes first, as a saved value would stay for the other. The rounds
    // differ only while the starting value is not 0.05.
    for (const bool saves : {false, true}) {
        // A tap lands on the middle of the slider, which stands for 0.050.
        tapOn(overlay->progressChangeDeltaSlider);
        EXPECT_EQ(overlay->progressChangeDeltaText->text, "Progress delta: 0.050");
        if (saves) tapOn(widget(overlay, "Save"));
        // Going to the next entry and back drops what was not saved: the delta returns to its
        // earlier value in the first round and stays at 0.05 in the second.
        tapOn(widget(overlay, "Next"));
        tapOn(widget(overlay, "Prev"));
        EXPECT_NEAR(HapticsConstants::hapticProgressChangeDelta, saves ? 0.05f : before, 1e-4f);
    }
    close(overlay);
}

TEST_F(ConsoleTest, TheKeyboardConsoleSendsRecallsAndNavigates) {
    // The console comes from a scene of its own, and has to be there still after the boot.
    loadSceneNow("tools/console");
    boot();
    const auto console = findComponent<DebugConsole>();
    int level = 0;
    console->events.addUnowned([&](DebugConsoleEvent& command) {
        // andInt only looks at the next word, and popInt then takes it. The plus sign of "+12" is
        // accepted as part of the number.
        if (command.isString("level") && command.andInt()) level = command.popInt();
    });
    pressKey(Key::Escape);
    typeText("level +12");
    pressKey(Key::Return);
    EXPECT_EQ(level, 12);
    EXPECT_EQ(console->inputField->text, "");
    pressKey(Key::UpArrow);
    EXPECT_EQ(console->inputField->text, "level +12");
    saveShot("keyboard_console");

    const Locale first = localization().selectedLocale();
    // Each press moves on by one language. With four of them, presses 1 to 3 must show another
    // than the first, and press 4 must return to it.
    for (int i = 1; i <= localization().locales().count(); ++i) {
        pressKey(Key::RightCommand);
        EXPECT_EQ(localization().selectedLocale() == first, i == localization().locales().count());
    }
    pressKey(Key::RightArrow);
    // The next level takes some frames to load, so its number is waited for.
    EXPECT_TRUE(playUntil([] { return game().levelIndex == 2; }));
}

// The line has four words: "say", an empty one between the two blanks, "99999999999" and "7". The
// failed isString still passes "say", so andInt meets the empty word and leaves it for andString.
// The large number does not fit an int and is not consumed either.
TEST(DebugConsoleEvent, AMismatchConsumesAWordButNotANumber) {
    DebugConsoleEvent command("say  99999999999 7");
    EXPECT_FALSE(command.isString("tell"));
    EXPECT_FALSE(command.andInt());
    EXPECT_TRUE(command.andString(""));
    EXPECT_FALSE(command.andInt());
    // Starts again from the first word, and passes the empty one although it is not "it"; the
    // remaining text therefore begins at the large number.
    EXPECT_FALSE(command.isStrings({"say", "it"}));
    EXPECT_EQ(command.remainingText(), "99999999999 7 ");
    EXPECT_TRUE(command.isStrings({"say"}));
    // After "say" the next word is the empty one, which is no number.
    EXPECT_THROW(command.popInt(), Error);
    // The words are numbered 0 to 3, so 4 lies just past the end.
    EXPECT_THROW(command.getInt(4), Error);
}

TEST(DebugConsoleEvent, AWordThatIsNoNumberIsQuotedWithItsControlBytesEscaped) {
    DebugConsoleEvent command("level \x1b[2J\xff");
    // In the raw string the backslashes are characters to be found in the message. The printable
    // "[2J" between the two escaped bytes stays as it is.
    EXPECT_THAT([&] { command.getInt(1); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(R"(found "\x1b[2J\xff")")));
}

TEST(DebugConsoleEvent, AnyTypedLineSplitsWhereItsBlanksAreAndFailsOnlyWithAnError) {
    // Letters, numbers, signs, blanks of each kind, a zero byte and the halves of multi-byte characters.
    const std::string alphabet = std::string("ab09+- \t\n\r\v\f") + '\0' + "\xc3\xa9\xe2\x80\xaf\xff";
    // A fixed seed gives the same lines in each run, so a failure can be repeated.
    Random random(13);
    for (int line = 0; line < 2000; ++line) {
        std::string text;
        // The upper end of a range is excluded, so lines have 0 to 23 characters and the index
        // stays inside the alphabet.
        for (int i = random.range(0, 24); i > 0; --i) text += alphabet[random.range(0, int(alphabet.size()))];
        DebugConsoleEvent command(text);

        std::string letters = text;
        // isspace is undefined for negative values, which the bytes above 0x7f have where char is
        // signed.
        std::erase_if(letters, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        // Each blank ends a word, even an empty one: "a  b" has two blanks and three words, and an
        // empty line has one empty word.
        EXPECT_EQ(command.words.count(), int(text.size() - letters.size()) + 1) << text;
        std::string joined;
        for (const std::string& word : command.words) joined += word;
        // Together with the count, this shows that no letter is lost, added or moved.
        EXPECT_EQ(joined, letters) << text;

        // The calls share one command, so each starts from the position that the last one left, in
        // orders that nobody would write by hand.
        for (int step = 0; step < 12; ++step) {
            const std::string& someWord = command.words[random.range(0, command.words.count())];
            try {
                switch (random.range(0, 8)) {
                    case 0: command.isString(someWord); break;
                    case 1: command.andString(someWord); break;
                    case 2: command.isInt(); break;
                    case 3: command.andInt(); break;
                    case 4: command.popInt(); break;
                    // Goes from -2 to one past the number of words, so that both ends are
                    // overstepped.
                    case 5: command.getInt(random.range(-2, command.words.count() + 2)); break;
                    case 6: {
                        // From no words to all of them. Such a prefix must match wherever earlier
                        // calls left the position, which then stands just behind it.
                        const int length = random.range(0, command.words.count() + 1);
                        const List<std::string> prefix(command.words.begin(), command.words.begin() + length);
                        EXPECT_TRUE(command.isStrings(prefix)) << text;
                        EXPECT_EQ(command.iteratedIndex, length) << text;
                        break;
                    }
                    // Reading the rest puts the position back to the first word.
                    default: command.remainingText(); EXPECT_EQ(command.iteratedIndex, 0) << text;
                }
            } catch (const Error&) {
                // Reading a number where there is none is the caller's mistake, and says so.
            }
        }
    }
}

}  // namespace
}  // namespace quellor
