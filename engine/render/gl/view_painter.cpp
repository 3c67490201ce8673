/*
 * Draws a view with two threads. `paint` sets up the frame and wakes the sifting thread, which
 * picks the triangles to draw, merges small draws into batches and publishes steps; the painting
 * thread makes the GL calls for each step as it appears. `published_` counts the steps that may be
 * read, and an End step closes each view. The shared arrays get room for the worst case
 * beforehand, so that nothing moves while one thread appends and the other reads.
 */
#include "engine/render/gl/view_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/surface_shaders.h"

namespace engine::gl {
namespace {

constexpr float kWorldDepthShare = 0.9f;  ///< Of the depth buffer's range; the backdrop has the rest.
// A bias of 1 scales the position by 0.998, so a surface 100 units away is tested as if it were at
// 99.8.
constexpr float kDepthBiasStep = 0.002f;  ///< Of the distance from the camera.
constexpr float kForeground = 60;         ///< Units.
/// Beyond the foreground, so that a software driver's threads shade what they were handed while this one sets
/// up the rest. Each break also costs them some time, and closes the batches that are open.
constexpr std::size_t kTrianglesBetweenBreaks = 2000;
constexpr GLuint kAirBinding = 0;
// A value of `views_` that counting views one by one does not reach in practice.
constexpr std::uint64_t kStop = ~std::uint64_t(0);

/// A triangle costs a software driver about a fortieth of setting up a draw; moving its corners into the
/// world, a small part of that.
constexpr std::size_t kMostBatchedTriangles = 256;

// Fog from 100 to 500 becomes a start of 100 and a factor of 1/400. A depth under 1, or an end
// before the start, counts as 1, which avoids dividing by zero. Without a sun size the disc turns
// black, and its glint on glossy coats goes with it.
AirBlock blockOf(const Atmosphere& air) {
    return {air.zenith,
            air.sky,
            air.horizon,
            air.nadir,
            Vec4(directionOr(air.sunDirection, kUp), 0),
            air.sunGlow,
            air.sunSize > 0 ? air.sunDisc : Color(0),
            Vec4(directionOr(air.lightDirection, kUp), 0),
            air.light,
            air.ambientAbove,
            air.ambientBelow,
            Vec4(air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 1.0f), 0, 0)};
}

void set(GLint uniform, Vec4 value) {
    glUniform4fv(uniform, 1, glm::value_ptr(value));
}

/// Turns normals as `pose` turns its mesh.
glm::mat3 normalsOf(const Pose& pose) {
    // Normals take the inverse of the scale, or they would lean on a stretched mesh: a scale of 2
    // along x halves the first column. An axis scaled to 0 is left undivided. The result is not of
    // unit length, so its users normalize.
    glm::mat3 normals = glm::mat3_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        if (pose.scale[axis] != 0) normals[axis] /= pose.scale[axis];
    }
    return normals;
}

/// A glossy coat reads the opacity of the vertices apart from the tint, which cannot be folded into them.
bool batchable(const Draw& draw, std::size_t corners) {
    return draw.mesh && draw.material->shading != Shading::Glossy && corners <= 3 * kMostBatchedTriangles;
}

bool solid(Draw::Pass pass) {
    return pass == Draw::Pass::Solid || pass == Draw::Pass::SolidBackdrop;
}

}  // namespace

ViewPainter::Shader::Shader(bool textured, bool glossy)
    : program(fmt::format("#define TEXTURED {:d}\n#define GLOSSY {:d}\n{}", textured, glossy, kSurfaceShared),
              kSurfaceVertex, kSurfaceFragment) {
    // The binding belongs to the program's state, so once is enough; `begin` puts the buffer at
    // the same point.
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Air"), kAirBinding);
}

