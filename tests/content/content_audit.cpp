/*
 * Reads content twice over: first as plain YAML, to note which documents are pieces of others and
 * which fields name sounds, levels or emojis, then as loaded objects, to gather the sound
 * catalogue and find untranslated text. The noted names are compared once everything is loaded.
 * checkCatalogue() uses what checkDocuments() gathered, so it must come second; the checks of
 * strings and recordings keep no state. Work runs inside guarded() in small portions, so that one
 * fault does not hide the next.
 */
#include "content/content_audit.h"

#include <regex>

#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "engine/localization/localization.h"
#include "game/catalogue/level_definition.h"
#include "services/audio/audio_manager.h"
#include "services/audio/one_shot_sounds.h"
#include "services/localization/localized_string_component.h"
#include "services/notifications/contextual_notification.h"

namespace quellor {
namespace {

// Fields that hold as text the name of something which the game looks up only when it is used.
constexpr std::string_view SOUND_NAME_FIELD = "soundName";
constexpr std::string_view LEVEL_PATH_FIELD = "levelPrefabPath";
constexpr std::string_view REMINDER_FIELD = "text";  ///< Of a `ContextualNotification`, with emojis after a sign.
constexpr char EMOJI_SIGN = '#';

constexpr std::string_view STRINGS_FOLDER = "strings/";
constexpr std::string_view VOICE_OVER_FOLDER = "VoiceOver/";
// Lies below VoiceOver/: a clip there speaks the same key as one without this folder.
constexpr std::string_view FULL_VOICE_OVER_FOLDER = "2/";

/// "{Percent}" and the like, which a listener fills in.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\w+\})");
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
        found.insert(match->str());
    }
    return found;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : ", ") + text;
    return all;
}

/// The folders of strings/, each one table.
std::set<std::string> tableNames() {
    // "strings/Faults/faults" gives "Faults": the prefix has 8 characters and the next slash is at
    // 14. A file directly in strings/ has no second slash and belongs to no table.
    std::set<std::string> names;
    for (const std::string& path : listResources(std::string(STRINGS_FOLDER), true)) {
        const size_t slash = path.find('/', STRINGS_FOLDER.size());
        if (slash != std::string::npos) names.insert(path.substr(STRINGS_FOLDER.size(), slash - STRINGS_FOLDER.size()));
    }
    return names;
}

// Relies on fail() not returning, since the text is dereferenced right after the null test. An
// entry therefore reports its first fault and no more.
void checkEntry(const Node& entry) {
    const List<Locale>& locales = localization().locales();
    const Node* first = entry.find(locales.front().code);
    for (const Locale& locale : locales) {
        const Node* text = entry.find(locale.code);
        if (!text || text->asText().empty()) {
            entry.fail(formatText("\"{}\" has no text for {}", entry.key, locale.code));
        }
        if (first && placeholders(text->text) != placeholders(first->text)) {
            text->fail(formatText("\"{}\" has other placeholders than in {}", entry.key, locales.front().code));
        }
    }
}

/// The names after a number sign that the emoji map lacks.
std::vector<std::string> unknownEmojis(const std::string& text) {
    std::vector<std::string> unknown;
    for (size_t sign = text.find(EMOJI_SIGN); sign != std::string::npos; sign = text.find(EMOJI_SIGN, sign + 1)) {
        // In "Go #soccer! #socer" the first sign is at 3 and the space at 11, so 11 - 3 - 1 = 7
        // characters are taken: "soccer!", with its punctuation. For the last name the search
        // finds no end, and substr() stops at the end of the text.
        const std::string name = text.substr(sign + 1, text.find_first_of(" #", sign + 1) - sign - 1);
        if (!ContextualNotification::emojiNameMap.contains(name)) unknown.push_back(EMOJI_SIGN + name);
    }
    return unknown;
}

bool isKeyOfATable(const std::string& key) {
    return std::ranges::any_of(tableNames(), [&](const std::string& table) {
        const StringTable* loaded = nullptr;
        // A table that fails to load leaves the pointer null and counts as not having the key,
        // while the others are still searched.
        guarded("", [&] { loaded = &localization().table(table); });
        return loaded && loaded->find(key);
    });
}

}  // namespace

