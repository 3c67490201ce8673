// Draws views into the bound framebuffer. Each shader is compiled when it is first needed.
//
// A software driver does all the setting up of a draw on the thread that calls it, so the choice of what is
// drawn runs beside it on a thread of its own: that thread sifts the triangles and gathers small meshes into
// batches, a step ahead, and this one only makes the calls.
#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <exception>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/statistics.h"
#include "engine/render/triangle_sieve.h"

namespace engine::gl {

class ViewPainter {
public:
    explicit ViewPainter(GpuCache& cache);
    ~ViewPainter();

    /// Adds what it draws to `statistics`.
    void paint(const View& view, RenderStatistics& statistics);

    /// Hands the driver the meshes and pictures of the view that it does not have yet, and draws nothing.
    void ready(const View& view);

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

    /// Draws of small meshes in one material, moved into the world and drawn as one: a software driver
    /// spends more on setting up a draw than on a small mesh's vertices.
    struct Batch {
        struct Placed {
            std::uint32_t stamp = 0;  ///< Of the draw that placed the vertex.
            std::uint32_t at = 0;
        };

        const Draw* first = nullptr;
        std::size_t draws = 0;
        std::vector<std::uint32_t> firstIndices;  ///< Into the first draw's own mesh, while it is alone.
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Placed> placed;  ///< For each vertex of the mesh being added.
        std::uint32_t stamp = 0;

        bool joins(const Draw& draw) const;
        /// The triangles `indices` of `draw`'s mesh.
        void add(const Draw& draw, std::span<const std::uint32_t> indices);
        void moveIn(const Draw& draw, std::span<const std::uint32_t> indices);
        void clear();
    };

    /// One call, or a group of them, worked out by the sifting thread for this one.
    struct Step {
        enum class Kind : std::uint8_t { Draw, Batch, Break, End };
        Kind kind = Kind::End;
        const Draw* draw = nullptr;  ///< The first of a batch.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstVertex = 0;  ///< Of a batch.
        std::uint32_t vertexCount = 0;
    };

    // On the sifting thread.
    void sift();
    void siftView(const View& view);
    /// The open batch that `draw` joins, a new one, or nothing if it is drawn alone and at once.
    Batch* batchFor(const Draw& draw, std::size_t corners);
    /// Those that are open, in the order in which they were begun.
    void closeBatches();
    void addDraw(const Draw& draw, std::span<const std::uint32_t> indices);
    void publish(const Step& step);

    // On this thread.
    void begin(const View& view);
    void perform(const Step& step, const View& view, const std::uint32_t* indices,
                 RenderStatistics& statistics);
    /// With the draw's material, in its place, moved by `pose` and tinted by `tint`.
    void prepare(const View& view, const Draw& draw, const Pose& pose, Color tint);
    void setUniforms(const Shader& shader, const View& view, const Draw& draw, const Pose& pose, Color tint);

    GpuCache& cache_;
    bool software_;
    std::array<std::array<std::optional<Shader>, 2>, 2> shaders_;  ///< By textured, then by glossy.
    BufferName air_;
    VertexBuffer sprites_;
    /// Each is filled once a frame, so that none is drawn from while it is filled.
    std::deque<VertexBuffer> batchBuffers_;
    std::size_t buffersFilled_ = 0;

    // Owned by the sifting thread while a view is sifted.
    TriangleSieve sieve_;
    std::vector<Batch> batches_;  ///< The first `openBatches_` are open; the others keep their capacity.
    std::size_t openBatches_ = 0;

    // Written by the sifting thread and read here. Each is reserved before the sifting begins, for as much as
    // the view can need, so that nothing moves while this thread reads it.
    std::vector<Step> steps_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vertex> vertices_;
    std::exception_ptr failure_;
    const Vertex* siftedVertices_ = nullptr;  ///< Where `vertices_` stays while a view is sifted.

    const View* view_ = nullptr;
    std::atomic<std::uint64_t> views_{0};    ///< Handed to the sifting thread; ~0 when it is to stop.
    std::atomic<std::size_t> published_{0};  ///< Steps ready.
    std::thread sifter_;
};

}  // namespace engine::gl