ViewPainter::ViewPainter(GpuCache& cache)
    : cache_(cache),
      software_(std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe")),
      sifter_([this] { sift(); }) {}

ViewPainter::~ViewPainter() {
    // The thread sleeps on `views_`, so it needs both the new value and the notice to wake and
    // return. It has to be joined before the members it reads are destroyed.
    views_.store(kStop, std::memory_order_release);
    views_.notify_one();
    sifter_.join();
}

void ViewPainter::paint(const View& view, RenderStatistics& statistics) {
    begin(view);

    // Room for every triangle of every draw, and for each batched one's corners apart.
    std::size_t indexRoom = 0;
    std::size_t vertexRoom = 0;
    for (const Draw& draw : view.draws) {
        if (!draw.mesh) continue;
        const std::size_t corners = draw.mesh->indicesAt(draw.level).size();
        indexRoom += corners;
        // A batch stores a vertex once for each draw that uses it, however many corners share it:
        // 36 corners over 24 vertices need room for 24.
        vertexRoom += std::min(corners, draw.mesh->vertices().size());
    }
    steps_.clear();
    // Each draw gives at most one step and one break before it; then the foreground's break and the end.
    steps_.reserve(2 * view.draws.size() + 2);
    indices_.clear();
    indices_.reserve(indexRoom);
    vertices_.clear();
    vertices_.reserve(vertexRoom);
    // Taken after the reserves, which may move the arrays. The painting thread reads through these
    // pointers and leaves the vectors themselves to the sifting thread, which changes their sizes.
    const Step* const steps = steps_.data();
    const std::uint32_t* const indices = indices_.data();
    siftedVertices_ = vertices_.data();
    failure_ = nullptr;
    view_ = &view;
    // Has to come before `views_` changes, or it could wipe out steps already published. Relaxed
    // is enough, since the release below makes this and the plain writes above visible to the
    // sifting thread.
    published_.store(0, std::memory_order_relaxed);
    views_.fetch_add(1, std::memory_order_release);
    views_.notify_one();

    std::size_t next = 0;
    // Sleeps only when the painting thread has caught up. The acquire pairs with the release in
    // `publish`, so a counted step can be read together with its indices and vertices.
    const auto nextStep = [&]() -> const Step& {
        std::size_t ready = published_.load(std::memory_order_acquire);
        while (ready <= next) {
            published_.wait(ready, std::memory_order_acquire);
            ready = published_.load(std::memory_order_acquire);
        }
        return steps[next++];
    };
    try {
        for (const Step* step = &nextStep(); step->kind != Step::Kind::End; step = &nextStep())
            perform(*step, view, indices + step->firstIndex, statistics);
    } catch (...) {
        // The sifting thread reads the view until it has done.
        while (nextStep().kind != Step::Kind::End) {
        }
        // The loop ends at End without performing it, so a step that throws leaves End still to be
        // found by the wait above. This error takes precedence over one from the sifting thread.
        throw;
    }
    view_ = nullptr;
    // Thrown only after End, so the steps published before the failure have been drawn.
    if (failure_) std::rethrow_exception(failure_);
}

// Binding makes the GPU copies that are lacking, so that a later `paint` need not stop for them.
void ViewPainter::ready(const View& view) {
    for (const Draw& draw : view.draws) {
        if (draw.mesh) cache_.bind(draw.mesh);
        if (draw.material->texture) cache_.bind(draw.material->texture);
    }
}

void ViewPainter::perform(const Step& step, const View& view, const std::uint32_t* indices,
                          RenderStatistics& statistics) {
    std::size_t corners = step.indexCount;
    switch (step.kind) {
        case Step::Kind::Break:
            // The driver's threads can shade the foreground while this one is still setting up the distance.
            // Real hardware would pay for the break instead.
            glFlush();
            // Leaves before the statistics, as a break draws nothing.
            return;
        case Step::Kind::End:
            return;
        case Step::Kind::Draw: {
            const Draw& draw = *step.draw;
            // These corners are still in the mesh's own space, so the shader applies the pose and
            // the tint.
            prepare(view, draw, draw.pose, draw.tint);
            if (draw.mesh) {
                cache_.bind(draw.mesh);
                // `indices` points into the program's memory, which GL accepts only while the
                // bound vertex array has no element buffer.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners), GL_UNSIGNED_INT, indices);
            } else {
                corners = draw.spriteVertexCount;
                sprites_.bind();
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.firstSpriteVertex),
                             static_cast<GLsizei>(corners));
            }
            break;
        }
        case Step::Kind::Batch: {
            // `moveIn` has already applied each draw's pose and tint, so neither may be applied
            // again. The first draw can stand for the rest because `joins` admits only the same
            // material, pass and mirroring.
            prepare(view, *step.draw, Pose(), Color(1));
            // Each batch of a frame gets its own buffer, and the next frame fills them anew.
            if (buffersFilled_ == batchBuffers_.size()) batchBuffers_.emplace_back();
            VertexBuffer& buffer = batchBuffers_[buffersFilled_++];
            buffer.bind();
            // A batch's indices count from its own first vertex, so only its stretch of the
            // vertices is uploaded.
            buffer.fill(std::span(siftedVertices_ + step.firstVertex, step.vertexCount), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners), GL_UNSIGNED_INT, indices);
            break;
        }
    }
    ++statistics.drawCalls;
    statistics.triangles += corners / 3;
}

