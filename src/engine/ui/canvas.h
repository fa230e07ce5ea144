#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Draws the widgets below it over the scene, parents first, scaled so that the reference size fits the window.
/// Its own rectangle is the whole window; its children anchor to the part between the pillar-boxes.
class Canvas : public Widget {
public:
    /// Width over height.
    static constexpr float WIDEST_CONTENT = 3.f / 4;

    int sortingOrder = 0;  ///< Higher is in front; among equals, the one enabled last.
    Vec2 referenceSize{1080, 1920};

    /// Screen pixels to a canvas unit.
    float scaleFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;

    void coverScreen();
    Rect contentArea() const;
};

}  // namespace engine
