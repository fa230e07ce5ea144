/*
 * Sizes and places the active children of a rectangle in lines. `RectTransform::placeInParent`
 * calls `arrange` once the group itself has been placed; `breakIntoLines` then measures the
 * children, and `putAt` writes each result into the child's own placement.
 */
#include "engine/ui/layout_group.h"

namespace engine {

ENUM(LayoutGroup::Flow, Row, Column, Grid);
RECORD(LayoutGroup::Padding, FIELDS(left, right, top, bottom));
COMPONENT(LayoutGroup, Widget, FIELDS(flow, spacing, padding, align, columns, fitsContent));

void LayoutGroup::arrange(RectTransform& own) const {
    const std::vector<Line> lines = breakIntoLines();
    // Starting at minus one gap cancels the one that follows the last line: three lines of 50 with
    // spacing 10 give -10 + 3 * 60 = 170.
    Vec2 block(0, lines.empty() ? 0 : -spacing);
    for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + line.size.y + spacing};
    const Vec2 padded = block + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (fitsContent) {
        const int axis = flow == Flow::Row ? 0 : 1;
        // Adding the difference makes the laid-out size equal `padded` whatever the anchors span.
        // `place` must follow, as the area read below depends on it.
        own.placement.size[axis] += padded[axis] - own.laidOutSize[axis];
        own.place();
    }

    const Rect area = own.childArea;
    const Vec2 share = anchorArea(align).center();
    Vec2 corner = area.min + Vec2(padding.left, padding.bottom + block.y) + (area.size - padded) * share;
    for (const Line& line : lines) {
        corner.y -= line.size.y;
        // A grid's short last line stays at the left, under the columns above it.
        float x = corner.x + (flow == Flow::Grid ? 0 : (block.x - line.size.x) * share.x);
        for (RectTransform* item : line.items) {
            putAt(*item, {x, corner.y + (line.size.y - item->laidOutSize.y) * share.y}, area);
            x += item->laidOutSize.x + spacing;
        }
        corner.y -= spacing;
    }
}

std::vector<LayoutGroup::Line> LayoutGroup::breakIntoLines() const {
    const int perLine = flow == Flow::Row ? transform().childCount() : flow == Flow::Column ? 1 : columns;
    std::vector<Line> lines;
    for (int i = 0; i < transform().childCount(); ++i) {
        const auto item = transform().child(i).get<RectTransform>();
        if (!item || !item->object().activeSelf()) continue;
        // Its size must be current before it is measured, and this also arranges a group nested in
        // it.
        item->placeInParent();
        if (lines.empty() || std::ssize(lines.back().items) >= perLine) lines.push_back({{}, {-spacing, 0}});
        Line& line = lines.back();
        line.items.push_back(item.pointer());
        line.size = {line.size.x + spacing + item->laidOutSize.x, std::max(line.size.y, item->laidOutSize.y)};
    }
    return lines;
}

void LayoutGroup::putAt(RectTransform& item, Vec2 bottomLeft, Rect area) {
    // Where an item does not stretch, its position and offsets count from the group's top left.
    RectTransform::Placement& placement = item.placement;
    for (int axis = 0; axis < 2; ++axis) {
        if (placement.anchorMin[axis] == placement.anchorMax[axis]) {
            placement.anchorMin[axis] = placement.anchorMax[axis] = anchorArea(Anchor::TopLeft).min[axis];
        }
    }
    // `anchorPoint` reads this and the anchors, so both are set before the position is derived.
    item.parentArea = area;
    placement.position = bottomLeft + item.laidOutSize * placement.pivot - item.anchorPoint();
    item.place();
}

}  // namespace engine
