#pragma once

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/pipeline/shot.h"

namespace engine {

/// The depths that the sun sees around a shot's subject. Its texels keep their size and place in the world, so
/// shadows are equally soft in every level and hold still while the camera moves.
class ShadowMap {
public:
    static constexpr int SIZE = 896;

    /// False when the shot has no shadows.
    bool draw(const Shot& shot, gl::DrawStatistics& statistics);

    const gl::Texture& texture() const { return target.texture(); }
    /// From the world into the sun's clip space.
    const Mat4& matrix() const { return worldToClip; }
    /// In world units.
    float texelSize() const { return texel; }

private:
    void aim(const Shot& shot, Vec3 subject);

    gl::Target target{gl::Target::Kind::Depth};
    gl::Program program;
    Mat4 worldToClip;
    float texel = 0;
};

}  // namespace engine
