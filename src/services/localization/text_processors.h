#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

/// Components that sit beside a localized text and adjust it.
namespace quellor {

class CapitalizeLocalizedText : public Component {
public:
    Ref<Text> text;

    void onUpdate(const std::string& value) { text->text = toUpper(value); }

protected:
    void OnCreate() override;
};

class RemoveExclamationMarksFromLocalizedText : public Component {
public:
    Ref<Text> text;

    void onUpdate(const std::string&) { std::erase(text->text, '!'); }

protected:
    void OnCreate() override;
};

/// Speaks each new entry that its text shows.
class VoiceOverLocalizedText : public Component {
public:
    Ref<LocalizedText> localizeStringEvent;
    std::string lastPlayedKey;

    void onUpdate(const std::string&);

protected:
    void OnCreate() override;
};

/// Enables a component when it starts in that language.
class EnableForLocale : public Component {
public:
    std::string locale;
    Ref<Component> component;

protected:
    void OnStart() override;
};

/// Changes its text's font when it starts in that language.
class OverrideTextFontForLocale : public Component {
public:
    std::string locale;
    Ref<Font> font;

protected:
    void OnStart() override;
};

}  // namespace quellor
