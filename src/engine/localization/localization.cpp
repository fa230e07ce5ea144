/*
 * Loads the locales, keeps the player's choice in the settings and resolves references to string
 * table entries. selectLocale stores the choice before raising localeChanged, so listeners that
 * ask again get the new language. A LocalizedString keeps a table name and an id, and looks its
 * entry up afresh on each call.
 */
#include "engine/localization/localization.h"

#include <charconv>

#include "engine/storage/settings.h"

namespace engine {
namespace {

constexpr const char* SELECTED_LOCALE_KEY = "selectedLocale";

// A key wins over an id. The number must fill the whole text: "42" is tried as an id, "42a" is
// not. Empty text or an overflowing number leaves id at 0, which no entry has.
const StringEntry* findByKeyOrId(const StringTable& table, const std::string& text) {
    if (const StringEntry* entry = table.find(text)) return entry;
    int64_t id = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, id).ptr == end ? table.find(id) : nullptr;
}

}  // namespace

Localization& localization() {
    return service<Localization>();
}

Localization::Localization() {
    const Node& document = loadYaml("strings/locales");
    for (const Node& entry : document.asMap()) available.push_back({entry.key, entry.asText()});
    if (available.empty()) document.expected("at least one locale");
}

const Locale* Localization::findLocale(std::string_view code) const {
    const auto found = std::ranges::find(available, code, &Locale::code);
    return found == available.end() ? nullptr : &*found;
}

const Locale& Localization::selectedLocale() const {
    const Locale* saved = findLocale(settings().getString(SELECTED_LOCALE_KEY));
    // A saved code that is no longer listed falls back to the first locale.
    return saved ? *saved : available.front();
}

void Localization::selectLocale(const std::string& code) {
    if (!findLocale(code)) throwError("There is no locale \"{}\"", code);
    // With nothing saved, choosing the first locale ends here and stores nothing.
    if (code == selectedLocale().code) return;
    settings().setString(SELECTED_LOCALE_KEY, code);
    settings().flush();
    localeChanged();
}

void Localization::preloadTables() {
    for (const std::string& file : listResources("strings", true)) preloads.emplace_back(file);
}

const StringTable& Localization::table(const std::string& name) {
    // Builds the table only on first use. If that throws, nothing is inserted and a later call
    // tries again. Map nodes do not move, so returned references survive further loads.
    return tables.try_emplace(name, name).first->second;
}

LocalizedString LocalizedString::named(const std::string& table, const std::string& key) {
    const StringEntry* entry = localization().table(table).find(key);
    if (!entry) throwError("The string table \"{}\" has no key \"{}\"", table, key);
    return {table, entry->keyId};
}

const StringEntry* LocalizedString::entry() const {
    return keyId != 0 ? localization().table(table).find(keyId) : nullptr;
}

std::string LocalizedString::text() const {
    const StringEntry* found = entry();
    return found ? found->text() : "";
}

void LocalizedString::read(const Node& node, const Reader&) {
    *this = {};
    if (node.isNull()) return;
    // Splits at the first slash: "UI/menu/play" means key "menu/play" in table "UI".
    const size_t slash = node.asText().find('/');
    if (slash == std::string::npos) node.expected("a string table and a key, as UI/play");
    table = node.text.substr(0, slash);
    const StringEntry* found = nullptr;
    try {
        found = findByKeyOrId(localization().table(table), node.text.substr(slash + 1));
    } catch (const Error& error) {
        node.fail(error.what());
    }
    if (!found) node.expected("a key of that string table");
    keyId = found->keyId;
}

Node LocalizedString::write(const Writer&) const {
    if (keyId == 0) return {};
    const StringEntry* found = entry();
    // Prefers the readable key, and falls back to the id when the table lacks the entry.
    return Node::scalar(table + "/" + (found ? found->key : std::to_string(keyId)));
}

}  // namespace engine
