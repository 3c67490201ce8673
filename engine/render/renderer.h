// Draws the scene through its camera, anti-aliased, and an overlay on top, onto a surface that outlives it.
//
//     Offscreen surface({540, 960});
//     Renderer renderer(surface);
//     renderer.draw(scene);
//     renderer.screenshot().savePng("frame.png");
#pragma once

#include <memory>

#include "engine/render/collector.h"
#include "engine/render/overlay.h"
#include "engine/render/statistics.h"
#include "engine/render/surface.h"

namespace engine {

class Renderer {
public:
    explicit Renderer(Surface& surface);
    ~Renderer();

    /// With no camera, the overlay lies on black.
    void draw(Scene& scene, const Overlay& overlay = {});

    /// The least that an anti-aliased frame can be, one full-screen gradient, to measure others against.
    void drawEmptyFrame();

    /// A driver compiles code for each way of drawing when it first meets it, which takes several frames'
    /// time. This shows it one more of them and returns whether any are left; call it before each `draw`
    /// until none is.
    bool warmUp();

    /// Waits until all that was drawn is really on the surface.
    void finish();

    /// The last frame; take it before a window presents it. It is see-through where the camera cleared it so.
    Image screenshot();

    /// Of the last frame.
    const RenderStatistics& statistics() const { return statistics_; }

private:
    struct Device;

    void paint(const View* view, const Overlay& overlay);

    Surface& surface_;
    std::unique_ptr<Device> device_;
    Collector collector_;
    RenderStatistics statistics_;
    std::size_t warmedUp_ = 0;
    std::size_t coveredFrames_ = 0;  ///< In a row, in which the overlay hid the world.
};

}  // namespace engine
