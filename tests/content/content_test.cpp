/*
 * Runs the audit twice over: on the shipped content, where no fault may turn up, and on fixtures
 * with known faults, where the exact messages are expected. Faults arrive as logged errors, so
 * most tests hold few assertions of their own. Each expectError() comes before the call that logs,
 * and timesLogged() afterwards makes sure that nothing is reported too often. Each test has its
 * own audit object, so nothing gathered carries over.
 */
#include "content/content_audit.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

/// Everything that the game ships, without the tests' fixtures.
class Content : public SceneTest {
protected:
    Content() {
        // The base class has already started with its own folders, so the change needs the restart
        // to take effect.
        config.contentFolders = {};
        restart();
    }

    ContentAudit audit;
};

TEST_F(Content, EveryTemplateSceneAndDataAssetLoadsWithAllThatItNames) {
    const List<std::string> documents = ContentAudit::documents();
    // An empty list would pass the audit without checking anything.
    ASSERT_FALSE(documents.empty());
    audit.checkDocuments(documents);
    audit.checkCatalogue();
}

TEST_F(Content, EveryStringIsInEveryLanguage) {
    ContentAudit::checkStrings();
}

TEST_F(Content, EveryTrackAndVoiceOverIsThere) {
    ContentAudit::checkRecordings();
}

/// Faulty content in tests/fixtures/faults/, beside the shipped content.
class ContentAuditTest : public SceneTest {
protected:
    ContentAudit audit;
};

TEST_F(ContentAuditTest, FollowsTemplateReferencesInListsAndLevelPaths) {
    expectError("faults/references.yaml:5: expected a template with a Animator, found \"faults/no_level\"");
    expectError("faults/references.yaml:8: levelPrefabPath: expected the path of a level, found \"faults/no_level\"");
    // Names the type and no field, because the path is written in the short form.
    expectError("faults/references.yaml:10: LevelDefinition: expected the path of a level, found \"faults/no_level\"");
    audit.checkDocuments({"faults/references"});
}

TEST_F(ContentAuditTest, NamesEachSoundThatTheCatalogueLacks) {
    // The three faults are a name in the short form, one that differs from the catalogue's "Pops"
    // by case alone, and an empty one.
    expectError(
        "faults/sounds.yaml:3: PlaySound: expected a sound of the catalogue at faults/catalogue.yaml:3, found "
        "\"Boing\"");
    expectError(
        "faults/sounds.yaml:4: soundName: expected a sound of the catalogue at faults/catalogue.yaml:3, found "
        "\"pops\"");
    expectError(
        "faults/sounds.yaml:7: soundName: expected a sound of the catalogue at faults/catalogue.yaml:3, found \"\"");
    expectError("The catalogue at faults/catalogue.yaml:3 has no ");
    audit.checkDocuments({"faults/catalogue", "faults/sounds"});
    audit.checkCatalogue();
    // A family's last, a girl's gasp, a voice and a screen's; but not what it has.
    for (const auto& [sound, times] :
         {std::pair("Place13", 1), {"Gasp", 1}, {"Psst", 1}, {"ChestUnlock", 1}, {"Place0", 0}, {"Pops", 0}}) {
        EXPECT_EQ(timesLogged(formatText("has no \"{}\"", sound)), times) << sound;
    }
}

TEST_F(ContentAuditTest, NamesEachTextThatIsTheSameInEveryLanguage) {
    expectError(
        "faults/untranslated: the BlendShapeLevel of untranslated names no string, and shows \"Catch the star\"");
    expectError("faults/untranslated: the SetTitleFailUICutomization of untranslated/Sign names no string");
    audit.checkDocuments({"faults/untranslated"});
    // Exactly the two texts above, so no other text of the fixture is reported.
    EXPECT_EQ(timesLogged("names no string"), 2);
}

TEST_F(ContentAuditTest, NamesEachEmojiOfAReminderThatTheGameLacks) {
    // Both unknown names of one reminder share a message, which is why "emoji map" is counted once
    // below.
    expectError("faults/reminders.yaml:6: the emoji map has no #soccer!, #socer");
    // These come from the untranslated level, which the fixture reaches through a list.
    expectError("names no string");
    audit.checkDocuments({"faults/reminders"});
    EXPECT_EQ(timesLogged("emoji map"), 1);
    // A level that only a list names is looked at too.
    EXPECT_EQ(timesLogged("faults/untranslated: the "), 2);
}

TEST_F(ContentAuditTest, NamesEachStringThatLacksALanguageOrAPlaceholder) {
    expectError("strings/Faults/faults.yaml:2: \"untranslated\" has no text for es");
    // A blank text counts as missing, with the same message.
    expectError("strings/Faults/faults.yaml:3: \"blank\" has no text for es");
    expectError("strings/Faults/faults.yaml:4: \"progress\" has other placeholders than in en");
    ContentAudit::checkStrings();
}

TEST_F(ContentAuditTest, NamesAMissingTrackAndAStrayVoiceOver) {
    config.contentFolders = {scratchFolder(), programFolder() / "content"};
    restart();
    // Empty files are enough, as voice-overs are judged by their paths and not loaded.
    writeContent("VoiceOver/startPlay.wav", "");
    writeContent("VoiceOver/2/startPlai.wav", "");
    // Its last part is a valid key, but the folder is not the one that may be left out.
    writeContent("VoiceOver/other/startPlay.wav", "");
    expectError("has no clip at Music/");
    expectError("The voice-over VoiceOver/2/startPlai speaks no entry");
    expectError("The voice-over VoiceOver/other/startPlay speaks no entry");
    ContentAudit::checkRecordings();
    // The key exists, so this recording must not be named.
    EXPECT_EQ(timesLogged("VoiceOver/startPlay "), 0);
}

}  // namespace
}  // namespace quellor
