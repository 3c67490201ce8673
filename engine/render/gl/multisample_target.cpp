/*
 * Draws into renderbuffers with four samples to a pixel and then resolves them onto the default
 * framebuffer. `bind` allocates storage only when the size differs from the last one, and
 * `resolve` needs this framebuffer still bound for reading.
 */
#include "engine/render/gl/multisample_target.h"

#include "engine/core/error.h"

namespace engine::gl {
namespace {

constexpr GLsizei kSamples = 4;  ///< Every OpenGL ES 3 device has this many.

}  // namespace

void MultisampleTarget::bind(glm::ivec2 size) {
    if (size != size_) {
        size_ = size;
        allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void MultisampleTarget::allocate() {
    // Samples can be resolved only onto a surface of their own format.
    GLint alphaBits = 0;
    // The query answers for whichever framebuffer is bound, so the surface has to be bound before
    // its opacity bits are asked for.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum role) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    };
    attach(color_, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        fail("the graphics driver cannot draw {} by {} pixels", size_.x, size_.y);
    }
}

void MultisampleTarget::resolve() {
    // Moves only the drawing side, so the blit still reads from the samples.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The two rectangles are equal because a multisampled blit cannot scale or shift. Depth stays
    // behind.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
