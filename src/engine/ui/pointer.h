#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// For a component that wants the presses on its object's graphic, and on those below it that nothing nearer takes.
/// Points are screen pixels.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// Wherever the finger lifts, and when a drag handler above takes the finger over.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the finger lifted where it would press this again.
    virtual void OnPointerClick() {}
};

/// Likewise for a finger that has moved some way, and for the wheel.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// In every frame of the drag, moving or not.
    virtual void OnDrag(Vec2 from, Vec2 to) = 0;
    virtual void OnDragEnd() {}
    virtual void OnWheel(Vec2 /*notches*/) {}
};

/// The graphic that a press at this screen pixel lands on, or unset.
Ref<Graphic> widgetAt(Vec2 point);
/// The component that would get that press, such as a button; unset when the graphic only swallows it.
Ref<Component> pressReceiverAt(Vec2 point);

}  // namespace engine
