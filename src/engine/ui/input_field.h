#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of typed text. A click gives it the focus; Return or a press elsewhere takes it away.
class InputField : public Widget, public PointerHandler {
public:
    std::string text;
    Ref<Text> label;           ///< Shows the text and the caret.
    Ref<Graphic> placeholder;  ///< Optional; shown while the field is empty and idle.
    bool interactable = true;

    void focus();
    bool hasFocus() const;
    /// Takes the focus from whichever field has it.
    static void clearFocus();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerClick() override { focus(); }
};

}  // namespace engine
