/*
 * Passes a click on to the listeners unless the button is not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

COMPONENT(Button, Widget, FIELDS(onClick, interactable, showsState), ACTIONS(setInteractable));

void Button::OnPointerClick() {
    if (interactable) onClick();
}

}  // namespace engine
