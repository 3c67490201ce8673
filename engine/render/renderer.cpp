#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/heap.h"
#include "engine/render/gl/multisample_target.h"
#include "engine/render/gl/overlay_painter.h"
#include "engine/render/gl/smoothed_target.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/warm_up.h"

namespace engine {
namespace {

constexpr std::size_t kFramesBetweenReadying = 30;

constexpr char kGradientVertex[] = R"(
out float height;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    height = corner.y;
}
)";

constexpr char kGradientFragment[] = R"(
in float height;
out vec4 result;

void main() {
    result = mix(vec4(0.8, 0.9, 1.0, 1.0), vec4(0.1, 0.4, 0.8, 1.0), height);
}
)";

/// Light that was added where nothing hid the background becomes as opaque as it is bright.
Pixel unpremultiplied(Pixel pixel) {
    const int opacity = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    if (opacity == 0 || opacity == 255) return {pixel.r, pixel.g, pixel.b, opacity};
    return {(glm::ivec3(pixel) * 255 + opacity / 2) / opacity, opacity};
}

}  // namespace

/// All that lives in the surface's context.
struct Renderer::Device {
    gl::GpuCache cache;
    gl::SmoothedTarget target;
    gl::MultisampleTarget floor;  ///< Allocated only by the first empty frame.
    gl::ViewPainter world{cache};
    gl::OverlayPainter overlay{cache};
    std::optional<gl::Program> gradient;
};

Renderer::Renderer(Surface& surface) : surface_(surface) {
    keepFreedMemory();
    surface_.makeCurrent();
    device_ = std::make_unique<Device>();
}

Renderer::~Renderer() {
    surface_.makeCurrent();
}

void Renderer::draw(Scene& scene, const Overlay& overlay) {
    if (!overlay.coversScreen) {
        coveredFrames_ = 0;
        paint(collector_.collect(scene, surface_.size()), overlay);
    } else {
        paint(nullptr, overlay);
        // Now and then, what the camera would see is made ready behind the overlay, so that the frame that
        // first shows it, as a race starts, does not wait for its meshes to be decoded and handed over. The
        // painting has let go of what went with the scene before.
        if (++coveredFrames_ % kFramesBetweenReadying == 0) {
            if (const View* view = collector_.collect(scene, surface_.size())) device_->world.ready(*view);
        }
    }
    statistics_.residentAssets = device_->cache.size();
}

void Renderer::paint(const View* view, const Overlay& overlay) {
    surface_.makeCurrent();
    device_->cache.dropExpired();
    const glm::ivec2 size = surface_.size();
    glViewport(0, 0, size.x, size.y);
    statistics_ = {overlay.batches().size(), overlay.vertices().size() / 3};
    if (!view) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        device_->target.bind(size);
        device_->world.paint(*view, statistics_);
        device_->target.resolve();
    }
    device_->overlay.paint(overlay, size);
}

void Renderer::drawEmptyFrame() {
    surface_.makeCurrent();
    if (!device_->gradient) device_->gradient.emplace("", kGradientVertex, kGradientFragment);
    const glm::ivec2 size = surface_.size();
    glViewport(0, 0, size.x, size.y);
    device_->floor.bind(size);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
    glUseProgram(*device_->gradient);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    device_->floor.resolve();
}

bool Renderer::warmUp() {
    const std::optional<WarmUpFrame> frame = warmUpFrame(warmedUp_);
    if (!frame) return false;
    ++warmedUp_;
    paint(frame->view ? &*frame->view : nullptr, frame->overlay);
    if (!warmUpFrame(warmedUp_)) glReleaseShaderCompiler();  // It holds several megabytes.
    return true;
}

void Renderer::finish() {
    surface_.makeCurrent();
    glFinish();
}

Image Renderer::screenshot() {
    surface_.makeCurrent();
    Image image(surface_.size().x, surface_.size().y);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (const GLenum error = glGetError()) fail("the graphics driver reported error {:#x}", error);
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    std::ranges::transform(image.pixels, image.pixels.begin(), unpremultiplied);
    return image;
}

}  // namespace engine
