#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Is clicked through the graphics on and below its object.
///
///     - Button: {onClick: {target: /, call: handleCloseClick}}
class Button : public Widget, public PointerHandler {
public:
    Event<> onClick;
    bool interactable = true;
    bool showsState = true;  ///< Drawn smaller and darker while pressed, and greyed while not interactable.

    void setInteractable(bool value) { interactable = value; }
    /// The one on its own object, or unset.
    Ref<Image> image() const { return get<Image>(); }
    bool isPressed() const { return pressed; }

protected:
    void OnDisable() override { pressed = false; }
    void OnPointerDown(Vec2) override { pressed = true; }
    void OnPointerUp() override { pressed = false; }
    void OnPointerClick() override;

private:
    bool pressed = false;
};

}  // namespace engine
