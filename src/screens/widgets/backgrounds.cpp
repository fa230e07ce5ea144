/*
 * Colours a mesh by its vertices, and registers the cutout image.
 */
#include "screens/widgets/backgrounds.h"

#include "engine/render/renderer.h"

namespace quellor {

COMPONENT(CutoutMaskImage, Image);
COMPONENT(GradientBackground, Component, FIELDS(topColor, bottomColor));

void GradientBackground::OnStart() {
    Mesh& mesh = *get<MeshRenderer>()->ownMesh();
    if (mesh.positions.size() < 4) return;
    // Vertices 0 and 2 are the top ones; those past the fourth become transparent.
    mesh.colors = {topColor, bottomColor, topColor, bottomColor};
    mesh.colors.resize(mesh.positions.size(), Color{0, 0, 0, 0});
    mesh.changed();
}

}  // namespace quellor