List<std::string> ContentAudit::documents(const std::string& folder) {
    List<std::string> paths;
    for (const std::string& path : listResources(folder, true)) {
        // Resources without a YAML file, such as sounds, cannot be parsed below.
        if (!findContentFile(path + ".yaml")) continue;
        const Node& document = loadYaml(path);
        // One of these keys at the top marks a document to load; string tables and the like have
        // none.
        if (document.find("asset") || document.find("base") || document.find("components") ||
            document.find("children")) {
            paths.push_back(path);
        }
    }
    return paths;
}

void ContentAudit::checkDocuments(const List<std::string>& paths) {
    // Has to finish for all paths first, because a document may be named as a piece by one that
    // comes later.
    for (const std::string& path : paths) guarded("", [&] { survey(loadYaml(path)); });
    for (const std::string& path : paths) {
        // A piece may refer to what only its user has, and is checked through that user.
        if (pieces.contains(path)) continue;
        guarded("", [&] {
            if (loadYaml(path).find("asset")) {
                require<DataAsset>(path);
                return;
            }
            require<Object>(path)->visitTree([&](const Object& object) {
                collectSounds(object);
                checkTranslated(object, path);
            });
        });
    }
    // Following one may load a template that refers to more.
    const std::vector<RefBase>& references = service<Library>().templateReferences();
    for (size_t i = 0; i < references.size(); ++i) {
        // Copied, and reached by index, because the vector may grow and move its elements while
        // referent() runs.
        const RefBase reference = references[i];
        guarded("", [&] { reference.referent(); });
    }
    for (const Node& path : levelPaths) {
        guarded("", [&] {
            const Ref<Level> level = load<Level>(path.text);
            if (!level) path.expected("the path of a level");
            level->object().visitTree([&](const Object& object) { checkTranslated(object, path.text); });
        });
    }
    for (const Node& reminder : reminders) {
        if (const auto unknown = unknownEmojis(reminder.text); !unknown.empty()) {
            guarded("", [&] { reminder.fail("the emoji map has no " + joined(unknown)); });
        }
    }
    // Comes after all loading, since the catalogue may lie in any of the documents. An empty name
    // is reported too.
    for (const Node& name : soundNames) {
        if (catalogue.contains(name.text)) continue;
        guarded("", [&] { name.expected("a sound of the catalogue" + catalogueLocation()); });
    }
}

void ContentAudit::checkCatalogue() {
    // One error in place of one for each wanted name. This is also the result if checkDocuments()
    // has not run.
    if (catalogue.empty()) return logError("No document has an AudioManager with sounds");
    const List<std::string> families = AudioManager::soundsOfTheCode();
    std::set<std::string> wanted(families.begin(), families.end());
    for (const auto& [voice, number] : requireType(typeid(PlayVoiceSound::VoiceSound)).values) wanted.emplace(voice);
    for (const std::string& name : wanted) {
        if (!catalogue.contains(name)) logError("The catalogue{} has no \"{}\"", catalogueLocation(), name);
    }
}

void ContentAudit::checkStrings() {
    for (const std::string& table : tableNames()) {
        // Loads the table as a whole first; the files are then read again as YAML so that a fault
        // can name its line.
        guarded("", [&] { localization().table(table); });
        for (const std::string& file : listResources(std::string(STRINGS_FOLDER) + table)) {
            guarded("", [&] {
                // The inner guard goes on with the next entry, the outer one with the next file.
                for (const Node& entry : loadYaml(file).asMap()) guarded("", [&] { checkEntry(entry); });
            });
        }
    }
}

void ContentAudit::checkRecordings() {
    for (const auto& [track, number] : requireType(typeid(AudioManager::MusicType)).values) {
        const char* path = AudioManager::trackPath(static_cast<AudioManager::MusicType>(number));
        // A null path means that the track has no clip, which is no fault.
        if (path && !load<AudioClip>(path)) logError("The track {} has no clip at {}", track, path);
    }
    for (const std::string& path : listResources(std::string(VOICE_OVER_FOLDER), true)) {
        std::string key = path.substr(VOICE_OVER_FOLDER.size());
        if (key.starts_with(FULL_VOICE_OVER_FOLDER)) key.erase(0, FULL_VOICE_OVER_FOLDER.size());
        // "VoiceOver/2/startPlay" becomes "startPlay". With any other folder a slash remains,
        // which is an error even if the last part is a key.
        if (key.find('/') != std::string::npos || !isKeyOfATable(key)) {
            logError("The voice-over {} speaks no entry of a string table", path);
        }
    }
}

