#include "engine/render/gl/overlay_painter.h"

namespace engine::gl {
namespace {

constexpr char kVertex[] = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec2 screen;
out vec2 texelAt;
out vec4 multiply;

void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    texelAt = uv;
    multiply = vec4(color.rgb * color.a, color.a);
}
)";

constexpr char kFragment[] = R"(
in vec2 texelAt;
in vec4 multiply;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, texelAt) * multiply;
}
)";

}  // namespace

OverlayPainter::OverlayPainter(GpuCache& cache)
    : cache_(cache),
      program_("", kVertex, kFragment),
      white_(share(Texture(Image(3, 3, Color(1)), Texture::Wrap::Clamp, false))) {}

void OverlayPainter::paint(const Overlay& overlay, glm::ivec2 screen) {
    if (overlay.batches().empty()) return;
    vertices_.resize(overlay.vertices().size());
    auto vertex = vertices_.begin();
    for (const OverlayVertex& corner : overlay.vertices()) {
        vertex->position = Vec3(corner.position, 0);
        vertex->uv = corner.uv;
        vertex->color = corner.color;
        ++vertex;
    }
    buffer_.fill(vertices_, GL_STREAM_DRAW);
    buffer_.bind();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screen_, screen.x, screen.y);
    for (const Overlay::Batch& batch : overlay.batches()) {
        cache_.bind(batch.texture ? batch.texture : white_);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
}

}  // namespace engine::gl
