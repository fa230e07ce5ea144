#pragma once

#include "engine/engine.h"

namespace engine {

// clang-format off
/// A point of a rectangle, or a part of it to stretch over.
enum class Anchor {
    Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
    Fill, FillX, FillY, FillTop, FillBottom, FillLeft, FillRight,
    Window  ///< As large as the whole window, pillar-box included, and centred on the parent.
};
// clang-format on

/// As shares of a rectangle from its bottom left; a point has no size.
Rect anchorArea(Anchor anchor);

/// A widget's rectangle within its parent's, in canvas units with y up.
///
///     - RectTransform: {anchor: TopRight, position: [-110, -120], size: [140, 150]}
///     - RectTransform: {anchor: FillBottom, pivot: [0.5, 0], size: [-80, 300]}    # 40 in from either side
///
/// It keeps the object's transform, which stands on the pivot, in step: moving either moves the other. A world
/// position below a canvas is in screen pixels.
class RectTransform : public Component {
public:
    /// In a template, each of these is a key of the component itself.
    struct Placement {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position;
        Vec2 size;
        bool coversWindow = false;
        std::optional<Vec2> placedAt;  ///< The local position last given to the transform.
    };
    /// Code goes through the functions below.
    Placement placement;

    /// From the anchor to the pivot.
    Vec2 anchoredPosition() { return settled().position; }
    void setAnchoredPosition(Vec2 position);
    void setAnchoredX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
    void setAnchoredY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }

    /// What it is larger than the span between its anchors: its size, unless it stretches.
    Vec2 sizeDelta() { return settled().size; }
    void setSizeDelta(Vec2 size);
    Vec2 size() { return rect().size; }
    void setSize(Vec2 size) { setSizeDelta(sizeDelta() + (size - this->size())); }
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }

    /// The bottom left and top right corners, each from its anchor. Setting one leaves the other.
    Vec2 offsetMin() { return anchoredPosition() - sizeDelta() * pivot(); }
    Vec2 offsetMax() { return offsetMin() + sizeDelta(); }
    void setOffsetMax(Vec2 offset);

    Vec2 pivot() const { return placement.pivot; }
    /// In its own space.
    Rect rect();
    Vec2 screenCenter() { return transform().transformPoint(Vec3(rect().center(), 0)); }
    /// A screen pixel in its own space.
    Vec2 fromScreen(Vec2 point) const { return transform().inverseTransformPoint(Vec3(point, 0)); }
    Ref<RectTransform> parent() const;
    /// That of the nearest canvas on or above it, active or not; unset without one.
    Ref<RectTransform> canvasRect() const;

    /// Brings the transforms of all below it up to date now. Rectangles are up to date whenever they are read.
    void layOut();
    /// The rectangle as the last layout left it.
    Rect laidOutRect() const { return {-laidOutSize * placement.pivot, laidOutSize}; }

    bool readShorthand(const Node& entry, const Reader& reader) override;

protected:
    void OnLoaded() override;
    void OnParentChanged() override { layOut(); }

private:
    friend class LayoutGroup;

    const Placement& settled();
    void takeUpTransformMove();
    void place();
    void placeInParent();
    void layOutChildren();
    Vec2 anchorPoint() const;

    Vec2 laidOutSize;
    Vec2 windowSize;  ///< In canvas units.
    Rect parentArea;  ///< What the anchors are shares of.
    Rect childArea;
};

/// A component that lives in a rectangle. Written in a template without a `RectTransform`, it fills its parent.
class Widget : public Component {
public:
    RectTransform& rectTransform() const;

protected:
    void OnLoaded() override;
    void OnCreate() override { rectTransform(); }

private:
    mutable Ref<RectTransform> ownRect;
};

}  // namespace engine
