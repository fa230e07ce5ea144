/*
 * Clears a scene for shots to paint on, then makes the picture from it. The mode that load picks
 * decides whether develop resolves samples or filters edges.
 */
#include "engine/render/pipeline/film.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/context.h"

namespace engine {

void Film::load(int width, int height, Color fill) {
    columns = width;
    rows = height;
    if (const bool software = gl::Context::drawsInSoftware(); software != filtered || !scene) {
        filtered = software;
        scene = gl::Target(filtered ? gl::Target::Kind::Sharp : gl::Target::Kind::Multisampled);
    }
    bindScene();
    gl::resetState();
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Film::develop(EdgeFilter& edges, gl::DrawStatistics& statistics) {
    if (!filtered) {
        scene.copyTo(developed);
        return;
    }
    // The edge filter draws to whatever target is bound.
    bindPicture();
    gl::resetState();
    edges.apply(scene, size(), statistics);
}

}  // namespace engine
