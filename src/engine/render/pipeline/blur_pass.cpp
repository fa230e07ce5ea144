/*
 * Softens a film's developed picture and lays it back over the scene. Four spreading draws
 * alternate between two small targets, each reading what the one before wrote, and an overlay draw
 * blends the last one in.
 */
#include "engine/render/pipeline/blur_pass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int WORKING_HEIGHT = 240;
/// In pixels of the working picture, at full blur.
constexpr float SPREADS[] = {0.75f, 1.5f, 2.5f, 3.5f};
/// The small picture is itself a blur, so below this amount it only fades in.
constexpr float FADE_IN_AMOUNT = 0.2f;

constexpr std::string_view SPREAD = R"(
uniform sampler2D picture;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
void main() {
    vec2 across = vec2(reach.x, -reach.y);
    result = 0.25 * (texture(picture, uv + reach) + texture(picture, uv - reach) +
                     texture(picture, uv + across) + texture(picture, uv - across));
})";

constexpr std::string_view OVERLAY = R"(
uniform sampler2D picture;
uniform vec4 tint;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

}  // namespace

BlurPass::BlurPass() : spread(SPREAD), overlay(OVERLAY) {}

void BlurPass::apply(Film& film, EdgeFilter& edges, float amount, Color tint, gl::DrawStatistics& statistics) {
    gl::resetState();
    film.develop(edges, statistics);
    // The width follows the film's shape: 1920 by 1080 gives 427 by 240.
    const int width = std::max(1, roundToInt(WORKING_HEIGHT * film.size().x / film.size().y));
    const gl::Target* source = &film.picture();
    for (float reach : SPREADS) {
        // A target must not be read while it is drawn to, so the picture goes to small[0], that to
        // small[1], and back again.
        gl::Target& target = small[source == &small[0]];
        target.bind(width, WORKING_HEIGHT);
        source->texture().bind();
        spread.use().set("reach", reach * amount / Vec2(width, WORKING_HEIGHT));
        spread.draw(statistics);
        source = &target;
    }
    film.bindScene();
    source->texture().bind();
    glEnable(GL_BLEND);
    // An amount of 0.1 mixes blur and sharp scene half and half; from 0.2 up the blur replaces the
    // scene.
    glBlendColor(0, 0, 0, clamp01(amount / FADE_IN_AMOUNT));
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    overlay.use().set("tint", tint.withAlpha(1));
    overlay.draw(statistics);
}

}  // namespace engine
