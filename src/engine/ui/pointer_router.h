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

    static Press begin(Vec2 point);
    static void move(Press& press, Vec2 point);
    static void end(const Press& press, const Touch& touch);

    std::map<int, Press> presses;
};

}  // namespace engine
