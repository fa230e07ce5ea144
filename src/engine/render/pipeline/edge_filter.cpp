#include "engine/render/pipeline/edge_filter.h"

namespace engine {
namespace {

/// Blurs each pixel along the edge that it sits on, by a span that a sharp change of brightness across it lengthens.
/// Where the longer blur would bring in a brightness that none of the pixel's neighbours has, it crossed another
/// edge, and the shorter one is kept.
constexpr std::string_view SMOOTH = R"(
uniform sampler2D picture;
uniform vec2 texel;  // One pixel, in texture coordinates.
in vec2 uv;
out vec4 result;

const vec3 LUMA = vec3(0.299, 0.587, 0.114);
const float SPAN_MAX = 8.0;  // In pixels.
const float REDUCE_SHARE = 1.0 / 8.0;
const float REDUCE_MIN = 1.0 / 128.0;

float brightness(vec2 offset) {
    return dot(texture(picture, uv + offset * texel).rgb, LUMA);
}

void main() {
    vec4 middle = texture(picture, uv);
    // Each corner lands between four pixels, and so reads their average.
    float nw = brightness(vec2(-0.5, 0.5)), ne = brightness(vec2(0.5, 0.5));
    float sw = brightness(vec2(-0.5, -0.5)), se = brightness(vec2(0.5, -0.5));
    float m = dot(middle.rgb, LUMA);
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));

    vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
    float reduce = max((nw + ne + sw + se) * 0.25 * REDUCE_SHARE, REDUCE_MIN);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -SPAN_MAX, SPAN_MAX) * texel;

    vec4 near = 0.5 * (texture(picture, uv - along / 6.0) + texture(picture, uv + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(picture, uv - along * 0.5) + texture(picture, uv + along * 0.5));
    float farBrightness = dot(far.rgb, LUMA);
    result = farBrightness < lowest || farBrightness > highest ? near : far;
})";

}  // namespace

EdgeFilter::EdgeFilter() : pass(SMOOTH) {}

void EdgeFilter::apply(const gl::Target& picture, Vec2 size, gl::DrawStatistics& statistics) {
    gl::Program& program = pass.use();
    picture.texture().bind();
    program.set("texel", 1.f / size);
    pass.draw(statistics);
}

}  // namespace engine
