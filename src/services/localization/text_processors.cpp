/*
 * Adjusts a text, its voice-over, its font or a neighbouring component to the localization. The
 * three text processors subscribe to the updates of the LocalizedText beside them and also run
 * once on creation, to cover what is already shown. The two locale components compare the language
 * once, at start, and so do not follow a later change.
 */
#include "services/localization/text_processors.h"

#include "engine/ui/text/font.h"
#include "game/switches/feature_flags.h"
#include "services/audio/audio_manager.h"

namespace quellor {

COMPONENT(CapitalizeLocalizedText, Component, ACTIONS(onUpdate));
COMPONENT(RemoveExclamationMarksFromLocalizedText, Component, ACTIONS(onUpdate));
COMPONENT(VoiceOverLocalizedText, Component, ACTIONS(onUpdate));
COMPONENT(EnableForLocale, Component, FIELDS(locale, component));
COMPONENT(OverrideTextFontForLocale, Component, FIELDS(locale, font));

void CapitalizeLocalizedText::OnCreate() {
    text = get<Text>();
    get<LocalizedText>()->updated.add(this, &CapitalizeLocalizedText::onUpdate);
    onUpdate(text->text);
}

void RemoveExclamationMarksFromLocalizedText::OnCreate() {
    text = get<Text>();
    get<LocalizedText>()->updated.add(this, &RemoveExclamationMarksFromLocalizedText::onUpdate);
    // Works on the shown text and ignores the value passed, so the text must be written before the
    // update is announced.
    onUpdate(text->text);
}

void VoiceOverLocalizedText::OnCreate() {
    localizeStringEvent = get<LocalizedText>();
    localizeStringEvent->updated.add(this, &VoiceOverLocalizedText::onUpdate);
    onUpdate("");
}

void VoiceOverLocalizedText::onUpdate(const std::string&) {
    guard([this] {
        if (!FeatureFlags::Instance || !flags().voiceOver) return;
        const StringEntry* entry = localizeStringEvent->string.entry();
        // Stops repeats when the same entry is announced again. Only the last key is kept, so A,
        // B, A speaks A twice.
        if (!entry || entry->key == lastPlayedKey) return;
        lastPlayedKey = entry->key;
        AudioManager::Instance->playVoiceOver(lastPlayedKey, object());
    });
}

void EnableForLocale::OnStart() {
    // Only ever enables, so the component has to be disabled beforehand for this to matter. The
    // code must match exactly, case included.
    if (localization().selectedLocale().code == locale) component->setEnabled(true);
}

void OverrideTextFontForLocale::OnStart() {
    if (localization().selectedLocale().code == locale) get<Text>()->font = font;
}

}  // namespace quellor
