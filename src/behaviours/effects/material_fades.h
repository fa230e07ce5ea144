#pragma once

#include "engine/render/material.h"
#include "game/prelude.h"

namespace quellor {

/// Switches a material between the four ways of drawing a lit surface.
class StandardShaderUtils {
public:
    enum class BlendMode { Opaque, Cutout, Fade, Transparent };

    static void ChangeRenderMode(Material& material, BlendMode mode);
};

/// The own materials of the active mesh renderers at and below `root`.
List<Ref<Material>> findMeshMaterials(const Transform& root);

/// Fades every mesh at and below its object when it starts.
class FindAndFadeAllMaterials : public Component {
public:
    float targetOpacity = 0;
    /// Makes them see-through before a fade to 0, and solid again after a fade to 1.
    bool autoAssignAppropriateBlendMode = true;

protected:
    void OnStart() override;
};

}  // namespace quellor
