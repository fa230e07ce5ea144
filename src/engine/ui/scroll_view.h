#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// Moves a larger child about by drag and wheel, and lets it coast. It wants a `Mask`, and a graphic to be grabbed by.
class ScrollView : public Widget, public DragHandler {
public:
    Ref<RectTransform> content;  ///< A direct child.
    bool horizontal = false;     ///< Scrolls sideways instead of up and down.

    /// 1 shows the top of the content (or its right end), 0 the bottom (or its left end).
    float normalizedPosition() const;
    /// A value beyond 0..1 overshoots, and springs back once it is left alone.
    void setNormalizedPosition(float position);

protected:
    void OnLateUpdate() override;
    void OnDisable() override { isHeld = false; }
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override { isHeld = false; }
    void OnWheel(Vec2 notches) override;

private:
    /// How far the view stands from the content's bottom or left end, and the range that keeps it covered.
    struct Travel {
        float offset, low, high;

        float overshoot() const { return offset - clamp(offset, low, high); }
    };

    int axis() const { return horizontal ? 0 : 1; }
    Travel travel() const;
    void scrollBy(float distance);

    float velocity = 0;
    bool isHeld = false;
    int placedInFrame = -1;
};

}  // namespace engine