void ViewPainter::sift() {
    std::uint64_t seen = 0;
    for (;;) {
        // Returns once the count differs from the last one seen. No view is missed, since `paint`
        // waits for End before it can hand over another.
        views_.wait(seen, std::memory_order_acquire);
        seen = views_.load(std::memory_order_acquire);
        if (seen == kStop) return;
        try {
            siftView(*view_);
        } catch (...) {
            // An exception that left the thread would end the program. It is kept for `paint`, and
            // End is published all the same, or `paint` would wait forever.
            failure_ = std::current_exception();
        }
        publish({.kind = Step::Kind::End});
    }
}

void ViewPainter::siftView(const View& view) {
    sieve_.begin(view);
    // Those of a view that failed are gone.
    for (Batch& batch : std::span(batches_).first(std::exchange(openBatches_, 0))) batch.clear();
    std::size_t trianglesSinceBreak = 0;
    // A break with nothing before it would only cost the driver's threads a round.
    const auto takeBreak = [&] {
        if (trianglesSinceBreak == 0) return;
        // Draws still held in batches belong before the break, so they are published first.
        closeBatches();
        publish({.kind = Step::Kind::Break});
        trianglesSinceBreak = 0;
    };
    // False from the start on real hardware, where neither condition for a break can then hold.
    bool inForeground = software_;
    for (const Draw& draw : view.draws) {
        // The first draw beyond 60 units ends the foreground for the rest of the view, even if a
        // nearer one follows.
        if (inForeground && draw.distance > kForeground) {
            takeBreak();
            inForeground = false;
        }

        const auto indices = draw.mesh ? sieve_.sift(draw) : std::span<const std::uint32_t>();
        const std::size_t corners = draw.mesh ? indices.size() : draw.spriteVertexCount;
        if (corners == 0) continue;
        // With 1900 triangles since the last break, a draw of 300 would make 2200, so the break
        // comes first. A draw is not split, so a larger one may exceed the limit by itself.
        if (software_ && !inForeground && trianglesSinceBreak + corners / 3 > kTrianglesBetweenBreaks)
            takeBreak();
        trianglesSinceBreak += corners / 3;
        if (Batch* batch = batchFor(draw, corners)) {
            batch->add(draw, indices);
        } else {
            addDraw(draw, indices);
        }
    }
    // Batches left open would otherwise not be drawn, as only closing publishes them.
    closeBatches();
}

ViewPainter::Batch* ViewPainter::batchFor(const Draw& draw, std::size_t corners) {
    const bool batched = batchable(draw, corners);
    // Open batches share one pass, so the first speaks for all. Closing them here keeps a pass
    // from being drawn after the next has begun.
    if (openBatches_ > 0 && draw.pass != batches_.front().first->pass) closeBatches();
    // What is solid may be drawn in any order, what is not only in its own.
    if (solid(draw.pass)) {
        // Goes out at once, ahead of the open batches; the depth test makes up for the order.
        if (!batched) return nullptr;
        const auto open = std::span(batches_).first(openBatches_);
        const auto joined = std::ranges::find_if(open, [&](const Batch& batch) { return batch.joins(draw); });
        if (joined != open.end()) return &*joined;
    } else {
        // Here at most one batch is open, and whatever cannot join it closes it first. Materials
        // A, A, B, A thus give three steps: both A together, B, then A.
        if (openBatches_ > 0 && !(batched && batches_.front().joins(draw))) closeBatches();
        if (!batched) return nullptr;
        if (openBatches_ > 0) return &batches_.front();
    }
    // Closed batches stay in the vector, so their memory serves again.
    if (openBatches_ == batches_.size()) batches_.emplace_back();
    return &batches_[openBatches_++];
}

