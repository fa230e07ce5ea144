#include "engine/render/pipeline/shadow_map.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/state.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

constexpr float TEXEL_SIZE = 0.05f;
/// Texels double in size whenever the subject's distance doubles beyond this.
constexpr float NEAR_DISTANCE = 48;
constexpr float GROUND_MIN_WIDTH = 10;
constexpr float GROUND_MAX_THICKNESS = 0.15f;  ///< As a share of its width.

constexpr std::string_view VERTEX = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
void main() { gl_Position = toClip * vec4(position, 1.0); })";

/// A wide slab would fill the map only to shade what is hidden under it.
bool isGround(const Bounds& bounds) {
    const float width = std::min(bounds.size.x, bounds.size.z);
    return width >= GROUND_MIN_WIDTH && bounds.size.y <= width * GROUND_MAX_THICKNESS;
}

bool casts(const DrawItem& item) {
    return item.castsShadow && !isGround(item.bounds);
}

/// The middle of the casters, favouring those that are near and in the picture.
std::optional<Vec3> findSubject(const Shot& shot) {
    constexpr float OUT_OF_VIEW_WEIGHT = 0.001f;
    Vec4 sum;
    for (const DrawItem& item : shot.items) {
        if (!casts(item)) continue;
        const float distance = 1 + glm::distance(item.bounds.center, shot.view.position);
        sum += Vec4(item.bounds.center, 1) * (item.inView ? 1 : OUT_OF_VIEW_WEIGHT) / (distance * distance * distance);
    }
    return sum.w > 0 ? std::optional(Vec3(sum) / sum.w) : std::nullopt;
}

}  // namespace

void ShadowMap::aim(const Shot& shot, Vec3 subject) {
    const float distance = glm::distance(subject, shot.view.position);
    texel = TEXEL_SIZE * std::exp2(std::ceil(std::log2(std::max(1.f, distance / NEAR_DISTANCE))));
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(lookRotation(shot.lighting.sunDirection)));
    const Vec3 center = glm::round(transformPoint(toSun, subject) / texel) * texel;
    const Vec3 reach = Vec3(0.5f, 0.5f, 2) * (texel * SIZE);
    worldToClip = glm::translate(glm::scale(Mat4(), 1.f / reach), -center) * toSun;
}

bool ShadowMap::draw(const Shot& shot, gl::DrawStatistics& statistics) {
    const std::optional<Vec3> subject = findSubject(shot);
    if (!subject || shot.lighting.shadowStrength <= 0) return false;
    aim(shot, *subject);

    if (!program) program = gl::Program(VERTEX, "void main() {}");
    program.use();
    target.bind(SIZE, SIZE);
    gl::resetState();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays empty, and with it everything beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, SIZE - 2, SIZE - 2);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    gl::Handover handover(statistics);
    for (const DrawItem& item : shot.items) {
        if (!casts(item)) continue;
        gl::setFrontFace(item.matrix);
        program.set("toClip", worldToClip * item.matrix);
        item.mesh->draw(item.subMesh, statistics);
        handover.afterDraw();
    }
    return true;
}

}  // namespace engine
