#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Turns every test, culling and blending off, and every write mask on.
void resetState();
/// Front faces are clockwise, unless the model's matrix mirrors them.
void setFrontFace(const Mat4& model);

/// A software driver starts to draw only when it is handed what it has been told, so that one thread would list
/// every triangle of a long pass while the threads that draw wait. Handing the list over in parts lets them draw the
/// first while the rest is listed. A graphics card needs none of this, and gets none.
class Handover {
public:
    explicit Handover(const DrawStatistics& statistics);
    /// Call after each draw.
    void afterDraw();

private:
    static constexpr int TRIANGLES_PER_PART = 12000;

    const DrawStatistics& statistics;
    bool inParts;
    int handedOver;
};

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