void ViewPainter::closeBatches() {
    for (Batch& batch : std::span(batches_).first(std::exchange(openBatches_, 0))) {
        // A lone draw uses its mesh's copy on the GPU, with no vertices to move or upload.
        if (batch.draws == 1) {
            addDraw(*batch.first, batch.firstIndices);
        } else {
            // The offsets are the arrays' sizes before this batch is appended, so the step has to
            // be made before the inserts.
            const Step step{.kind = Step::Kind::Batch,
                            .draw = batch.first,
                            .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                            .indexCount = static_cast<std::uint32_t>(batch.indices.size()),
                            .firstVertex = static_cast<std::uint32_t>(vertices_.size()),
                            .vertexCount = static_cast<std::uint32_t>(batch.vertices.size())};
            indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
            vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
            publish(step);
        }
        batch.clear();
    }
}

void ViewPainter::addDraw(const Draw& draw, std::span<const std::uint32_t> indices) {
    // Points into the view's draws, which therefore have to stay in place until the painting is
    // done.
    const Step step{.kind = Step::Kind::Draw,
                    .draw = &draw,
                    .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                    .indexCount = static_cast<std::uint32_t>(indices.size())};
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    publish(step);
}

/// Once all that the step draws from is written.
void ViewPainter::publish(const Step& step) {
    steps_.push_back(step);
    // The release comes after the step is in place, so a reader that sees the new count also sees
    // the step.
    published_.store(steps_.size(), std::memory_order_release);
    published_.notify_one();
}

// `first` keeps its old value, so it means something only while `draws` is above 0.
void ViewPainter::Batch::clear() {
    draws = 0;
    vertices.clear();
    indices.clear();
}

bool ViewPainter::Batch::joins(const Draw& draw) const {
    return draw.material == first->material && draw.pass == first->pass &&
           draw.mirrored() == first->mirrored();
}

void ViewPainter::Batch::add(const Draw& draw, std::span<const std::uint32_t> kept) {
    if (draws++ == 0) {
        first = &draw;
        // Only noted for now: whether its vertices need moving is known when a second draw joins.
        firstIndices.assign(kept.begin(), kept.end());
        return;
    }
    if (draws == 2) moveIn(*first, firstIndices);
    moveIn(draw, kept);
}

void ViewPainter::Batch::moveIn(const Draw& draw, std::span<const std::uint32_t> kept) {
    const std::vector<Vertex>& source = draw.mesh->vertices();
    if (placed.size() < source.size()) placed.resize(source.size());
    // A new stamp makes every slot of the earlier meshes stale at once, without clearing the
    // table.
    if (++stamp == 0) {  // Every stamp has been given: none that was can be told from a new one.
        std::ranges::fill(placed, Placed());
        stamp = 1;
    }
    const Mat4 toWorld = draw.pose.matrix();
    const glm::mat3 normals = normalsOf(draw.pose);
    const Vec4 tint = glm::clamp(draw.tint, 0.0f, 1.0f);
    const bool tinted = tint != Vec4(1);
    for (const std::uint32_t index : kept) {
        Placed& slot = placed[index];
        // The first corner to use a vertex moves it and notes its place; later corners of this
        // draw only repeat that place.
        if (slot.stamp != stamp) {
            slot = {stamp, static_cast<std::uint32_t>(vertices.size())};
            Vertex vertex = source[index];
            vertex.position = Vec3(toWorld * Vec4(vertex.position, 1));
            Vec3 normal = normals * Vec3(vertex.normalAndGlow);
            const float length = glm::length(normal);
            // Fills the range of a signed byte. A normal of length 0 stays 0 rather than being
            // divided by it.
            if (length > 0) normal *= 127 / length;
            // Rounded half away from nought, as the library's rounding does, at a fraction of its cost.
            vertex.normalAndGlow =
                glm::i8vec4(glm::i8vec3(normal + glm::sign(normal) * 0.5f), vertex.normalAndGlow.w);
            if (tinted) vertex.color = Pixel(Vec4(vertex.color) * tint + 0.5f);
            vertices.push_back(vertex);
        }
        indices.push_back(slot.at);
    }
}

