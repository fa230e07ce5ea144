/*
 * Batches textured polygons and draws them with OpenGL ES. add() gathers vertices and indices, and
 * flush() draws them when the texture changes, when a mask starts or ends, and at the end of the
 * frame. masked() paints its shape into a target of its own, whose alpha the shader reads for each
 * pixel of the content. paintFrame() must come first, since it sets the size, the visible area and
 * the counter.
 */
#include "engine/ui/draw/widget_painter.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexStyle;
uniform vec2 targetSize;
out vec2 uv;
flat out vec4 color;
flat out vec4 style;

void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = vertexUv;
    color = clamp(vertexColor, 0.0, 1.0);
    color.rgb *= color.a;
    style = vertexStyle;
})";

// A style.w of 1 leaves a premultiplied texel as it is, and 0 multiplies it by its alpha. At
// sharpness 4 and edge 0.5, an alpha of 0.6 gives a shape of 0.9. The mask's alpha counts as it is
// when style.z is 0, and as 1 minus it when style.z is 1.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 uv;
flat in vec4 color;
flat in vec4 style;
out vec4 result;

void main() {
    vec4 texel = texture(picture, uv);
    texel.rgb *= max(texel.a, style.w);
    float shape = clamp((texel.a - style.y) * style.x + 0.5, 0.0, 1.0);
    result = color * (style.x > 0.0 ? vec4(shape) : texel);
#ifdef MASKED
    result *= abs(style.z - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a);
#endif
})";

}  // namespace

Brush Brush::movedBy(Vec2 offset) const {
    Brush moved = *this;
    moved.toScreen[3] = toScreen * Vec4(offset, 0, 1);
    return moved;
}

void WidgetPainter::paintFrame(Vec2 targetSize, gl::DrawStatistics& statistics, const std::function<void()>& paint) {
    size = targetSize;
    visible = {Vec2(0), size};
    counted = &statistics;
    atlas.trim();
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha, hence GL_ONE.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    paint();
    flush();
}

void WidgetPainter::add(std::span<const ImagePoint> polygon, const TextureRegion& region, const Brush& brush) {
    // Must precede the assignment, since flush() draws with the old texture.
    if (region.texture != texture) flush();
    texture = region.texture;

    auto first = static_cast<uint32_t>(vertices.size());
    Vec4 style(brush.sharpness, brush.edge, brush.outsideMask, region.isPremultiplied);
    Extent extent;
    for (const ImagePoint& point : polygon) {
        Vec2 position(brush.toScreen * Vec4(point.position, 0, 1));
        vertices.push_back({position, region.uv.min + region.uv.size * point.uv, brush.color, style});
        extent.include({position, position});
    }
    // Brushes for outside the mask show beyond the shape's box, so they are not dropped.
    if (!brush.outsideMask && !extent.meets(visible)) return vertices.resize(first);
    painted.include(extent);
    // A fan: four corners give 0, 1, 2 and 0, 2, 3.
    for (uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void WidgetPainter::add(Rect quad, const TextureRegion& region, const Brush& brush) {
    auto corner = [&](float x, float y) { return ImagePoint{quad.min + quad.size * Vec2(x, y), {x, y}}; };
    const ImagePoint corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    add(corners, region, brush);
}

void WidgetPainter::masked(const std::function<void()>& shape, const std::function<void()>& content) {
    // Earlier polygons belong to the target and mask in force until now.
    flush();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (masks.size() == maskDepth) masks.emplace_back();
    masks[maskDepth].bind(int(size.x), int(size.y));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    painted = {};
    shape();
    // Still at the outer depth, so an outer mask clips this shape and nested masks multiply.
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, target);

    const Extent outer = std::exchange(visible, painted);
    ++maskDepth;
    content();
    // Before the depth drops, or the last polygons would miss this mask.
    flush();
    --maskDepth;
    visible = outer;
}

TextureRegion WidgetPainter::white() {
    return atlas.region(this, 0, [] { return Bitmap(1, 1, Color::WHITE); });
}

void WidgetPainter::flush() {
    if (indices.empty()) return;
    gl::Program& program = maskDepth > 0 ? maskedProgram : plainProgram;
    if (!program) program = {VERTEX_SHADER, FRAGMENT_SHADER, maskDepth > 0 ? "#define MASKED\n" : ""};
    program.use();
    program.set("targetSize", size);
    program.set("mask", 1);
    if (maskDepth > 0) masks[maskDepth - 1].texture().bind(1);
    texture->bind();

    geometry.setVertices(vertices, {2, 2, 4, 4});
    geometry.setIndices(indices);
    geometry.draw(0, indices.size(), *counted);
    vertices.clear();
    indices.clear();
}

}  // namespace engine
