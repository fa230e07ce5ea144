/*
 * Opens the game's dialogs as a player would and checks what the taps do to shared services, to
 * the simulated device and to the texts on screen. One fixture boots the game before each test and
 * opens and dismisses dialogs; a second builds on it to watch a countdown on a small pair of
 * buttons spawned from a template. Answers of the device are set with a line of YAML, and the
 * requests it received are read back by name. Time passes through step and advance, so the waits
 * between taps and checks are part of what is tested.
 */
#include "device/simulation.h"
#include "game/util/constants.h"
#include "game/util/transform_utils.h"
#include "screens/dialogs/settings_dialog_ui.h"
#include "screens/dialogs/ui_modal_text_dialog.h"
#include "screens/widgets/tivaro_button.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"
#include "services/localization/language_ui.h"
#include "services/localization/localization_manager.h"
#include "support/game_test.h"

namespace quellor {
namespace {

class DialogsTest : public GameTest {
protected:
    void SetUp() override { bootWith({"flow/a"}); }

    Ref<UISettingsPanel> openSettings() {
        const auto dialog = instantiate(require<SettingsDialogUI>("screens/settings"));
        advance(1);
        return find<UISettingsPanel>(dialog);
    }
    // The handle turns false once its object is gone, so the last check shows that the dialog was
    // destroyed and not merely hidden.
    void dismiss(const Ref<UIManager>& dialog) {
        tapOn(find<Button>(dialog, "Continue"));
        advance(0.5f);
        EXPECT_FALSE(dialog);
    }
};

TEST_F(DialogsTest, SettingsToggleSoundAndHapticsAndOfferTrackingOnlyWhereItIsRequired) {
    auto panel = openSettings();
    saveShot("settings_en");
    tapOn(panel->soundButton);
    tapOn(panel->hapticsButton);
    tapOn(panel->privacyButton);
    EXPECT_TRUE(AudioManager::Instance->isMuted());
    EXPECT_FALSE(Constants::hapticsEnabled);
    EXPECT_EQ(device::calls("publisher.openPrivacyPolicy").size(), 1u);
    for (int fold = 0; fold < 2; ++fold) panel->handleSettingsButtonClick();
    EXPECT_FALSE(panel->appleDataButton->object().activeSelf());
    dismiss(findComponent<SettingsDialogUI>());

    // Set before the second panel is opened, since the first was built without the requirement and
    // did not offer the tracking button.
    device::configure("publisher: {trackingAuthorizationRequired: true}");
    panel = openSettings();
    saveShot("settings_off");
    // Sound was muted through the first panel and not touched since, so the new panel has to start
    // with a half transparent button.
    EXPECT_EQ(panel->soundButton->image()->color.a, 0.5f);
    tapOn(panel->appleDataButton);
    EXPECT_EQ(device::calls("publisher.requestTrackingAuthorization").size(), 1u);
}

// Each attempt opens its own panel, and the one that succeeds comes last, so a flag it leaves set
// cannot spoil the attempts that must fail.
TEST_F(DialogsTest, OnlyTheConfiguredCodeOnTheSeventeenthTapsPadOpensDebugMode) {
    const auto enter = [&](const std::string& digits) {
        const auto panel = openSettings();
        for (int i = 0; i < 17; ++i) {
            // Checked before each tap, so sixteen taps must not bring up the keyboard; only the
            // seventeenth may.
            EXPECT_FALSE(panel->activeKeyboard);
            tapOn(panel->soundButton);
        }
        for (const char digit : digits) pressKey(static_cast<Key>(static_cast<int>(Key::Digit0) + digit - '0'));
        step(2);
        // The keyboard may not exist, hence the null case. It is destroyed apart from the dialog,
        // whose whole tree goes with its root on the next line, so that the next attempt starts
        // clean.
        destroy(panel->activeKeyboard ? &panel->activeKeyboard->object() : nullptr);
        destroy(panel->transform().root().object());
        step();
        return flags().showDebugLevelNavigationButtons;
    };
    EXPECT_FALSE(enter("9584"));
    device::configure("debugAccessCode: ''");
    EXPECT_FALSE(enter(""));
    device::configure("debugAccessCode: '7316'");
    EXPECT_FALSE(enter("9583"));
    EXPECT_TRUE(enter("7316"));
    EXPECT_EQ(timesLogged("7316"), 0);
}

TEST_F(DialogsTest, PickingALanguageChangesTheTextsAndTheFlagAtOnce) {
    const auto panel = openSettings();
    const auto icon = find<LanguageIconButton>(panel);
    // Follows the same string as the sound button but in capitals, so it shows that capitalizing
    // is done again after a change of language.
    const auto shout = spawn<Text>("components: [Text, LocalizedText: UI/settingsSound, CapitalizeLocalizedText]");
    tapOn(icon);
    advance(1);
    saveShot("language_en");
    const auto screen = findComponent<LanguageUI>();
    EXPECT_EQ(find<Text>(screen->buttons[1])->text, "Español") << "each flag is named in its own language";
    tapOn(screen->buttons[1]);
    saveShot("language_es");
    EXPECT_FALSE(screen->buttons[0]->checkmarkImage->object().activeSelf());
    EXPECT_TRUE(screen->buttons[1]->checkmarkImage->object().activeSelf());
    EXPECT_EQ(find<Text>(panel->soundButton)->text, "Sonido");
    EXPECT_EQ(shout->text, "SONIDO");
    EXPECT_EQ(icon->flagImage->sprite, screen->languageModels[1]->image);
    EXPECT_EQ(LocalizationManager::Instance->getUiString("settingsDone", "?"), "Listo");
    EXPECT_EQ(LocalizationManager::Instance->getUiString("noSuchKey", "?"), "?");
    destroy(shout->object());
    dismiss(screen);
    saveShot("settings_es");
}

// The key comes from the loaded table, so a fallback in the first checks can only mean that the
// new manager is not ready. It still is not after one step, and is after three. In the reverse
// look-up, from text to key, 0 stands for not found.
TEST_F(DialogsTest, LookUpsFallBackUntilTheTablesAreLoaded) {
    const StringEntry& line = localization().table("Levels").entries().front();
    const auto texts = spawn<LocalizationManager>("components: [LocalizationManager]");
    step();
    EXPECT_EQ(texts->getLevelString(line.key, "?"), "?");
    EXPECT_EQ(texts->findLevelStringKeyId(line.text()), 0);
    step(2);
    EXPECT_EQ(texts->getLevelString(line.key, "?"), line.text());
    EXPECT_EQ(texts->findLevelStringKeyId(line.text()), line.keyId);
}

TEST_F(DialogsTest, AMessageShowsPlainOrLocalizedTextsAndFailureInRed) {
    auto dialog = game().showModalTextDialogUi("Well done", "A new story is waiting for you.", true);
    advance(1);
    saveShot("dialog_en");
    // The language changes while the first dialog is open: its plain title must stay, whereas the
    // second dialog, made from named strings, appears in Spanish.
    localization().selectLocale("es");
    EXPECT_EQ(dialog->titleText->get<Text>()->text, "Well done");
    EXPECT_NE(dialog->closeButton->sprite, dialog->redCloseButtonSprite);

    dialog = game().showModalTextDialogUi(LocalizedString::named("UI", "offlineTitle"),
                                          LocalizedString::named("UI", "offlineMessage"), false);
    advance(1);
    saveShot("dialog_es");
    EXPECT_EQ(dialog->titleText->get<Text>()->text, "Sin conexión");
    EXPECT_EQ(dialog->closeButton->sprite, dialog->redCloseButtonSprite);
    dismiss(dialog);
}

class CountdownTest : public DialogsTest {
protected:
    void spawnOffer(const std::string& fields) {
        // Doubled braces come out as single ones and the innermost pair takes the fields, so
        // "minimumDelay: 1" becomes [TivaroButton: {minimumDelay: 1}].
        offer = spawn<TivaroButton>(formatText(R"(
            base: ui/canvas
            children:
              Continue: {{template: ui/button, components: [TivaroButton: {{{}}}]}}
              NoThanks: {{template: ui/text_button}})",
                                               fields));
        for (const char* name : {"Continue", "NoThanks"})
            at<Button>(name)->onClick.add(offer, [this, name] { pressed += name; });
    }

