#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Turns every test, culling and blending off, and every write mask on.
void resetState();
/// Front faces are clockwise, unless the model's matrix mirrors them.
void setFrontFace(const Mat4& model);

/// Runs a fragment shader, which gets `in vec2 uv`, over the whole target.
class FullScreenPass {
public:
    explicit FullScreenPass(std::string_view fragment) : fragment(fragment) {}

    /// Its program, now in use.
    Program& use();
    void draw(DrawStatistics& statistics) const { triangle.draw(0, 3, statistics); }

private:
    std::string_view fragment;
    Program program;
    Geometry triangle;
};

}  // namespace engine::gl
