#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gl/handle.h"

namespace engine::gl {

/// What a frame cost.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Indexed triangles on the graphics card. A vertex is a struct of floats.
class Geometry {
public:
    /// Replaces the vertices. `layout` is the number of floats in each attribute, from location 0 on:
    /// `setVertices(vertices, {2, 2, 4})` for a position, texture coordinates and a colour.
    template <class Vertex>
    void setVertices(const std::vector<Vertex>& vertices, std::initializer_list<int> layout) {
        upload(vertices.data(), vertices.size(), sizeof(Vertex), layout);
    }
    void setIndices(std::span<const uint32_t> indices);

    explicit operator bool() const { return bool(vertexArray); }
    /// Draws a range of the indices with the program in use, and counts it.
    void draw(size_t firstIndex, size_t indexCount, DrawStatistics& statistics) const;

private:
    void bindCreating();
    void upload(const void* vertices, size_t count, size_t stride, std::initializer_list<int> layout);

    Handle vertexArray;
    Handle vertexBuffer;
    Handle indexBuffer;
};

}  // namespace engine::gl
