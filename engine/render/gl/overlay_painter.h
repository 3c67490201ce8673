// Draws an overlay into the bound framebuffer, one call for each batch.
#pragma once

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"

namespace engine::gl {

class OverlayPainter {
public:
    explicit OverlayPainter(GpuCache& cache);

    void paint(const Overlay& overlay, glm::ivec2 screen);

private:
    GpuCache& cache_;
    Program program_;
    GLint screen_ = program_.uniform("screen");
    VertexBuffer buffer_;
    std::vector<Vertex> vertices_;
    Ref<Texture> white_;  ///< For the batches without a texture.
};

}  // namespace engine::gl
