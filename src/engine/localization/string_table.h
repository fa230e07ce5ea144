#pragma once

#include "engine/engine.h"

namespace engine {

/// One text in every language.
struct StringEntry {
    std::string key;
    int64_t keyId = 0;
    std::map<std::string, std::string> texts;  ///< By locale code.

    /// In the selected locale, or else in the first.
    const std::string& text() const;
};

/// The entries of all the files in strings/<name>/:
///
///     play: {en: Play, es: Jugar}
///     quit: {keyId: 42, en: Quit, es: Salir}    # without `keyId`, the id is derived from the key
class StringTable {
public:
    /// Throws on a missing table or a faulty entry.
    explicit StringTable(const std::string& name);

    /// In the order of their files.
    const std::vector<StringEntry>& entries() const { return all; }
    /// Null when there is none.
    const StringEntry* find(const std::string& key) const;
    const StringEntry* find(int64_t keyId) const;

private:
    void add(const Node& node);

    std::vector<StringEntry> all;
    std::unordered_map<std::string, size_t> byKey;
    std::unordered_map<int64_t, size_t> byId;
};

}  // namespace engine
