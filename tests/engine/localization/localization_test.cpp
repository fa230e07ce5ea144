/*
 * Checks how LocalizedText looks up strings, writes them into the Text beside it and follows the
 * selected locale. The fixture writes one string table as two files of a folder, and the tests
 * spawn components that refer to its entries by key or by id. They then switch locale, string or
 * enabled state, or restart the engine to see what was saved. The last test adds a third file with
 * one fault at a time.
 */
#include "engine/assets/tree_writer.h"
#include "engine/localization/localized_text.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalizationTest : public SceneTest {
protected:
    // The files have to exist before a component refers to them. "buy" lacks a Spanish text on
    // purpose, and its id is 2^53 + 1, which would turn into another number if it passed through a
    // double.
    LocalizationTest() {
        writeContent("strings/Shop/a.yaml", "sale: {en: '{Percent}% off', es: '{Percent}% menos'}");
        writeContent("strings/Shop/b.yaml", "buy: {keyId: 9007199254740993, en: Buy}");
    }
};

TEST_F(LocalizationTest, ATextIsWrittenBeforeItsListenersAndFollowsTheLocaleWhileEnabled) {
    auto localized = spawn<LocalizedText>("components: [Text, LocalizedText: Shop/sale]");
    auto widget = localized->get<Text>();
    EXPECT_EQ(widget->text, "{Percent}% off");
    std::vector<std::string> seen;
    // Records the widget's text instead of the argument, which shows that the text is already in
    // place when listeners run.
    localized->updated.add(localized, [&](const std::string&) { seen.push_back(widget->text); });

    localization().selectLocale("es");
    localized->setEnabled(false);
    localization().selectLocale("en");
    localized->setString(LocalizedString::named("Shop", "buy"));
    // While disabled, neither the locale nor the new string reaches the widget. Enabling catches
    // up with both in a single update, hence one "Buy" in the list.
    EXPECT_EQ(widget->text, "{Percent}% menos");
    localized->setEnabled(true);
    localization().selectLocale("es");
    // The second "Buy" comes from switching to Spanish, where the entry falls back to its English
    // text.
    EXPECT_THAT(seen, ElementsAre("{Percent}% menos", "Buy", "Buy"));
}

TEST_F(LocalizationTest, AnEntryIsFoundByIdAndWrittenBackByKey) {
    auto localized = spawn<LocalizedText>("components: [Text, LocalizedText: Shop/9007199254740993]");
    EXPECT_THAT(emitYaml(writeTree(localized->object())), HasSubstr("Shop/buy"));
    // "sale" has no id in its file, but the loaded entry has one that finds it again.
    localized->setString({"Shop", LocalizedString::named("Shop", "sale").keyId});
    EXPECT_EQ(localized->string.entry()->key, "sale");

    // An unknown id is reported, not thrown, and the widget keeps the text it had.
    expectError("has no id 5");
    localized->setString({"Shop", 5});
    EXPECT_EQ(localized->get<Text>()->text, "{Percent}% off");
}

TEST_F(LocalizationTest, TheSelectedLocaleIsRemembered) {
    settings().open(scratchFolder() / "save");
    EXPECT_EQ(localization().selectedLocale().code, "en");
    // Locale codes are matched with regard to case.
    EXPECT_THROW(localization().selectLocale("ES"), Error);
    localization().selectLocale("es");
    restart();
    // The choice is read back from the same folder, so the settings must be opened again before
    // asking for the locale.
    settings().open(scratchFolder() / "save");
    EXPECT_EQ(localization().selectedLocale().displayName, "Español");
}

TEST_F(LocalizationTest, FaultyStringsAndReferencesAreLoadErrors) {
    // The content of the extra file, the reference to load and a part of the expected message.
    // Faults in the file surface even when the reference points to the sound entry "buy".
    const struct {
        const char *strings, *reference, *error;
    } cases[] = {
        {"", "Shop/nothing", "a key of that string table"},
        {"", "sale", "a string table and a key"},
        {"", "Shed/sale", "no string table \"Shed\""},
        {"sale: {en: Again}", "Shop/buy", "c.yaml:1"},
        {"x: {keyId: 9007199254740993, en: X}", "Shop/buy", "same id"},
        {"x: {keyId: 0, en: X}", "Shop/buy", "1 or more"},
        {"x: {en: Well, well}", "Shop/buy", "needs quotes"},
        {"x: {es: Hola}", "Shop/buy", "no text for en"},
        {R"("x\e[2J": {es: Hola})", "Shop/buy", R"("x\x1b[2J" has no text)"},
    };
    for (const auto& fault : cases) {
        // Starts afresh, so that a table loaded for one case is not used for the next.
        restart();
        writeContent("strings/Shop/c.yaml", fault.strings);
        EXPECT_THAT([&] { spawn(formatText("components: [LocalizedText: {}]", fault.reference)); },
                    ThrowsMessage<Error>(HasSubstr(fault.error)));
    }
}

}  // namespace
}  // namespace engine
