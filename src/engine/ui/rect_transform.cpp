/*
 * Turns anchors, pivot, position and size into local positions and cached rectangles.
 * `placeInParent` does one rectangle and needs its parent done first: `settled` therefore works
 * from the topmost ancestor down to this one, and `layOutChildren` carries on below. A transform
 * moved from outside is noticed by comparing it with `placedAt`, and the move is added to the
 * position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace engine {

ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillX, FillY, FillTop,
     FillBottom, FillLeft, FillRight, Window);
RECORD(RectTransform::Placement, FIELDS(anchorMin, anchorMax, pivot, position, size, coversWindow, placedAt));
COMPONENT(RectTransform, Component, FIELDS(placement), ACTIONS(setAnchoredPosition, setSizeDelta));
COMPONENT(Widget, Component);

// `FillTop` gives {0, 1} with size {1, 0}: the full width of the top edge, with no height.
Rect anchorArea(Anchor anchor) {
    switch (anchor) {
        case Anchor::Top: return {{0.5f, 1}};
        case Anchor::Bottom: return {{0.5f, 0}};
        case Anchor::Left: return {{0, 0.5f}};
        case Anchor::Right: return {{1, 0.5f}};
        case Anchor::TopLeft: return {{0, 1}};
        case Anchor::TopRight: return {{1, 1}};
        case Anchor::BottomLeft: return {{0, 0}};
        case Anchor::BottomRight: return {{1, 0}};
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::FillX: return {{0, 0.5f}, {1, 0}};
        case Anchor::FillY: return {{0.5f, 0}, {0, 1}};
        case Anchor::FillTop: return {{0, 1}, {1, 0}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillRight: return {{1, 0}, {0, 1}};
        default: return {{0.5f, 0.5f}};
    }
}

bool RectTransform::readShorthand(const Node& entry, const Reader& reader) {
    if (entry.key == "anchor") {
        Anchor anchor{};
        readValue(anchor, entry);
        placement.anchorMin = anchorArea(anchor).min;
        placement.anchorMax = anchorArea(anchor).max();
        placement.coversWindow = anchor == Anchor::Window;
        return true;
    }
    const Field* field = requireType(typeid(Placement)).findField(entry.key);
    if (field) field->type->read(field->in(&placement), entry, reader);
    return field != nullptr;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    settled();
    placement.position = position;
    // A move changes no size, so the children, placed relative to this, need no layout.
    place();
}

void RectTransform::setSizeDelta(Vec2 size) {
    placement.size = size;
    layOut();
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 low = offsetMin();
    // With a low corner of 10, an offset of 110 and a pivot of 0.5, the size becomes 100 and the
    // position 60, and 60 - 50 is the old low corner.
    placement.position = low + (offset - low) * pivot();
    setSizeDelta(offset - low);
}

Rect RectTransform::rect() {
    settled();
    return laidOutRect();
}

Ref<RectTransform> RectTransform::parent() const {
    const Ref<Transform> above = transform().parent();
    return above ? above->get<RectTransform>() : nullptr;
}

Ref<RectTransform> RectTransform::canvasRect() const {
    for (Ref<Transform> at = transform(); at; at = at->parent()) {
        if (const auto canvas = at->get<Canvas>()) return canvas->rectTransform();
    }
    return {};
}

void RectTransform::layOut() {
    settled();
    layOutChildren();
}

void RectTransform::OnLoaded() {
    // A pose that the copy was given outranks the anchored position.
    const Vec2 local = transform().localPosition();
    const bool wasPosed = placement.placedAt && *placement.placedAt != local;
    // Without the reset, `layOut` would add the difference as a move. Instead the position is
    // solved afterwards so that the pivot lands on `local`, which had to be read before the layout
    // overwrote it.
    placement.placedAt.reset();
    layOut();
    if (wasPosed && !get<Canvas>()) setAnchoredPosition(local - anchorPoint());
}

const RectTransform::Placement& RectTransform::settled() {
    if (const auto above = parent()) above->settled();
    placeInParent();
    return placement;
}

void RectTransform::layOutChildren() {
    for (int i = 0; i < transform().childCount(); ++i) {
        const auto child = transform().child(i).get<RectTransform>();
        if (!child) continue;
        child->placeInParent();
        child->layOutChildren();
    }
}

void RectTransform::placeInParent() {
    if (const auto canvas = get<Canvas>()) {
        canvas->coverScreen();
        // Replaces whatever placement was set before. A 1920 by 1080 screen at a factor of 1.5
        // gives 1280 by 720 units.
        placement = {.size = screenSize() / canvas->scaleFactor()};
        windowSize = laidOutSize = placement.size;
        childArea = canvas->contentArea();
    } else {
        const auto above = parent();
        parentArea = above ? above->childArea : Rect();
        windowSize = above ? above->windowSize : Vec2();
        // Must come before `place`, which overwrites the transform.
        takeUpTransformMove();
        place();
    }
    // Last, because the group fills this rectangle's fresh `childArea` and may resize it.
    if (const auto group = get<LayoutGroup>(); group && group->enabled()) group->arrange(*this);
}

void RectTransform::takeUpTransformMove() {
    if (placement.placedAt) placement.position += Vec2(transform().localPosition()) - *placement.placedAt;
}

void RectTransform::place() {
    // With a parent 400 wide, anchors at 0 and 1 and a size of -80, the width is 320.
    const Vec2 span = parentArea.size * (placement.anchorMax - placement.anchorMin);
    laidOutSize = placement.size + (placement.coversWindow ? windowSize : span);
    childArea = laidOutRect();
    transform().setLocalPosition(Vec3(anchorPoint() + placement.position, transform().localPosition().z));
    // Read back, so that the next comparison finds no move unless something else made one.
    placement.placedAt = transform().localPosition();
}

// Between stretched anchors the pivot picks the point: with a pivot of 0 the position counts from
// the low anchor, with 1 from the high one.
Vec2 RectTransform::anchorPoint() const {
    return parentArea.min + parentArea.size * glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
}

RectTransform& Widget::rectTransform() const {
    if (!ownRect) ownRect = object().getOrAdd<RectTransform>();
    return *ownRect;
}

void Widget::OnLoaded() {
    if (get<RectTransform>()) return;
    rectTransform().placement = {.anchorMin = Vec2(0), .anchorMax = Vec2(1)};
    rectTransform().layOut();
}

}  // namespace engine
