#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A ball of paint.
struct Brush {
    Color color = Color::RED;  ///< Its alpha is painted too, so a clear colour wipes a fading material away.
    float radius = 0.3f;       ///< In world units.
    float hardness = 0.7f;     ///< The share of the radius that paints at full strength.
};

/// Lets the mesh of its object's `MeshRenderer` be painted. The first material gets a texture of its own, which starts
/// out looking the same. No two triangles should share texture coordinates; those of `quad`, `plane` and `disc` do not.
class PaintableSurface : public Component {
public:
    int resolution = 128;  ///< Texels a side.

    /// How far along the ray it first meets the mesh, from either side.
    std::optional<float> raycast(const Ray& ray) const;
    /// Drags the brush between two points in world space.
    void paint(Vec3 from, Vec3 to, const Brush& brush);
    /// Takes all paint off.
    void clear();

    /// How many texels lie on the mesh.
    int texelCount() const { return texels.count(); }
    /// How many of them differ from how they began by more than `threshold`, in any channel.
    int changedTexelCount(float threshold) const;

protected:
    void OnCreate() override;

private:
    struct Texel {
        int x = 0;
        int y = 0;
        Vec3 position;  ///< In the mesh's space.
        Color original;
        Color color;
    };

    void findTexels(const MeshData& mesh);
    void takeOver(Material& material);

    Ref<MeshRenderer> renderer;
    List<Texel> texels;
    Texture canvas;
};

}  // namespace engine
