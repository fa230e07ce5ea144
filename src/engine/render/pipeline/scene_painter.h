#pragma once

#include <map>

#include "engine/render/pipeline/blur_pass.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/surface_shader.h"

namespace engine {

/// Paints shots: shadows, backdrop, surfaces in the order of their render queues, blur.
class ScenePainter {
public:
    ScenePainter();

    void paint(Shot shot, Film& film);
    /// Turns the film's scene into its picture.
    void develop(Film& film) { film.develop(edges, statistics); }

    gl::DrawStatistics statistics;

private:
    void paintBackdrop(const Shot::Backdrop& colors);
    void paintItem(const Shot& shot, const DrawItem& item, bool hasShadows);
    /// Its program, in use and knowing the shot's view and light.
    gl::Program& useShader(const Shot& shot, const SurfaceFeatures& features);

    ShadowMap shadows;
    BlurPass blur;
    EdgeFilter edges;
    gl::FullScreenPass backdrop;
    std::map<SurfaceFeatures, gl::Program> shaders;
    const gl::Program* shaderInUse = nullptr;
};

}  // namespace engine
