#include "engine/render/gl/view_painter.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/surface_shaders.h"

namespace engine::gl {
namespace {

constexpr float kWorldDepthShare = 0.9f;  ///< Of the depth buffer's range; the backdrop has the rest.
constexpr float kDepthBiasStep = 0.002f;  ///< Of the distance from the camera.
constexpr float kForeground = 60;         ///< Units.
constexpr GLuint kAirBinding = 0;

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

}  // namespace

ViewPainter::Shader::Shader(bool textured, bool glossy)
    : program(fmt::format("#define TEXTURED {:d}\n#define GLOSSY {:d}\n{}", textured, glossy, kSurfaceShared),
              kSurfaceVertex, kSurfaceFragment) {
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Air"), kAirBinding);
}

ViewPainter::ViewPainter(GpuCache& cache)
    : cache_(cache),
      software_(std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe")) {}

void ViewPainter::paint(const View& view, RenderStatistics& statistics) {
    begin(view);

    // A software driver's threads can shade the foreground while this one is still setting up the distance.
    // Real hardware would pay for the break instead.
    bool breakPending = software_;
    for (const Draw& draw : view.draws) {
        if (breakPending && draw.distance > kForeground) {
            glFlush();
            breakPending = false;
        }
        const auto indices = draw.mesh ? sieve_.sift(draw) : std::span<const std::uint32_t>();
        const std::size_t corners = draw.mesh ? indices.size() : draw.spriteVertexCount;
        if (corners == 0) continue;
        prepare(view, draw);
        if (draw.mesh) {
            cache_.bind(draw.mesh);
            glDrawElements(GL_TRIANGLES, corners, GL_UNSIGNED_INT, indices.data());
        } else {
            sprites_.bind();
            glDrawArrays(GL_TRIANGLES, draw.firstSpriteVertex, corners);
        }
        ++statistics.drawCalls;
        statistics.triangles += corners / 3;
    }
}

void ViewPainter::begin(const View& view) {
    const Color clear = glm::clamp(view.clearColor.value_or(Color(0)), 0.0f, 1.0f);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (view.clearColor ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const AirBlock block = blockOf(view.atmosphere);
    glBindBufferBase(GL_UNIFORM_BUFFER, kAirBinding, air_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    sprites_.fill(view.sprites.vertices(), GL_STREAM_DRAW);
    sieve_.begin(view);
}

void ViewPainter::prepare(const View& view, const Draw& draw) {
    const Material& material = *draw.material;
    const bool textured = material.texture != nullptr;
    const bool glossy = draw.mesh && material.shading == Shading::Glossy;
    std::optional<Shader>& shader = shaders_[textured][glossy];
    if (!shader) shader.emplace(textured, glossy);
    glUseProgram(shader->program);
    setUniforms(*shader, view, draw);
    if (textured) cache_.bind(material.texture);

    const bool solid = material.blend == Blend::Opaque;
    setSwitch(GL_BLEND, !solid);
    setSwitch(GL_CULL_FACE, draw.mesh && !material.twoSided);
    glDepthMask(solid);
    glFrontFace(draw.mirrored() ? GL_CCW : GL_CW);
    glDepthRangef(draw.inBackdrop() ? kWorldDepthShare : 0, draw.inBackdrop() ? 1 : kWorldDepthShare);
}

void ViewPainter::setUniforms(const Shader& shader, const View& view, const Draw& draw) {
    const Material& material = *draw.material;
    const Mat4& toClip = draw.inBackdrop() ? view.clipFromBackdrop : view.clipFromWorld;
    glUniformMatrix4fv(shader.clipFromWorld, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniformMatrix4fv(shader.worldFromMesh, 1, GL_FALSE, glm::value_ptr(draw.pose.matrix()));

    glm::mat3 normals = glm::mat3_cast(draw.pose.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        if (draw.pose.scale[axis] != 0) normals[axis] /= draw.pose.scale[axis];
    }
    glUniformMatrix3fv(shader.normalFromMesh, 1, GL_FALSE, glm::value_ptr(normals));

    const bool unlit = !draw.mesh || material.shading == Shading::Unlit;
    const bool hides = material.blend != Blend::Additive;
    const Vec2 scrolled(glm::fract(glm::dvec2(material.uvScroll) * view.time));
    const bool allFog = draw.pass == Draw::Pass::Sky;
    set(shader.baseColor, glm::clamp(material.color, 0.0f, 1.0f) * glm::clamp(draw.tint, 0.0f, 1.0f));
    set(shader.emission, Vec4(Vec3(material.emission), unlit));
    set(shader.style, Vec4(material.blend == Blend::Opaque, hides, material.twoSided,
                           1 - material.depthBias * kDepthBiasStep));
    set(shader.uvAndFog, Vec4(scrolled, allFog, allFog || (material.fog && !draw.inBackdrop())));
    glUniform1f(shader.sheen, material.sheen);
    if (material.shading != Shading::Glossy) return;

    const float tightness = std::exp2(1 + 6 * material.gloss);
    set(shader.coat, {material.gloss, material.reflectivity, material.metallic, tightness});
    set(shader.rim, material.rim);
    glUniform2f(shader.rimShape, std::max(material.rimPower * material.rimPower / 4, 0.1f), hides);
}

}  // namespace engine::gl
