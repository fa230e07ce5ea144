#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/gl/geometry.h"

namespace engine {

/// The bones that carry one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<uint16_t, 4> bones{};
    Vec4 weights;
};

/// A named change of shape, as offsets at full weight.
struct BlendShape {
    struct Offset {
        uint32_t vertex = 0;
        Vec3 position;
        Vec3 normal;
    };
    std::string name;
    std::vector<Offset> offsets;  ///< Only of the vertices that move.
};

/// Triangles, clockwise when seen from the front. Call `changed` after editing a mesh that may have been used.
class MeshData {
public:
    std::vector<Vec3> positions;
    // Each of these four is empty or as long as `positions`.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;  ///< (0, 0) is a texture's bottom left.
    std::vector<Color> colors;
    std::vector<BoneWeights> boneWeights;
    /// Three vertex indices a triangle; a list for each material.
    std::vector<std::vector<uint32_t>> subMeshes;
    /// For each bone, from the mesh's space into the bone's.
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;

    void changed();
    /// Changes with every edit, and is never the same for two meshes.
    uint64_t revision() const { return derived.revision; }
    /// Smooth across shared vertices.
    void recalculateNormals();
    /// Throws when an index is out of range or a list has the wrong length.
    void validate() const;

    Bounds bounds() const;
    /// -1 for an unknown name.
    int blendShapeIndex(std::string_view shapeName) const;

    /// Brings the graphics card's copy up to date; throws as `validate` does.
    void upload() const;
    /// Draws one sub-mesh of the uploaded mesh with the program in use.
    void draw(size_t subMesh, gl::DrawStatistics& statistics) const;

private:
    /// What is worked out from the lists. A copy starts afresh.
    struct Derived {
        Derived() { reset(); }
        Derived(const Derived&) : Derived() {}
        Derived& operator=(const Derived&);
        void reset();

        uint64_t revision = 0;
        std::optional<Bounds> bounds;
        bool uploaded = false;
        gl::Geometry geometry;
    };

    mutable Derived derived;
};

}  // namespace engine