// The clear colour is premultiplied, as the shaders' colours are. Without one, the picture already
// there is kept and only depth is cleared.
void ViewPainter::begin(const View& view) {
    const Color clear = glm::clamp(view.clearColor.value_or(Color(0)), 0.0f, 1.0f);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    // Clearing obeys the depth mask, which the last see-through draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (view.clearColor ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const AirBlock block = blockOf(view.atmosphere);
    // Also binds the buffer to the general target, which is where the upload below goes.
    glBindBufferBase(GL_UNIFORM_BUFFER, kAirBinding, air_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    sprites_.fill(view.sprites.vertices(), GL_STREAM_DRAW);
    buffersFilled_ = 0;
}

void ViewPainter::prepare(const View& view, const Draw& draw, const Pose& pose, Color tint) {
    const Material& material = *draw.material;
    const bool textured = material.texture != nullptr;
    const bool glossy = draw.mesh && material.shading == Shading::Glossy;
    // Each of the four variants is compiled when a draw first needs it.
    std::optional<Shader>& shader = shaders_[textured][glossy];
    if (!shader) shader.emplace(textured, glossy);
    glUseProgram(shader->program);
    setUniforms(*shader, view, draw, pose, tint);
    if (textured) cache_.bind(material.texture);

    const bool solid = material.blend == Blend::Opaque;
    setSwitch(GL_BLEND, !solid);
    setSwitch(GL_CULL_FACE, draw.mesh && !material.twoSided);
    // See-through surfaces are tested against depth but do not write it, so they do not hide what
    // is drawn after them.
    glDepthMask(solid);
    // Mirroring reverses the winding of the triangles, so the front face is swapped, or culling
    // would remove the wrong side.
    glFrontFace(draw.mirrored() ? GL_CCW : GL_CW);
    // The world takes depths from 0 to 0.9 and the backdrop from 0.9 to 1, so the backdrop stays
    // behind however near its own geometry is.
    glDepthRangef(draw.inBackdrop() ? kWorldDepthShare : 0, draw.inBackdrop() ? 1 : kWorldDepthShare);
}

void ViewPainter::setUniforms(const Shader& shader, const View& view, const Draw& draw, const Pose& pose,
                              Color tint) {
    const Material& material = *draw.material;
    const Mat4& toClip = draw.inBackdrop() ? view.clipFromBackdrop : view.clipFromWorld;
    glUniformMatrix4fv(shader.clipFromWorld, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniformMatrix4fv(shader.worldFromMesh, 1, GL_FALSE, glm::value_ptr(pose.matrix()));
    const glm::mat3 normals = normalsOf(pose);
    glUniformMatrix3fv(shader.normalFromMesh, 1, GL_FALSE, glm::value_ptr(normals));

    const bool unlit = !draw.mesh || material.shading == Shading::Unlit;
    const bool hides = material.blend != Blend::Additive;
    // Worked out in doubles and cut to the fraction, so that scrolling stays smooth as time grows:
    // 0.3 a second at 1000.5 seconds is 300.15, which gives 0.15.
    const Vec2 scrolled(glm::fract(glm::dvec2(material.uvScroll) * view.time));
    // Sets both fog limits to 1, so the sky shows the pure colour of its direction. Without fog
    // both are 0; otherwise they are 0 and 1.
    const bool allFog = draw.pass == Draw::Pass::Sky;
    set(shader.baseColor, glm::clamp(material.color, 0.0f, 1.0f) * glm::clamp(tint, 0.0f, 1.0f));
    set(shader.emission, Vec4(Vec3(material.emission), unlit));
    set(shader.style, Vec4(material.blend == Blend::Opaque, hides, material.twoSided,
                           1 - material.depthBias * kDepthBiasStep));
    set(shader.uvAndFog, Vec4(scrolled, allFog, allFog || (material.fog && !draw.inBackdrop())));
    glUniform1f(shader.sheen, material.sheen);
    if (material.shading != Shading::Glossy) return;

    // Gloss from 0 to 1 gives 2 to 128, doubling with every sixth; 0.5 gives 16.
    const float tightness = std::exp2(1 + 6 * material.gloss);
    set(shader.coat, {material.gloss, material.reflectivity, material.metallic, tightness});
    set(shader.rim, material.rim);
    // A power of 2 gives 1, which leaves the shader's falloff a straight line. The floor of 0.1
    // keeps the divisor there above zero.
    glUniform2f(shader.rimShape, std::max(material.rimPower * material.rimPower / 4, 0.1f), hides);
}

}  // namespace engine::gl
