// Draws views into the bound framebuffer. Each shader is compiled when it is first needed.
#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/statistics.h"
#include "engine/render/triangle_sieve.h"

namespace engine::gl {

class ViewPainter {
public:
    explicit ViewPainter(GpuCache& cache);

    /// Adds what it draws to `statistics`.
    void paint(const View& view, RenderStatistics& statistics);

private:
    struct Shader {
        Shader(bool textured, bool glossy);

        Program program;
        GLint clipFromWorld = program.uniform("clipFromWorld");
        GLint worldFromMesh = program.uniform("worldFromMesh");
        GLint normalFromMesh = program.uniform("normalFromMesh");
        GLint baseColor = program.uniform("baseColor");
        GLint emission = program.uniform("emission");
        GLint style = program.uniform("style");
        GLint uvAndFog = program.uniform("uvAndFog");
        GLint sheen = program.uniform("sheen");
        GLint coat = program.uniform("coat");
        GLint rim = program.uniform("rim");
        GLint rimShape = program.uniform("rimShape");
    };

    void begin(const View& view);
    void prepare(const View& view, const Draw& draw);
    void setUniforms(const Shader& shader, const View& view, const Draw& draw);

    GpuCache& cache_;
    bool software_;
    std::array<std::array<std::optional<Shader>, 2>, 2> shaders_;  ///< By textured, then by glossy.
    BufferName air_;
    VertexBuffer sprites_;
    TriangleSieve sieve_;
};

}  // namespace engine::gl
