// The anti-aliased colour and depth buffers that the world is drawn into before it is put on the surface.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace engine::gl {

class MultisampleTarget {
public:
    /// Directs drawing here, at the size of the surface.
    void bind(glm::ivec2 size);

    /// Puts the picture on the surface and directs drawing there.
    void resolve();

private:
    void allocate();

    FramebufferName framebuffer_;
    RenderbufferName color_;
    RenderbufferName depth_;
    glm::ivec2 size_{0};
};

}  // namespace engine::gl
