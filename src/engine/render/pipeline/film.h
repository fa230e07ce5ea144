#pragma once

#include "engine/render/gl/target.h"
#include "engine/render/pipeline/edge_filter.h"

namespace engine {

/// What shots are painted on: a scene, and the picture developed from it with smooth edges.
class Film {
public:
    /// Starts an empty scene of this size. Its edges are smoothed by multisampling, or on a software driver, where
    /// that costs several times a frame, by filtering as it is developed.
    void load(int width, int height, Color fill);
    bool isLoaded() const { return bool(scene); }
    Vec2 size() const { return {columns, rows}; }

    void bindScene() { scene.bind(columns, rows); }
    void bindPicture() { developed.bind(columns, rows); }
    /// Turns the scene into the picture, leaving the picture bound.
    void develop(EdgeFilter& edges, gl::DrawStatistics& statistics);
    /// Its colours are multiplied by their alpha.
    const gl::Target& picture() const { return developed; }

private:
    int columns = 0;
    int rows = 0;
    bool filtered = false;
    gl::Target scene{gl::Target::Kind::Multisampled};
    gl::Target developed;
};

}  // namespace engine
