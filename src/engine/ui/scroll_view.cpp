/*
 * Scrolls by moving `content`, which `travel` measures as an offset with its allowed range. Drag,
 * wheel and `setNormalizedPosition` act at once through `scrollBy`; `OnLateUpdate` adds the
 * coasting and the spring back while no finger holds it.
 */
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float UNITS_PER_NOTCH = 160;
constexpr float OVERSHOOT_RESISTANCE = 0.35f;
// Rates of decay, a second.
constexpr float COASTING_FRICTION = 3;
constexpr float SPRING_BACK = 14;

}  // namespace

COMPONENT(ScrollView, Widget, FIELDS(content, horizontal), ACTIONS(setNormalizedPosition));

float ScrollView::normalizedPosition() const {
    const Travel now = travel();
    return now.high > now.low ? now.offset / now.high : horizontal ? 0 : 1;
}

void ScrollView::setNormalizedPosition(float position) {
    const Travel now = travel();
    scrollBy(lerpUnclamped(now.low, now.high, position) - now.offset);
    velocity = 0;
    // Keeps `OnLateUpdate` from pulling an overshoot back in this same frame.
    placedInFrame = Time::frame();
}

void ScrollView::OnLateUpdate() {
    if (!content || isHeld || placedInFrame == Time::frame()) return;
    const float seconds = Time::realDelta();
    const float overshoot = travel().overshoot();
    velocity *= std::exp(-(overshoot == 0 ? COASTING_FRICTION : 2 * SPRING_BACK) * seconds);
    if (std::abs(velocity) < 1) velocity = 0;
    // The share depends only on the time passed: 1/60 of a second takes up about 21% of the
    // overshoot.
    scrollBy(velocity * seconds - overshoot * (1 - std::exp(-SPRING_BACK * seconds)));
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    const float distance = (rectTransform().fromScreen(from) - rectTransform().fromScreen(to))[axis()];
    // Only a drag further out is resisted: 10 units become 3.5, while 10 back towards the range
    // count in full.
    scrollBy(travel().overshoot() * distance > 0 ? distance * OVERSHOOT_RESISTANCE : distance);
    // Frames without movement count too, so a finger that rests before lifting leaves little
    // speed.
    if (Time::realDelta() > 0) velocity = lerp(velocity, distance / Time::realDelta(), 0.4f);
    isHeld = true;
}

void ScrollView::OnWheel(Vec2 notches) {
    const Travel now = travel();
    const float distance = (horizontal ? notches.x - notches.y : notches.y) * UNITS_PER_NOTCH;
    scrollBy(clamp(now.offset + distance, now.low, now.high) - now.offset);
    velocity = 0;
}

ScrollView::Travel ScrollView::travel() const {
    const Rect view = rectTransform().rect();
    const Rect held = content->rect();
    const float offset = (view.min - held.min - Vec2(content->transform().localPosition()))[axis()];
    // Upright, a view of 400 over content of 300 gives -100, the offset at which their tops meet.
    const float spare = (held.size - view.size)[axis()];
    // Content that is shorter than the view rests at its left or top.
    if (spare < 0) return horizontal ? Travel{offset, 0, 0} : Travel{offset, spare, spare};
    return {offset, 0, spare};
}

void ScrollView::scrollBy(float distance) {
    Vec2 position = content->anchoredPosition();
    position[axis()] -= distance;
    content->setAnchoredPosition(position);
}

}  // namespace engine
