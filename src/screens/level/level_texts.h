#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/text.h"
#include "services/localization/localized_string_component.h"

namespace quellor {

/// Keeps a text showing an entry of the table "Levels" or, with `keyId` 0, the fallback.
void showLevelString(Text& text, LocalizedText& localized, int64_t keyId, const std::string& fallback);

/// Changes the title on the in-level screen when it starts.
class SetTitle : public LocalizedStringComponent {
public:
    std::string title;

    std::string getLocalizationFallbackString() const override { return title; }

protected:
    void OnStart() override;
};

/// A short hint on the in-level screen, which the level's events show and hide.
class MessageFeedback : public LocalizedStringComponent {
public:
    std::string message;
    bool visible = false;
    bool hideOnDisable = false;

    std::string getLocalizationFallbackString() const override { return message; }
    void setVisible(bool value) { visible = value; }
    void makeInvisibleIfTrue(bool invisible) { visible = visible && !invisible; }

protected:
    void OnDisable() override { makeInvisibleIfTrue(hideOnDisable); }
};

/// The widget that mirrors one `MessageFeedback`. Its text must begin disabled.
class MessageFeedbackText : public Component {
public:
    Ref<MessageFeedback> messageFeedback;
    Ref<Text> text;
    Ref<LocalizedText> localizeStringEvent;
    bool visible = false;

    void setText(int64_t keyId, const std::string& fallback);
    void setVisible(bool value);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Clears every hint from the in-level screen when it starts.
class RemoveMessageFeedback : public Component {
protected:
    void OnStart() override;
};

}  // namespace quellor
