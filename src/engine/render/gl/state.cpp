/*
 * Shared state helpers for drawing passes: a known baseline, the winding for mirrored models,
 * timely flushes and a pass over the whole target. FullScreenPass::use must come before its draw,
 * since it builds the program and triangle.
 */
#include "engine/render/gl/state.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr std::string_view FULL_SCREEN_VERTEX = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
})";

}  // namespace

// The write masks count for clearing as well: glClear leaves masked channels untouched.
void resetState() {
    for (GLenum feature :
         {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL}) {
        glDisable(feature);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
}

void setFrontFace(const Mat4& model) {
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

Handover::Handover(const DrawStatistics& statistics)
    : statistics(statistics), inParts(Context::drawsInSoftware()), handedOver(statistics.triangles) {}

void Handover::afterDraw() {
    // Counts from the last flush: one at 5000 triangles makes the next due at 17000.
    if (!inParts || statistics.triangles - handedOver < TRIANGLES_PER_PART) return;
    glFlush();
    handedOver = statistics.triangles;
}

Program& FullScreenPass::use() {
    if (!program) {
        program = Program(FULL_SCREEN_VERTEX, fragment);
        // These corners land at (-1, -1), (-1, 3) and (3, -1), so one triangle covers the target
        // and uv runs from 0 to 1 across it.
        triangle.setVertices(std::vector<Vec2>{{0, 0}, {0, 2}, {2, 0}}, {2});
        triangle.setIndices(std::vector<uint32_t>{0, 1, 2});
    }
    program.use();
    return program;
}

}  // namespace engine::gl
