#pragma once

#include <span>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/image_geometry.h"

namespace engine {

/// How polygons are put on the screen.
struct Brush {
    Mat4 toScreen;
    Color color = Color::WHITE;
    /// Above 0, the texture's colours are ignored, and its alpha makes an edge of this steepness at `edge`.
    float sharpness = 0;
    float edge = 0.5f;
    bool outsideMask = false;

    /// Screen pixels to a unit of the widget.
    float scale() const { return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))); }
    Brush movedBy(Vec2 offset) const;
};

/// Collects the widgets' polygons and draws them in as few calls as their textures and masks allow.
class WidgetPainter {
public:
    Atlas atlas;

    /// Draws what `paint` adds into the bound target.
    void paintFrame(Vec2 targetSize, gl::DrawStatistics& statistics, const std::function<void()>& paint);
    void add(std::span<const ImagePoint> polygon, const TextureRegion& region, const Brush& brush);
    void add(Rect quad, const TextureRegion& region, const Brush& brush);
    /// What `content` adds shows as far as what `shape` adds is opaque. Masks nest.
    void masked(const std::function<void()>& shape, const std::function<void()>& content);
    TextureRegion white();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
        Vec4 style;  ///< Sharpness, edge, outside the mask, premultiplied.
    };

    /// A box of screen pixels that starts empty.
    struct Extent {
        Vec2 low{INFINITY};
        Vec2 high{-INFINITY};

        void include(const Extent& other) { *this = {glm::min(low, other.low), glm::max(high, other.high)}; }
        bool meets(const Extent& other) const {
            return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
        }
    };

    void flush();

    gl::Program plainProgram;
    gl::Program maskedProgram;
    gl::Geometry geometry;
    std::deque<gl::Target> masks;
    size_t maskDepth = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const gl::Texture* texture = nullptr;
    Vec2 size;
    Extent visible;  ///< What the target and the masks leave; polygons beyond it are dropped.
    Extent painted;
    gl::DrawStatistics* counted = nullptr;
};

}  // namespace engine
