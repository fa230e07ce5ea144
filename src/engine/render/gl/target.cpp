/*
 * Manages framebuffers whose attachments depend on the target's kind. bind is the way in: it
 * creates or resizes the buffers on demand and sets the viewport. Copies and reads take the size
 * from the last bind, so a target has to be bound and drawn before either. Multisampled colours
 * have no texture and reach one through copyTo.
 */
#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine::gl {

void Target::bind(int width, int height) {
    if (!framebuffer || width != columns || height != rows) {
        // The size is stored first because create and attachBuffer read it.
        columns = width;
        rows = height;
        create();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glViewport(0, 0, columns, rows);
}

void Target::create() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    framebuffer = Handle(name, [](GLuint buffer) { glDeleteFramebuffers(1, &buffer); });
    // The attachment calls below act on the bound framebuffer, so it is bound before they run.
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    switch (kind) {
        case Kind::Picture:
            pixels = Texture(columns, rows);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.id(), 0);
            depthStencilBuffer = attachBuffer(GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8);
            break;
        case Kind::Multisampled:
            colorBuffer = attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
            depthStencilBuffer = attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F);
            break;
        case Kind::Sharp:
            pixels = Texture(columns, rows);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.id(), 0);
            depthStencilBuffer = attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F);
            break;
        case Kind::Depth:
            pixels = Texture::forDepth(columns, rows);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, pixels.id(), 0);
            break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Emptying the handle makes the next bind try again, even at the same size, instead of
        // using an incomplete framebuffer.
        framebuffer = {};
        throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{} pixels", columns, rows));
    }
}

Handle Target::attachBuffer(unsigned attachment, unsigned format) const {
    constexpr int SAMPLES = 4;  // OpenGL ES 3 guarantees this many.
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // Zero samples gives an ordinary buffer, matching the single-sampled texture beside it.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::Multisampled ? SAMPLES : 0, format, columns, rows);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return {name, [](GLuint buffer) { glDeleteRenderbuffers(1, &buffer); }};
}

void Target::copyTo(Target& other) const {
    other.bind(columns, rows);
    copyToBound();
    // copyToBound has moved the read binding to this target; binding again points both reading and
    // drawing at the other.
    other.bind(columns, rows);
}

void Target::copyToWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    copyToBound();
}

void Target::copyToBound() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.id());
    // Equal rectangles are required when the source is multisampled; the copy then also merges its
    // samples.
    glBlitFramebuffer(0, 0, columns, rows, 0, 0, columns, rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::read() const {
    Bitmap image(columns, rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.id());
    // Rows arrive from the bottom up. At four bytes a pixel they fit the default row alignment of
    // 4 without padding.
    glReadPixels(0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    return image;
}

}  // namespace engine::gl
