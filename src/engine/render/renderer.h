#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

/// A renderer's private copies of shared assets. They go when it goes.
template <class Asset>
class OwnCopies {
public:
    /// Points `slot` at a private copy of its asset, unless it already does.
    const Ref<Asset>& claim(Ref<Asset>& slot) {
        if (std::ranges::find(copies, slot.pointer(), &std::unique_ptr<Asset>::get) != copies.end()) return slot;
        copies.push_back(slot ? slot->copy() : std::make_unique<Asset>());
        copies.back()->belongsToRenderer = true;
        return slot = *copies.back();
    }

    /// For a copied renderer, which must not depend on its source staying alive.
    void stopBorrowing(Ref<Asset>& slot) {
        if (slot && slot->belongsToRenderer) claim(slot);
    }

private:
    std::vector<std::unique_ptr<Asset>> copies;
};

/// The base of all that cameras draw. A template may write `material: <one>` for `materials`, and `color: "#ffd9a0"`
/// to paint them; a colour with alpha makes them fade.
class Renderer : public Component {
public:
    /// Triangles, and the matrix that takes them into the world. The mesh may be null.
    struct Shape {
        const MeshData* mesh = nullptr;
        Mat4 matrix;
    };

    /// One for each sub-mesh, the last serving any further ones; plain white without any. They may be shared with other
    /// renderers: assign them here, but change them through `material`.
    List<Ref<Material>> materials;
    bool castShadows = true;  ///< Only its opaque materials do.
    bool receiveShadows = true;

    /// This renderer's own copy of a material, made on first use.
    Ref<Material> material(int index = 0);
    List<Ref<Material>> ownMaterials();
    /// Replaces the first material.
    void setMaterial(Ref<Material> replacement);

    /// In world space; a point at its position when it has nothing to draw.
    virtual Bounds bounds() const;
    /// Whether it is switched on and within the view of any camera.
    bool isVisible() const;
    /// What to draw now. A renderer that builds its triangles keeps them in a mutable `MeshData`, and may refill that
    /// for each view.
    virtual Shape shape(const View& view) const = 0;

    bool readShorthand(const Node& entry, const Reader& reader) override;

protected:
    void OnLoaded() override;

private:
    OwnCopies<Material> own;
    std::optional<Color> writtenColor;
};

/// Draws a mesh.
///
///     - MeshRenderer: {mesh: primitives/rounded_cube, color: "#ff8fb1"}
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;

    /// This renderer's own copy of the mesh, made on first use, or a new empty one. Call its `changed` after editing.
    Ref<Mesh> ownMesh() { return own.claim(mesh); }
    Shape shape(const View&) const override { return {mesh.pointer(), transform().matrix()}; }

protected:
    void OnLoaded() override;

private:
    OwnCopies<Mesh> own;
};

/// Draws a mesh that follows bones and blend shapes. A template sets weights by name:
///
///     - SkinnedMeshRenderer: {blendShapes: {Smile_Pos: 100, Eyes_Neg: 30}}
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    List<Ref<Transform>> bones;     ///< In the order of the mesh's bind poses.
    List<float> blendShapeWeights;  ///< In the order of the mesh's shapes; those beyond its end are 0.

    /// 100 is the full shape; weights are not clamped. Both throw on an index that the mesh does not have.
    float blendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    int blendShapeCount() const { return mesh ? int(mesh->blendShapes.size()) : 0; }

    Shape shape(const View&) const override;
    bool readShorthand(const Node& entry, const Reader& reader) override;

protected:
    void OnLoaded() override;

private:
    /// All that the posed mesh depends on.
    struct Pose {
        uint64_t meshRevision = 0;
        std::vector<float> weights;
        std::vector<Mat4> boneMatrices;

        bool operator==(const Pose&) const = default;
    };

    Pose currentPose() const;
    void deform(Pose pose) const;
    void checkShapeIndex(int index) const;

    std::vector<Node> writtenWeights;
    mutable Pose lastPose;
    mutable MeshData posed;
};

/// Repaints materials by name in every renderer at or below its object, as its template loads.
///
///     - Recolor: {Top: "#ff6f91", Hair: "#5b3a29"}
class Recolor : public Component {
public:
    bool readShorthand(const Node& entry, const Reader&) override;

protected:
    void OnLoaded() override;

private:
    void repaint(const Node& entry) const;

    std::vector<Node> writtenColors;
};

}  // namespace engine
