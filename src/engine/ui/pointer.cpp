/*
 * Finds what lies under a screen point and turns touches into handler calls. `widgetAt` picks a
 * graphic, and `receiverAt` climbs from it to the nearest object with an active handler.
 * `PointerRouter::route` keeps one `Press` per finger from the touch's beginning to its end,
 * passing it through `begin`, `move` and `end`. The receivers are chosen at the beginning, not
 * looked up again as the finger moves.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/canvas_stack.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// As a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.012f;
constexpr float DOUBLE_TAP_SECONDS = 0.25f;

template <class Handler>
List<Ref<Component>> handlersOn(const Ref<Object>& object) {
    List<Ref<Component>> handlers = object ? object->getAll<Component>() : List<Ref<Component>>();
    std::erase_if(handlers,
                  [](const Ref<Component>& other) { return !other.as<Handler>() || !other->isActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
Ref<Object> receiverAt(Vec2 point) {
    const Ref<Graphic> hit = widgetAt(point);
    for (Ref<Transform> at = hit ? &hit->transform() : nullptr; at; at = at->parent()) {
        if (!handlersOn<Handler>(at->object()).empty()) return at->object();
    }
    return {};
}

template <class Handler, class... Points>
void tell(const Ref<Object>& object, void (Handler::*hook)(Points...), Points... points) {
    // The list is taken before any hook runs, and a hook may destroy a handler further along,
    // hence the check.
    for (const Ref<Component>& handler : handlersOn<Handler>(object)) {
        if (handler) handler->guard([&] { (*handler.as<Handler>().*hook)(points...); });
    }
}

// Tries children before the node itself, and the last child first, so a child wins over its parent
// and a later sibling over an earlier one. A masked-out branch is still searched, because graphics
// with `invertMask` catch there.
Ref<Graphic> hitWithin(Transform& node, Vec2 point, bool isMaskedOut) {
    const auto rect = node.get<RectTransform>();
    const Vec3 scale = node.worldScale();
    // A scale of zero cannot be inverted, so it is ruled out before `fromScreen`.
    const bool isInside = rect && scale.x * scale.y != 0 && rect->laidOutRect().contains(rect->fromScreen(point));
    const auto mask = node.get<Mask>();
    const bool hidesChildren = isMaskedOut || (mask && mask->enabled() && !isInside);
    for (int i = node.childCount() - 1; i >= 0; --i) {
        if (!sharesCanvasWithParent(node.child(i))) continue;
        if (auto hit = hitWithin(node.child(i), point, hidesChildren)) return hit;
    }
    const auto graphic = node.get<Graphic>();
    const bool catches =
        graphic && graphic->enabled() && graphic->takesPointer && (graphic->invertMask || !isMaskedOut);
    return isInside && catches ? graphic : nullptr;
}

}  // namespace

Ref<Graphic> widgetAt(Vec2 point) {
    const List<Ref<Canvas>> canvases = service<CanvasStack>().laidOutBackToFront();
    for (int i = canvases.count() - 1; i >= 0; --i) {
        if (auto hit = hitWithin(canvases[i]->transform(), point, false)) return hit;
    }
    return {};
}

Ref<Component> pressReceiverAt(Vec2 point) {
    const auto handlers = handlersOn<PointerHandler>(receiverAt<PointerHandler>(point));
    return handlers.empty() ? nullptr : handlers.front();
}

void PointerRouter::route(const Input& input) {
    for (const Touch& touch : input.touches()) {
        // A stray repeat gets no entry, so the rest of that touch is skipped below as well.
        if (touch.phase == TouchPhase::Began && !isStrayRepeat(touch.position)) {
            presses[touch.fingerId] = begin(touch.position);
        }
        const auto found = presses.find(touch.fingerId);
        if (found == presses.end()) continue;
        move(found->second, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            end(presses.extract(found).mapped(), touch);
        }
    }
    if (input.wheel() != Vec2())
        tell(receiverAt<DragHandler>(input.mousePosition()), &DragHandler::OnWheel, input.wheel());
}

// On a screen 1000 pixels high, a second tap within 0.25 seconds and 12 pixels of the last click
// is dropped if it would reach another object; on the same object it counts.
bool PointerRouter::isStrayRepeat(Vec2 point) const {
    return lastClick && Time::preciseRealNow() - lastClick->time < DOUBLE_TAP_SECONDS &&
           glm::distance(point, lastClick->point) < DRAG_THRESHOLD * screenSize().y &&
           receiverAt<PointerHandler>(point) != lastClick->clicked;
}

PointerRouter::Press PointerRouter::begin(Vec2 point) {
    Press press{receiverAt<PointerHandler>(point), receiverAt<DragHandler>(point), point};
    InputField::clearFocus();
    tell(press.pressed, &PointerHandler::OnPointerDown, point);
    return press;
}

void PointerRouter::move(Press& press, Vec2 point) {
    if (!press.dragged) return;
    // An object that takes both presses and drags is dragged at once. Otherwise the press stands
    // until the threshold is passed; `pressed` is then emptied, so that `end` sends neither a
    // second `OnPointerUp` nor a click.
    if (press.dragged != press.pressed) {
        if (!press.isDragging && glm::distance(point, press.point) < DRAG_THRESHOLD * screenSize().y) return;
        tell(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp);
    }
    press.isDragging = true;
    // `point` still holds the start at the first report, so the way to the threshold is not lost.
    tell(press.dragged, &DragHandler::OnDrag, std::exchange(press.point, point), point);
}

void PointerRouter::end(const Press& press, const Touch& touch) {
    // Decided before `OnPointerUp`, which may change what lies under the finger.
    const bool isClick =
        touch.phase == TouchPhase::Ended && receiverAt<PointerHandler>(touch.position) == press.pressed;
    if (isClick && press.pressed) lastClick = {press.pressed, touch.position, Time::preciseRealNow()};
    tell(press.pressed, &PointerHandler::OnPointerUp);
    if (isClick) tell(press.pressed, &PointerHandler::OnPointerClick);
    if (press.isDragging) tell(press.dragged, &DragHandler::OnDragEnd);
}

}  // namespace engine
