#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Picks a number by a press or a drag along its width.
class Slider : public Widget, public PointerHandler, public DragHandler {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;            ///< Optional; filled up to the value.
    Ref<RectTransform> handle;  ///< Optional; a child that is anchored at the left.

    /// Keeps it within the range.
    void setValue(float wanted) { value = clamp(wanted, minValue, maxValue); }

protected:
    void OnEnable() override { showValue(); }
    void OnLateUpdate() override { showValue(); }
    void OnPointerDown(Vec2 point) override;
    void OnDrag(Vec2, Vec2 to) override { OnPointerDown(to); }

private:
    void showValue();
};

}  // namespace engine
