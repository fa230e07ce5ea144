/*
 * Answers each request for a shape by clearing one triangle buffer and letting the derived class
 * refill it through a `Builder`. The shape points into that buffer, so its contents last only
 * until the next request, whichever view makes it. Template shorthands for texture and blend are
 * applied to a copy of the first material.
 */
#include "engine/render/effects/effect_renderer.h"

#include "engine/assets/importer.h"

namespace engine {
namespace {

constexpr char DEFAULT_MATERIAL[] = "materials/effect";

ENGINE_AT_STARTUP = addBuiltInAsset(DEFAULT_MATERIAL, [] {
    auto material = std::make_unique<Material>();
    material->copyPropertiesFrom({.lit = false, .doubleSided = true, .blend = BlendMode::Fade});
    return material;
});

}  // namespace

COMPONENT(EffectRenderer, Renderer);

EffectRenderer::EffectRenderer() {
    materials = {require<Material>(DEFAULT_MATERIAL)};
    castShadows = false;
}

Renderer::Shape EffectRenderer::shape(const View& view) const {
    Builder builder(triangles);
    build(view, builder);
    return {triangles.positions.empty() ? nullptr : &triangles, Mat4()};
}

bool EffectRenderer::readShorthand(const Node& entry, const Reader& reader) {
    if (entry.key != "texture" && entry.key != "blend") return Renderer::readShorthand(entry, reader);
    // Changing a copy leaves the material that was in the slot as it was for anything else that
    // uses it.
    const Ref<Material> variant = keepAsset(materials.front()->copy()).as<Material>();
    entry.key == "texture" ? readValue(variant->texture, entry) : readValue(variant->blend, entry);
    setMaterial(variant);
    return true;
}

Vec3 EffectRenderer::across(Vec3 direction, Vec3 position, const View& view) {
    // The cross product is at right angles to both the line of sight and `direction`. It vanishes
    // when the view looks straight along `direction`, and the camera's up then stands in.
    const Vec3 side = normalized(glm::cross(position - view.position, direction));
    return side == Vec3() ? view.rotation * UP : side;
}

EffectRenderer::Builder::Builder(MeshData& mesh) : mesh(mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.subMeshes.resize(1);
    mesh.subMeshes[0].clear();
    mesh.changed();
}

uint32_t EffectRenderer::Builder::addVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
    return uint32_t(mesh.positions.size() - 1);
}

// For vertices 0 to 3 this gives the triangles 0, 1, 2 and 2, 1, 3, which share an edge and wind
// the same way. At least four vertices must have been added, or the unsigned subtraction wraps
// round.
void EffectRenderer::Builder::joinLastFour() {
    const auto first = uint32_t(mesh.positions.size() - 4);
    addTriangle(first, first + 1, first + 2);
    addTriangle(first + 2, first + 1, first + 3);
}

void EffectRenderer::Builder::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
}

}  // namespace engine
