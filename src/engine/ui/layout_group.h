#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Lines its active children up, in order, each at its own size.
///
///     - LayoutGroup: {flow: Column, spacing: 20, padding: {top: 30, bottom: 30}, align: Top, fitsContent: true}
class LayoutGroup : public Widget {
public:
    enum class Flow { Row, Column, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Flow flow = Flow::Row;
    float spacing = 0;
    Padding padding;
    Anchor align = Anchor::Center;
    int columns = 2;           ///< Of a grid.
    bool fitsContent = false;  ///< A row takes the width of its children, a column or a grid their height.

private:
    friend class RectTransform;

    struct Line {
        std::vector<RectTransform*> items;
        Vec2 size;
    };

    void arrange(RectTransform& own) const;
    std::vector<Line> breakIntoLines() const;
    static void putAt(RectTransform& item, Vec2 bottomLeft, Rect area);
};

}  // namespace engine
