/*
 * Delivers one entry's text to a Text widget and to listeners when enabled, when the string is set
 * and when the locale changes.
 */
#include "engine/localization/localized_text.h"

#include "engine/ui/text.h"

namespace engine {

COMPONENT(LocalizedText, Component, FIELDS(string, updated), ACTIONS(setString, refresh));

void LocalizedText::setString(LocalizedString value) {
    string = std::move(value);
    refresh();
}

void LocalizedText::refresh() {
    // A string set while disabled is delivered by the refresh in OnEnable.
    if (!string || !isActiveAndEnabled()) return;
    const StringEntry* entry = string.entry();
    if (!entry) return reportError("the string table \"{}\" has no id {}", string.table, string.keyId);
    if (const Ref<Text> widget = get<Text>()) widget->text = entry->text();
    updated(entry->text());
}

void LocalizedText::OnEnable() {
    localization().localeChanged.add(this, [this] { guard([this] { refresh(); }); });
    refresh();
}

void LocalizedText::OnDisable() {
    // The listener captures this component.
    localization().localeChanged.remove(this);
}

}  // namespace engine
