#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Material;
class MeshData;

/// One sub-mesh to draw.
struct DrawItem {
    const MeshData* mesh = nullptr;
    size_t subMesh = 0;
    const Material* material = nullptr;
    Mat4 matrix;
    Bounds bounds;
    bool inView = true;  ///< Otherwise it is here for its shadow.
    bool castsShadow = true;
    bool receivesShadow = true;
};

/// The light on a scene. The defaults are a warm sun from the upper left of a camera that looks along +z.
struct Lighting {
    /// A light besides the sun, laid out as the shader reads it.
    struct Lamp {
        Vec3 position;
        float inverseRangeSquared = 0;
        Vec3 direction;
        float coneCosine = 0;
        Color color;
    };
    static constexpr size_t MAX_LAMPS = 4;

    Vec3 sunDirection = normalized(Vec3(0.42f, -0.7f, 0.58f));
    Color sun{1, 0.92f, 0.76f};
    float shadowStrength = 1;
    Color sky{0.73f, 0.73f, 0.81f};
    Color ground{0.84f, 0.74f, 0.72f};
    std::vector<Lamp> lamps;
};

/// Everything that one camera draws.
struct Shot {
    struct Backdrop {
        Color top;
        Color bottom;
    };

    View view;
    std::optional<Backdrop> backdrop;  ///< Without one, earlier shots show through.
    Lighting lighting;
    std::vector<DrawItem> items;
    float blur = 0;  ///< 0..1.
    Color blurTint = Color::WHITE;
};

/// What the camera sees of the scene as it is now. It is valid until the scene changes, and needs a context.
Shot composeShot(const Camera& camera, float aspect);

}  // namespace engine
