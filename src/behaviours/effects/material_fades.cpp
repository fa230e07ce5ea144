/*
 * Fades the materials of the meshes under an object and switches how they are drawn to suit. The
 * search collects the materials, a tween is started on each, and the blend mode changes before or
 * after the fade depending on the target opacity. A target between 0 and 1 fades without a change
 * of mode.
 */
#include "behaviours/effects/material_fades.h"

#include "engine/render/render_tweens.h"
#include "engine/render/renderer.h"
#include "game/util/transform_utils.h"

namespace quellor {
namespace {

constexpr float FADE_SECONDS = 0.5f;

struct RenderMode {
    StandardShaderUtils::BlendMode mode;
    BlendMode blend;
    bool depthWrite;
    int renderQueue;
};

// The two see-through modes write no depth, so that they do not hide what is drawn behind them
// later.
constexpr RenderMode RENDER_MODES[] = {
    {StandardShaderUtils::BlendMode::Opaque, BlendMode::Opaque, true, -1},
    {StandardShaderUtils::BlendMode::Cutout, BlendMode::Cutout, true, 2450},
    {StandardShaderUtils::BlendMode::Fade, BlendMode::Fade, false, 3000},
    {StandardShaderUtils::BlendMode::Transparent, BlendMode::Transparent, false, 3000},
};

}  // namespace

COMPONENT(FindAndFadeAllMaterials, Component, FIELDS(targetOpacity, autoAssignAppropriateBlendMode));

void StandardShaderUtils::ChangeRenderMode(Material& material, BlendMode mode) {
    const RenderMode* found = std::ranges::find(RENDER_MODES, mode, &RenderMode::mode);
    // Each of the four modes has a row, so this catches a value from outside the enum and leaves
    // the material as it was.
    if (found == std::end(RENDER_MODES)) return;
    material.blend = found->blend;
    material.depthWrite = found->depthWrite;
    material.renderQueue = found->renderQueue;
}

List<Ref<Material>> findMeshMaterials(const Transform& root) {
    List<Ref<Material>> materials;
    for (const Ref<MeshRenderer>& renderer : findAll<MeshRenderer>(root)) {
        // Moves the handles out of the list, so ownMaterials has to return one that is the
        // caller's to empty.
        for (Ref<Material>& material : renderer->ownMaterials()) materials.push_back(std::move(material));
    }
    return materials;
}

void FindAndFadeAllMaterials::OnStart() {
    using enum StandardShaderUtils::BlendMode;
    for (const Ref<Material>& material : findMeshMaterials(transform())) {
        const Tween fade = tween::fade(material, targetOpacity, FADE_SECONDS);
        if (!autoAssignAppropriateBlendMode) continue;
        // Changed straight away, because an opaque surface would not show its falling opacity.
        if (approximately(targetOpacity, 0)) StandardShaderUtils::ChangeRenderMode(*material, Fade);
        if (approximately(targetOpacity, 1)) {
            // Waits for the end, as turning opaque sooner would hide the rest of the fade. The
            // callback holds its own handle to the material.
            fade.onComplete(material, [material] { StandardShaderUtils::ChangeRenderMode(*material, Opaque); });
        }
    }
}

}  // namespace quellor
