// The colour and depth buffers that the world is drawn into, one sample to a pixel, and the pass that puts
// the picture on the surface with its edges smoothed. A software driver pays for every sample that it tests,
// blends and resolves, so four of them cost half a frame; finding the edges in the finished picture and
// blending across them costs a small part of that, and only where there is an edge.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

class SmoothedTarget {
public:
    /// Directs drawing here, at the size of the surface.
    void bind(glm::ivec2 size);

    /// Puts the picture on the surface, smoothed, and directs drawing there.
    void resolve();

private:
    void allocate();

    FramebufferName framebuffer_;
    TextureName color_;
    RenderbufferName depth_;
    VertexArrayName noVertices_;
    std::optional<Program> smoothing_;
    GLint texelSize_ = -1;
    glm::ivec2 size_{0};
};

}  // namespace engine::gl
