#include "engine/render/pipeline/film.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/state.h"

namespace engine {

void Film::load(int width, int height, Color fill) {
    columns = width;
    rows = height;
    bindScene();
    gl::resetState();
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
