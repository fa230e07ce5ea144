/*
 * Registers materials and implements copying, colour lookup by name and the choice of render
 * queue.
 */
#include "engine/render/material.h"

namespace engine {

ENUM(BlendMode, Opaque, Cutout, Fade, Transparent, Additive, Mask);
DATA_ASSET(Material, DataAsset,
           FIELDS(color, color2, emission, texture, tiling, offset, detailTexture, detailTiling, detailOffset, lit,
                  gloss, rim, doubleSided, blend, depthWrite, renderQueue, name));

std::unique_ptr<Material> Material::copy() const {
    auto twin = std::make_unique<Material>();
    twin->copyPropertiesFrom(*this);
    // A copy has no path to derive a name from, so the current one is written out.
    twin->name = knownAs();
    return twin;
}

Color& Material::namedColor(std::string_view colorName) {
    if (colorName == "_Color") return color;
    if (colorName == "_Color2") return color2;
    if (colorName == "_EmissionColor") return emission;
    throwError("A material has no colour \"{}\"; it has _Color, _Color2 and _EmissionColor", colorName);
}

int Material::queue() const {
    constexpr int OPAQUE_QUEUE = 2000, CUTOUT_QUEUE = 2450, BLENDED_QUEUE = 3000;
    // Zero counts as an explicit queue; only negative values follow the blend mode. Fade,
    // Transparent, Additive and Mask then all give 3000.
    if (renderQueue >= 0) return renderQueue;
    return !isSolid() ? BLENDED_QUEUE : blend == BlendMode::Cutout ? CUTOUT_QUEUE : OPAQUE_QUEUE;
}

}  // namespace engine
