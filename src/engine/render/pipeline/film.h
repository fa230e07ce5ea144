#pragma once

#include "engine/render/gl/target.h"

namespace engine {

/// What shots are painted on: a multisampled scene, and the picture developed from it.
class Film {
public:
    /// Starts an empty scene of this size.
    void load(int width, int height, Color fill);
    bool isLoaded() const { return bool(scene); }
    Vec2 size() const { return {columns, rows}; }

    void bindScene() { scene.bind(columns, rows); }
    void bindPicture() { developed.bind(columns, rows); }
    /// Turns the scene into the picture.
    void develop() { scene.copyTo(developed); }
    /// Its colours are multiplied by their alpha.
    const gl::Target& picture() const { return developed; }

private:
    int columns = 0;
    int rows = 0;
    gl::Target scene{gl::Target::Kind::Multisampled};
    gl::Target developed;
};

}  // namespace engine
