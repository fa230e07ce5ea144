/*
 * Fetches the interface and level string tables at start-up and answers lookups from them. The two
 * tables are requested a frame apart, and both pointers are set together at the end, so until then
 * every lookup takes the fallback path.
 */
#include "services/localization/localization_manager.h"

#include "engine/ui/text/utf8.h"

namespace quellor {
namespace {

std::string lookUp(const StringTable* table, const std::string& key, const std::string& fallback) {
    // A missing table and a missing key both end in the fallback, but an entry with an empty text
    // is returned as it is.
    const StringEntry* entry = table ? table->find(key) : nullptr;
    return entry ? entry->text() : fallback;
}

}  // namespace

COMPONENT(LocalizationManager, Component, FIELDS(uiLocalizedStringTable, levelLocalizedStringTable));

Routine LocalizationManager::OnStartRoutine() {
    const StringTable* ui = &localization().table(uiLocalizedStringTable);
    co_await nextFrame();
    const StringTable* levels = &localization().table(levelLocalizedStringTable);
    co_await nextFrame();
    uiTable = ui;
    levelTable = levels;
}

std::string LocalizationManager::getUiString(const std::string& key, const std::string& fallback) const {
    return lookUp(uiTable, key, fallback);
}

std::string LocalizationManager::getLevelString(const std::string& key, const std::string& fallback) const {
    return lookUp(levelTable, key, fallback);
}

int64_t LocalizationManager::findLevelStringKeyId(const std::string& text) const {
    // 0 also means that the table has not been loaded yet, so callers can't tell that from an
    // unknown text.
    if (!levelTable) return 0;
    const auto found = std::ranges::find(levelTable->entries(), text, &StringEntry::text);
    return found == levelTable->entries().end() ? 0 : found->keyId;
}

bool LocalizationManager::isEnglishSelected() {
    // Ignores case but needs the whole code to match: "en" passes, "en-US" does not.
    return toUpper(localization().selectedLocale().code) == "EN";
}

}  // namespace quellor
