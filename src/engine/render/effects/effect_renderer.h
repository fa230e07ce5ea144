#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// The base of renderers that build their triangles anew for each view, in world space. Until given a material they
/// are unlit and fade with their alpha; a template may add `texture: <path>` to that one, and `blend: Additive`.
class EffectRenderer : public Renderer {
public:
    EffectRenderer();

    Shape shape(const View& view) const final;
    bool readShorthand(const Node& entry, const Reader& reader) override;

protected:
    /// Collects triangles for one view.
    class Builder {
    public:
        explicit Builder(MeshData& mesh);

        /// Answers its index.
        uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);
        /// Between the last four vertices: a bottom and a top on the left, then on the right.
        void joinLastFour();
        void addTriangle(uint32_t a, uint32_t b, uint32_t c);

    private:
        MeshData& mesh;
    };

    virtual void build(const View& view, Builder& builder) const = 0;
    /// At right angles to `direction`, and as wide as it can look from `view`.
    static Vec3 across(Vec3 direction, Vec3 position, const View& view);

private:
    mutable MeshData triangles;
};

}  // namespace engine
