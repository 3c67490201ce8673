/*
 * Copies an overlay's corners into one streamed vertex buffer and draws each batch as a range of
 * it. The batches go out in order without a depth test, so a later one covers an earlier one. For
 * a textured batch, the size of its triangles on the screen decides how coarse a copy the cache
 * may bind.
 */
#include "engine/render/gl/overlay_painter.h"

#include <cmath>

namespace engine::gl {
namespace {

constexpr int kMostShrink = 3;
constexpr float kGrowthAllowed = 1.25f;  ///< As a button pops, without making its texture again.

/// How many times the texture could be halved and still give each pixel of the batch a texel of its own.
int shrinkFor(const Texture& texture, std::span<const OverlayVertex> corners) {
    const Vec2 texels(texture.size());
    // Starts at 8, the ratio for three halvings, so a batch with no side of a pixel or more gets
    // the coarsest copy.
    float least = std::exp2(static_cast<float>(kMostShrink));  // Texels to a pixel.
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        for (const std::size_t other : {first + 1, first + 2}) {
            const float pixels = glm::length(corners[other].position - corners[first].position);
            if (pixels < 1) continue;
            // The side with the fewest texels to a pixel decides. With 256 texels over 60 pixels
            // the ratio is 4.27, with the allowance 5.33, whose logarithm of 2.4 gives two
            // halvings: 64 texels.
            least = std::min(least, glm::length((corners[other].uv - corners[first].uv) * texels) / pixels);
        }
    }
    // Also where a side shows no texels at all: a texel stretched over the whole batch.
    const float texelsToAPixel = least * kGrowthAllowed;
    // Keeps a ratio of 0 from the logarithm, whose infinite result could not be converted to an
    // integer.
    if (!(texelsToAPixel >= 2)) return 0;
    return std::min(static_cast<int>(std::log2(texelsToAPixel)), kMostShrink);
}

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

// White multiplied by the corner's colour is that colour, so batches without a texture need no
// shader of their own.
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
    // Sets the uniform of the program in use, so it has to follow `glUseProgram`.
    glUniform2f(screen_, screen.x, screen.y);
    for (const Overlay::Batch& batch : overlay.batches()) {
        if (batch.texture) {
            cache_.bind(
                batch.texture,
                shrinkFor(*batch.texture, std::span(overlay.vertices()).subspan(batch.first, batch.count)));
        } else {
            cache_.bind(white_);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
}

}  // namespace engine::gl
