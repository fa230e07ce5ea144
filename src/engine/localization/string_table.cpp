/*
 * Builds a table from its YAML files and finds entries by key or id. Each node goes through
 * readEntry, which checks its fields, then add, which refuses duplicates across all the files.
 * Both indexes hold positions in one vector, which stay valid as it grows.
 */
#include "engine/localization/string_table.h"

#include "engine/localization/localization.h"

namespace engine {
namespace {

/// FNV-1a, brought above 0, which stands for no entry.
int64_t derivedId(std::string_view key) {
    uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : key) hash = (hash ^ byte) * 0x100000001b3;
    // The shift clears the sign bit and the final 1 rules out zero. Hashes 4 and 6 both give 3;
    // add catches such clashes.
    return static_cast<int64_t>(hash >> 1 | 1);
}

StringEntry readEntry(const Node& node) {
    StringEntry entry{node.key, derivedId(node.key)};
    for (const Node& field : node.asMap()) {
        if (field.key == "keyId") {
            entry.keyId = field.asInt64();
            if (entry.keyId < 1) field.expected("an id of 1 or more");
        } else if (localization().findLocale(field.key)) {
            entry.texts[field.key] = field.asText();
        } else {
            field.fail(formatText("\"{}\" is no locale; a text with a comma needs quotes", field.key));
        }
    }
    const std::string& first = localization().locales().front().code;
    // This check lets StringEntry::text fall back to the first locale with at() and find a text.
    if (!entry.texts.contains(first)) node.fail(formatText("\"{}\" has no text for {}", node.key, first));
    return entry;
}

}  // namespace

const std::string& StringEntry::text() const {
    const auto found = texts.find(localization().selectedLocale().code);
    return found != texts.end() ? found->second : texts.at(localization().locales().front().code);
}

StringTable::StringTable(const std::string& name) {
    const List<std::string> files = listResources("strings/" + name);
    if (name.empty() || files.empty()) throwError("There is no string table \"{}\"", name);
    for (const std::string& file : files) {
        for (const Node& node : loadYaml(file).asMap()) add(node);
    }
}

void StringTable::add(const Node& node) {
    StringEntry entry = readEntry(node);
    if (find(entry.key)) node.fail(formatText("the table already has the key \"{}\"", entry.key));
    if (const StringEntry* other = find(entry.keyId)) node.fail(formatText("\"{}\" has the same id", other->key));
    // The size before the push is the new entry's position, and the key must be read before the
    // move.
    byKey[entry.key] = byId[entry.keyId] = all.size();
    all.push_back(std::move(entry));
}

const StringEntry* StringTable::find(const std::string& key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : &all[found->second];
}

const StringEntry* StringTable::find(int64_t keyId) const {
    const auto found = byId.find(keyId);
    return found == byId.end() ? nullptr : &all[found->second];
}

}  // namespace engine
