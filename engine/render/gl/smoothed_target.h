// The colour and depth buffers that the world is drawn into, one sample to a pixel, and the pass that puts
// the picture on the surface with its edges smoothed. A software driver pays for every sample that it tests,
// blends and resolves, so four of them cost half a frame; finding the edges in the finished picture and
// blending across them costs a small part of that.
#pragma once

#include <optional>
#include <string>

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
    void prepare();

    struct Pass {
        explicit Pass(const std::string& fragment);
        /// Over the whole surface, with the size of one of the picture's pixels.
        void draw(Vec2 texelSize) const;
        Program program;
        GLint texel;
    };

    FramebufferName framebuffer_;
    TextureName color_;
    RenderbufferName depth_;
    VertexArrayName noVertices_;
    std::optional<Pass> marking_;  ///< Only where the surface has a depth buffer.
    std::optional<Pass> smoothing_;
    glm::ivec2 size_{0};
};

}  // namespace engine::gl
