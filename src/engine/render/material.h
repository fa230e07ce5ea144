#pragma once

#include "engine/render/texture.h"

namespace engine {

enum class BlendMode {
    Opaque,       ///< Alpha is ignored.
    Cutout,       ///< Opaque, with holes where alpha is below a half.
    Fade,         ///< Vanishes as alpha falls.
    Transparent,  ///< Like glass: alpha only says how much of the background it hides.
    Additive,     ///< Glows.
    Mask,         ///< Invisible, but hides what is behind it and later in the queue.
};

/// Everything that a material says about a surface.
struct MaterialProperties {
    Color color = Color::WHITE;     ///< Multiplies the texture and the vertex colours. Named "_Color".
    Color color2 = Color::WHITE;    ///< Kept, but not drawn with. Named "_Color2".
    Color emission = Color::BLACK;  ///< Added after lighting. Named "_EmissionColor".
    Ref<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset;
    Ref<Texture> detailTexture;  ///< A second layer; mid grey changes nothing.
    Vec2 detailTiling{1, 1};
    Vec2 detailOffset;
    bool lit = true;
    float gloss = 0.3f;  ///< Strength of the sun's highlight, 0..1.
    float rim = 0.35f;   ///< Strength of the sky's glow along the outline, 0..1.
    bool doubleSided = false;
    BlendMode blend = BlendMode::Opaque;
    std::optional<bool> depthWrite;  ///< Unset follows the blend mode.
    int renderQueue = -1;            ///< Lower is drawn first. -1 follows the blend mode: 2000, 2450 or 3000.
};

/// How a surface looks. Write one in a file with `asset: Material`, or in place:
///
///     material: {color: "#7fd4ff80", blend: Fade, texture: textures/waves, tiling: [4, 4]}
class Material : public DataAsset, public MaterialProperties {
public:
    /// Later queues are drawn from the back to the front.
    static constexpr int LAST_SOLID_QUEUE = 2500;

    std::string name;  ///< What `Recolor` knows it by; empty means the last part of its path.
    bool belongsToRenderer = false;

    /// With the same name and properties, and no path.
    std::unique_ptr<Material> copy() const;
    void copyPropertiesFrom(const MaterialProperties& source) { MaterialProperties::operator=(source); }
    std::string knownAs() const { return name.empty() ? assetName() : name; }

    /// Throws on a name that no colour has.
    Color& namedColor(std::string_view colorName);

    bool isSolid() const { return blend == BlendMode::Opaque || blend == BlendMode::Cutout; }
    bool writesDepth() const { return depthWrite.value_or(isSolid() || blend == BlendMode::Mask); }
    /// The render queue that it is drawn in.
    int queue() const;
};

}  // namespace engine