// Visits the whole tree, so that components written in nested children or below a template are
// noted as well.
void ContentAudit::survey(const Node& node) {
    if (node.isScalar() && (node.key == "base" || node.key == "template")) pieces.insert(node.text);
    if (const Node* asset = node.find("asset"); asset && asset->isScalar()) {
        if (const TypeInfo* type = findType(asset->text)) noteFields(*type, node);
    }
    if (node.key == "components" && node.isList()) {
        for (const Node& component : node.items) {
            // A component written as a bare name has no fields to note.
            if (!component.isMap() || component.items.size() != 1) continue;
            const Node& entry = component.items.front();
            // "+TweenSequence" is looked up as "TweenSequence"; the sign is not part of the type's
            // name.
            const std::string_view name = std::string_view(entry.key).substr(entry.key.starts_with('+') ? 1 : 0);
            if (const TypeInfo* type = findType(name); type && type->kind == TypeInfo::Kind::Component) {
                noteFields(*type, entry);
            }
        }
    }
    for (const Node& item : node.items) survey(item);
}

void ContentAudit::noteFields(const TypeInfo& type, const Node& value) {
    if (type.isA(requireType(typeid(AudioManager)))) catalogueEntries.push_back(value);
    const bool isReminder = type.isA(requireType(typeid(ContextualNotification)));
    const auto note = [&](std::string_view field, const Node& written) {
        if (field == SOUND_NAME_FIELD) soundNames.push_back(written);
        // An empty level path is taken as none, unlike an empty sound name.
        if (field == LEVEL_PATH_FIELD && !written.asText().empty()) levelPaths.push_back(written);
        if (field == REMINDER_FIELD && isReminder) reminders.push_back(written);
    };
    // The short form, as in "PlaySound: Boing", sets the first field that the type does not
    // inherit. Inherited fields come first, so with two of them that is index 2; the size test
    // covers a type that adds none.
    if (value.isScalar() && type.fields.size() > type.inheritedFields) {
        note(type.fields[type.inheritedFields].name, value);
    } else if (value.isMap()) {
        for (const Node& entry : value.items) {
            if (entry.isScalar() && type.findField(entry.key)) note(entry.key, entry);
        }
    }
}

void ContentAudit::checkTranslated(const Object& object, const std::string& path) {
    for (const auto& component : object.components()) {
        const auto* holder = dynamic_cast<const LocalizableStringHolder*>(component.get());
        const auto* own = dynamic_cast<const LocalizedStringComponent*>(holder);
        // A key id of 0 means that no string is named. Casting a null holder gives null again, so
        // the order of these tests is safe for other components.
        if (!holder || holder->getLocalizedStringKeyId() != 0 || (own && own->ignoreLocalization)) continue;
        // An empty fallback shows nothing that would need translating.
        if (const std::string fallback = holder->getLocalizationFallbackString(); !fallback.empty()) {
            logError("{}: the {} of {} names no string, and shows \"{}\" in every language", path,
                     component->typeInfo().name, object.path(), fallback);
        }
    }
}

void ContentAudit::collectSounds(const Object& object) {
    if (const Ref<AudioManager> manager = object.get<AudioManager>()) {
        for (const Ref<SoundModel>& sound : manager->sounds) {
            if (sound) catalogue.insert(sound->name);
        }
    }
}

std::string ContentAudit::catalogueLocation() const {
    std::vector<std::string> places;
    for (const Node& node : catalogueEntries) places.push_back(formatText("{}:{}", *node.file, node.line));
    // Starts with a space and is empty without a catalogue, so it fits into a sentence either way.
    return places.empty() ? "" : " at " + joined(places);
}

}  // namespace quellor
