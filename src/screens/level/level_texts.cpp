/*
 * Brings texts that belong to a level onto the in-level screen. `SetTitle` pushes its title once
 * as it starts, while a `MessageFeedbackText` reads its hint's text on start and then checks the
 * hint's `visible` flag on each update. Both write through `showLevelString`, which picks the
 * localized entry or the fallback.
 */
#include "screens/level/level_texts.h"

#include "game/flow/game_manager.h"
#include "game/util/transform_utils.h"
#include "screens/framework/ui_manager.h"
#include "screens/level/blend_shape_gameplay_ui.h"

namespace quellor {

COMPONENT(SetTitle, LocalizedStringComponent, FIELDS(title));
COMPONENT(MessageFeedback, LocalizedStringComponent, FIELDS(message, visible, hideOnDisable),
          ACTIONS(setVisible, makeInvisibleIfTrue));
COMPONENT(MessageFeedbackText, Component, FIELDS(messageFeedback, text, localizeStringEvent), ACTIONS(setVisible));
COMPONENT(RemoveMessageFeedback, Component);

void showLevelString(Text& text, LocalizedText& localized, int64_t keyId, const std::string& fallback) {
    if (keyId == 0) {
        text.text = fallback;
    } else {
        localized.setString({"Levels", keyId});
    }
    // Off for key 0, so the component does not put an entry over the fallback; otherwise on, after
    // the entry is set.
    localized.setEnabled(keyId != 0);
}

void SetTitle::OnStart() {
    if (const auto screen = TransformUtils::findInScene<BlendShapeGameplayUI>(2)) {
        screen->setTitle(getLocalizedStringKeyId(), title);
    }
}

void MessageFeedbackText::OnStart() {
    if (messageFeedback) setText(messageFeedback->getLocalizedStringKeyId(), messageFeedback->message);
}

// The text is switched only when the two flags differ. Both begin false, so a text that began
// enabled would stay visible until the hint had been shown and hidden.
void MessageFeedbackText::OnUpdate() {
    // The screen outlasts its level while it fades out.
    if (messageFeedback && messageFeedback->visible != visible) setVisible(messageFeedback->visible);
}

void MessageFeedbackText::setText(int64_t keyId, const std::string& fallback) {
    showLevelString(*text, *localizeStringEvent, keyId, fallback);
}

void MessageFeedbackText::setVisible(bool value) {
    visible = value;
    text->setEnabled(value);
}

void RemoveMessageFeedback::OnStart() {
    const Ref<UIManager> current = GameManager::Instance->ui;
    if (const auto screen = current ? current->get<BlendShapeGameplayUI>() : nullptr) screen->removeMessageFeedbacks();
}

}  // namespace quellor