    Ref<TivaroButton> offer;
    // Names of the pressed buttons, strung together over all offers of a test, so a second press
    // would show as a longer string.
    std::string pressed;
};

TEST_F(CountdownTest, AnOfferHidesItsDeclineButtonForAWhileAndThenPressesIt) {
    flags().tivaroOnRvSeconds = 10;
    spawnOffer("noThanksButton: ../NoThanks");
    advance(3.9f);
    EXPECT_FALSE(at("NoThanks")->activeSelf());
    // 3.9 and 6 make 9.9 seconds, just short of the 10 set above; the 0.2 that follow carry it
    // past the end.
    advance(6);
    EXPECT_TRUE(at("NoThanks")->activeSelf());
    EXPECT_EQ(pressed, "");
    advance(0.2f);
    EXPECT_EQ(pressed, "NoThanks");
}

TEST_F(CountdownTest, ItWaitsOutAnAdAndPressesNothingOfflineOrWhenSwitchedOff) {
    // This offer is spawned before the flag gets its value and stays in the scene. A press by it
    // would show up in the checks below.
    spawnOffer("minimumDelay: 1");
    flags().tivaroSeconds = 2;
    spawnOffer("minimumDelay: 5");
    advance(2);
    StravonAdManager::Instance->isAdCurrentlyDisplayed = true;
    advance(4);
    // Two of five seconds give 0.4, and the four seconds under the ad have not moved it.
    EXPECT_NEAR(offer->cloneImage->fillAmount, 0.4f, 0.01f);
    StravonAdManager::Instance->isAdCurrentlyDisplayed = false;
    // The press falls about five seconds after the ad has ended, although two seconds had already
    // run before it.
    advance(4.9f);
    EXPECT_EQ(pressed, "");
    advance(0.2f);
    EXPECT_EQ(pressed, "Continue");

    device::configure("reachability: NotReachable");
    spawnOffer("");
    advance(3);
    // Three seconds are more than the two of the flag, yet the string still holds just the press
    // of the offer before.
    EXPECT_EQ(pressed, "Continue");
}

}  // namespace
}  // namespace quellor
