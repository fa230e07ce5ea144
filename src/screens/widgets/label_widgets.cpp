/*
 * Keeps labels in step with what surrounds them: one fades with its button, others refit their
 * font size when created or asked to. A fit waits for the end of the frame, then gives the
 * subclass the measured width through `arrange`.
 */
#include "screens/widgets/label_widgets.h"

#include "engine/localization/localized_text.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(ButtonText, Component, ACTIONS(setInteractable));
COMPONENT(TextFitter, Component, FIELDS(text, margin), ACTIONS(fit));
COMPONENT(PositionImageNextToText, TextFitter);
COMPONENT(ResizeTextRectTransformToFitText, TextFitter);
COMPONENT(UISelectionBoxButtonText, Component);

void ButtonText::OnStart() {
    button = findParent<Button>(this);
    text = get<Text>();
    originalColor = text->color;
}

void ButtonText::OnUpdate() {
    if (button && button->interactable != interactable) setInteractable(button->interactable);
}

void ButtonText::setInteractable(bool value) {
    interactable = value;
    // Reckoned from the original alpha, so repeated switching does not add up: 0.8 becomes 0.4,
    // then 0.8 again.
    text->color = originalColor.withAlpha(originalColor.a * (value ? 1 : 0.5f));
}

void TextFitter::OnCreate() {
    text->get<LocalizedText>()->updated.add(this, &TextFitter::onUpdate);
    text->text = toUpper(text->text);
    fit();
}

void TextFitter::fit() {
    if (object().activeInHierarchy()) start(doFit());
}

Routine TextFitter::doFit() {
    co_await endOfFrame();
    text->fontSize = text->fittedFontSize();
    // Measured after the font size is set, since the width depends on it.
    arrange(text->preferredWidth());
}

void ResizeTextRectTransformToFitText::OnCreate() {
    // Set first, because the base reads `text` at once.
    text = get<Text>();
    TextFitter::OnCreate();
}

void UISelectionBoxButtonText::setLocalizedString(const std::string& tableName, int64_t keyId) {
    get<LocalizedText>()->setString({tableName, keyId});
}

LocalizedString UISelectionBoxButtonText::getLocalizedString() const {
    return get<LocalizedText>()->string;
}

}  // namespace quellor
