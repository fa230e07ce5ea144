/*
 * Keeps indexed triangles in one vertex array object with a vertex buffer and an index buffer.
 * Both uploads go through bindCreating, because the vertex array records the attribute layout and
 * the index buffer. That is why draw binds the vertex array and nothing else. The program must
 * already be in use when draw is called.
 */
#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

Handle createBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

}  // namespace

void Geometry::bindCreating() {
    // The handle also tests empty once its context is gone, so all three objects are then made
    // anew together.
    if (!vertexArray) {
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        vertexArray = Handle(name, [](GLuint array) { glDeleteVertexArrays(1, &array); });
        vertexBuffer = createBuffer();
        indexBuffer = createBuffer();
    }
    glBindVertexArray(vertexArray.id());
}

void Geometry::upload(const void* vertices, size_t count, size_t stride, std::initializer_list<int> layout) {
    bindCreating();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * stride), vertices, GL_DYNAMIC_DRAW);
    GLuint location = 0;
    size_t offset = 0;
    for (int floats : layout) {
        glEnableVertexAttribArray(location);
        // GL takes an offset into the bound buffer as a pointer.
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        // Offsets are in bytes: the layout {3, 3, 2, 4} puts its attributes at 0, 12, 24 and 32.
        offset += floats * sizeof(float);
    }
}

void Geometry::setIndices(std::span<const uint32_t> indices) {
    bindCreating();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::draw(size_t firstIndex, size_t indexCount, DrawStatistics& statistics) const {
    if (indexCount == 0) return;
    glBindVertexArray(vertexArray.id());
    // The start is a byte offset too: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    ++statistics.drawCalls;
    statistics.triangles += int(indexCount / 3);
}

}  // namespace engine::gl
