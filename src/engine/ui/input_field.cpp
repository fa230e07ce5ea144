/*
 * Collects typed text for the one field with the focus. A shared service holds that field, so
 * focusing another takes it over. Text changes in the update, and the label follows in the late
 * update.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"

namespace engine {
namespace {

struct Focus : Service {
    Ref<InputField> field;
};

void eraseLastCharacter(std::string& text) {
    // Works on code points, since dropping one byte could leave half a character.
    std::u32string characters = decodeUtf8(text);
    if (!characters.empty()) characters.pop_back();
    text = encodeUtf8(characters);
}

}  // namespace

COMPONENT(InputField, Widget, FIELDS(text, label, placeholder, interactable), ACTIONS(focus));

void InputField::focus() {
    if (!interactable || !isActiveAndEnabled()) return;
    service<Focus>().field = this;
    input().textEntryActive = true;
}

bool InputField::hasFocus() const {
    return service<Focus>().field == this;
}

void InputField::clearFocus() {
    // Without a focused field the flag is left alone.
    if (std::exchange(service<Focus>().field, nullptr)) input().textEntryActive = false;
}

void InputField::OnUpdate() {
    if (!hasFocus()) return;
    for (char typed : input().typedText()) {
        // Whatever was typed after the line break in the same update is not added.
        if (typed == '\n') return clearFocus();
        if (typed == '\b') {
            eraseLastCharacter(text);
        } else {
            text += typed;
        }
    }
}

void InputField::OnLateUpdate() {
    // On for the first 0.6 of each second.
    const bool showsCaret = hasFocus() && repeat(Time::realNow(), 1) < 0.6f;
    if (label) label->text = showsCaret ? text + "|" : text;
    if (placeholder) placeholder->setEnabled(text.empty() && !hasFocus());
}

void InputField::OnDisable() {
    if (hasFocus()) clearFocus();
}

}  // namespace engine
