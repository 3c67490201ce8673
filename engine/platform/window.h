// The game's one window: a surface to draw on, and the source of what the player and the desktop do.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/pointer_source.h"
#include "engine/render/image.h"
#include "engine/render/surface.h"

struct SDL_Window;

namespace engine {

/// What has happened since the window was last asked. A new size shows in `Window::size`.
struct WindowEvents {
    std::vector<PointerEvent> pointer;
    bool quit = false;
    bool minimised = false;  ///< A state: true for as long as the window is out of sight.
};

class Window : public Surface {
public:
    /// `size` is in the desktop's units, and shrinks in proportion if the desktop is smaller. No display, or
    /// no OpenGL ES 3, is an Error of one line. With `depth`, the surface has the depth buffer in which the
    /// renderer marks the edges that it smooths; without, it smooths at a greater cost.
    Window(const std::string& title, glm::ivec2 size, bool depth = true);
    ~Window() override;

    glm::ivec2 size() const override { return size_; }
    void makeCurrent() override;

    void setIcon(const Image& icon);

    /// Call once a frame. While the window is minimised this waits a moment for news, so that a loop idles.
    WindowEvents poll();

    /// Shows what was drawn, and holds the caller to the display's rate, or to 60 frames a second without
    /// vsync.
    void present();

    /// Turned off, `present` never waits: for measuring.
    void setPacing(bool paced);

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event, WindowEvents& events);
    void measure();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    PointerSource pointer_;
    glm::ivec2 size_{1};
    bool minimised_ = false;
    bool paced_ = true;
    bool vsync_ = false;
    std::chrono::duration<double> framePeriod_{0};
    std::chrono::time_point<std::chrono::steady_clock, std::chrono::duration<double>> nextFrame_;
};

}  // namespace engine
