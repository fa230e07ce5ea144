/*
 * Keeps the material slots that renderers share, tells whether a camera sees them, and repaints
 * them for templates. Reading a template merely notes the colours; the painting waits for
 * `OnLoaded`, when the materials to copy are in their slots. Later changes go through `material`,
 * which swaps a shared material for a private copy.
 */
#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <set>

#include "engine/render/camera.h"

namespace engine {
namespace {

/// A copy in another colour, which all instances of the template share.
Ref<Material> painted(const Ref<Material>& source, Color color) {
    std::unique_ptr<Material> material = source ? source->copy() : std::make_unique<Material>();
    material->color = color;
    // Alpha 0.5 on an opaque material switches it to fading; a material that already blends keeps
    // its own mode.
    if (color.a < 1 && material->blend == BlendMode::Opaque) material->blend = BlendMode::Fade;
    return keepAsset(std::move(material)).as<Material>();
}

}  // namespace

COMPONENT(Renderer, Component, FIELDS(materials, castShadows, receiveShadows), ACTIONS(setMaterial));
COMPONENT(MeshRenderer, Renderer, FIELDS(mesh));
COMPONENT(Recolor, Component);

Ref<Material> Renderer::material(int index) {
    // An empty list gets one unset slot, which `claim` then fills with a new default material.
    if (materials.empty()) materials.resize(1);
    return own.claim(materials[index]);
}

List<Ref<Material>> Renderer::ownMaterials() {
    // With no materials the loop still runs once, and `material(0)` creates the first, so the
    // result is not empty.
    for (int index = 0; index < std::max(1, materials.count()); ++index) material(index);
    return materials;
}

void Renderer::setMaterial(Ref<Material> replacement) {
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(replacement);
}

Bounds Renderer::bounds() const {
    const auto [mesh, matrix] = shape({});
    return mesh && !mesh->positions.empty() ? mesh->bounds().transformed(matrix) : Bounds{transform().position(), {}};
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    // The layer test comes first, as `bounds` asks for the shape again for each camera that passes
    // it.
    return std::ranges::any_of(Camera::all(), [&](const Ref<Camera>& camera) {
        return camera->cullingMask.contains(object().layer) && camera->view().sees(bounds());
    });
}

bool Renderer::readShorthand(const Node& entry, const Reader& reader) {
    if (entry.key == "color") {
        readValue(writtenColor, entry, reader);
    } else if (entry.key == "material") {
        materials.resize(1);
        readValue(materials[0], entry, reader);
        // The order of keys matters: a colour written before the material is dropped, one written
        // after it paints the new material.
        writtenColor.reset();
    } else {
        return false;
    }
    return true;
}

void Renderer::OnLoaded() {
    if (const std::optional<Color> color = std::exchange(writtenColor, {})) {
        if (materials.empty()) materials.resize(1);
        for (Ref<Material>& slot : materials) slot = painted(slot, *color);
    }
    for (Ref<Material>& slot : materials) own.stopBorrowing(slot);
}

void MeshRenderer::OnLoaded() {
    Renderer::OnLoaded();
    // This `own` holds mesh copies and hides the base's, which holds materials; the base call
    // above deals with those.
    own.stopBorrowing(mesh);
}

bool Recolor::readShorthand(const Node& entry, const Reader&) {
    // Leaves this key to the component's own switch, so no material of that name can be repainted.
    if (entry.key == "enabled") return false;
    writtenColors.push_back(entry);
    return true;
}

void Recolor::OnLoaded() {
    for (const Node& entry : std::exchange(writtenColors, {})) repaint(entry);
}

void Recolor::repaint(const Node& entry) const {
    Color color;
    readValue(color, entry);
    std::set<std::string> names;
    object().visitTree([&](const Object& part) {
        for (const Ref<Renderer>& renderer : part.getAll<Renderer>()) {
            for (Ref<Material>& slot : renderer->materials) {
                // `insert` yields the stored name whether or not it is new, so further slots with
                // the same name are painted too. The set also gathers the names for the error
                // below.
                if (slot && *names.insert(slot->knownAs()).first == entry.key) slot = painted(slot, color);
            }
        }
    });
    if (names.contains(entry.key)) return;
    entry.fail(fmt::format("no material is named {}; expected one of: {}", entry.key, fmt::join(names, ", ")));
}

}  // namespace engine
