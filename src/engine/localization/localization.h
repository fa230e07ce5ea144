#pragma once

#include "engine/localization/string_table.h"

namespace engine {

struct Locale {
    std::string code;  ///< As "en".
    std::string displayName;

    bool operator==(const Locale&) const = default;
};

/// The languages of strings/locales.yaml, the one that the player chose, and the string tables.
class Localization : public Service {
public:
    Event<> localeChanged;

    Localization();

    const List<Locale>& locales() const { return available; }
    /// Null unless the code matches exactly.
    const Locale* findLocale(std::string_view code) const;
    /// The first, until another is selected.
    const Locale& selectedLocale() const;
    /// Remembers the choice and refreshes every localized text. Throws on an unknown code.
    void selectLocale(const std::string& code);

    /// Starts to read every table off the main thread.
    void preloadTables();
    /// Finishes loading it if need be; it lasts for the run. Throws when it is missing or faulty.
    const StringTable& table(const std::string& name);

private:
    List<Locale> available;
    std::map<std::string, StringTable> tables;
    std::vector<ResourceLoad> preloads;
};

Localization& localization();

/// Points at an entry of a string table, or at nothing. A template writes it as table and key (`UI/play`) or table and
/// id (`UI/42`); an entry that does not exist is a load error.
struct LocalizedString {
    std::string table;
    int64_t keyId = 0;

    /// Throws when the table has no such key.
    static LocalizedString named(const std::string& table, const std::string& key);

    explicit operator bool() const { return keyId != 0; }
    /// Null when it points at nothing, or at an id that its table lacks.
    const StringEntry* entry() const;
    /// In the selected locale; empty without an entry.
    std::string text() const;

    bool operator==(const LocalizedString&) const = default;
    void read(const Node& node, const Reader&);
    Node write(const Writer&) const;
};

}  // namespace engine
