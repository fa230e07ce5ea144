/*
 * Creates two-dimensional textures and fills them from bitmaps. Each constructor path goes through
 * create, which leaves the new texture bound so that the storage calls after it reach the right
 * object. Pixels are written into storage that already exists.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Texture::Texture(const Bitmap& image, Sampling sampling) : Texture(image.width(), image.height(), sampling) {
    write(0, 0, image);
    // The smaller levels are computed from the largest, so this has to follow the write.
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::Texture(int width, int height, Sampling sampling) {
    create(sampling);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture Texture::forDepth(int width, int height) {
    Texture texture;
    texture.create({});
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, width, height);
    // A lookup now returns the outcome of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return texture;
}

void Texture::create(Sampling sampling) {
    GLuint name = 0;
    glGenTextures(1, &name);
    handle = Handle(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
    bind();
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two mipmaps would double a software driver's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    // Magnifying never uses mipmaps, so this filter takes only the plain modes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.id());
}

void Texture::write(int x, int y, const Bitmap& image) {
    if (image.empty()) return;
    // This takes unit 0, replacing the texture bound there and leaving that unit active.
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.bytes().data());
}

}  // namespace engine::gl
