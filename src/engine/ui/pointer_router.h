#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Hands each finger, and the wheel, to the widgets under it.
class PointerRouter {
public:
    void route(const Input& input);

private:
    struct Press {
        Ref<Object> pressed;
        Ref<Object> dragged;
        Vec2 point;  ///< Where it began, and from then on where it was last reported.
        bool isDragging = false;
    };

    struct Click {
        Ref<Object> clicked;
        Vec2 point;
        double time;
    };

    /// The second half of a double tap, landing on a control that the first half brought up.
    bool isStrayRepeat(Vec2 point) const;
    static Press begin(Vec2 point);
    static void move(Press& press, Vec2 point);
    void end(const Press& press, const Touch& touch);

    std::map<int, Press> presses;
    std::optional<Click> lastClick;
};

}  // namespace engine
