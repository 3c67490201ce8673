/*
 * Wraps SDL's video system, one window and its OpenGL ES context. In each frame `poll` drains the
 * event queue, feeding the pointer source and the minimised flag, and `present` swaps the buffers
 * and sleeps until the next beat. Sizes and the frame period are refreshed in `measure`, which
 * runs after a size or display change and whenever pacing is set; the constructor does that last,
 * so a new window starts with measured values.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr int kFallbackRate = 60;       ///< Frames a second.
constexpr int kIdleMilliseconds = 100;  ///< Between polls of a minimised window.
constexpr int kSmallestSide = 120;
constexpr float kMaxDesktopShare = 0.94f;  ///< Leaves room for a title bar.

/// A driver may promise vsync and not keep it, so the clock stands behind it, just fast enough not to
/// interfere.
constexpr double kVsyncSlack = 0.99;

// If either side is too large, both shrink by the tighter ratio: 540x2000 on a usable 1920x1000
// gives 0.5 * 0.94 = 0.47, so about 253x940. Where the bounds are unknown, the size stands.
glm::ivec2 fittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h))
        return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size);
    return Vec2(size) * (std::min(room.x, room.y) * kMaxDesktopShare);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A drag goes on outside the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself SDL falls back on drivers that show nothing, and Wayland complains aloud where it has no
    // folder to look in. The environment can still ask for any driver by name.
    const char* sockets = SDL_getenv("XDG_RUNTIME_DIR");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, sockets && *sockets == '/' ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    // The reason is copied before SDL_Quit can clear it. A destructor does not run when its
    // constructor fails, so SDL is shut down here.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    fail("no display to open a window on ({})", reason);
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, glm::ivec2 size, bool depth)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth ? 24 : 0);

    size = fittedToDesktop(size);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3 is not available ({})", SDL_GetError());

    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_StopTextInput();
    setPacing(true);
}

// Members go in reverse order: the context, then the window, then the video system that both
// depend on.
Window::~Window() = default;

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::setIcon(const Image& icon) {
    // Borrows the icon's pixels without copying them. SDL_SetWindowIcon makes its own copy, so the
    // view can be freed at once.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height,
                                           32, icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), view);
    SDL_FreeSurface(view);
}

WindowEvents Window::poll() {
    WindowEvents events;
    // The null pointer leaves the event in the queue for the loop below.
    if (minimised_) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, events);
    events.minimised = minimised_;
    return events;
}

void Window::handle(const SDL_Event& event, WindowEvents& events) {
    if (const auto pointed = pointer_.translate(event)) events.pointer.push_back(*pointed);
    if (event.type == SDL_QUIT) events.quit = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            measure();
            break;
    }
}

void Window::measure() {
    glm::ivec2 units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(window_.get(), &size_.x, &size_.y);
    // At least one pixel a side, so that dividing by a side stays possible.
    size_ = glm::max(size_, 1);
    pointer_.setSize(units, size_);

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // At 60 Hz the period becomes 0.99 / 60, or 16.5 ms, just under the display's 16.7.
    const bool rateKnown = vsync_ && mode.refresh_rate > 0;
    framePeriod_ =
        std::chrono::duration<double>(rateKnown ? kVsyncSlack / mode.refresh_rate : 1.0 / kFallbackRate);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
    if (!paced_) return;

    // A late frame moves the beat instead of being made up for.
    nextFrame_ = std::max<decltype(nextFrame_)>(nextFrame_ + framePeriod_, std::chrono::steady_clock::now());
    // With a period of 16.5 ms, a frame due at 100 ms but ready at 120 sets the beat to 120, and
    // the next is due at 136.5.
    std::this_thread::sleep_until(nextFrame_);
}

void Window::setPacing(bool paced) {
    // The swap interval applies to the current context.
    makeCurrent();
    paced_ = paced;
    // Switching vsync off also reports success with 0, hence the second condition.
    vsync_ = SDL_GL_SetSwapInterval(paced ? 1 : 0) == 0 && paced;
    measure();
}

}  // namespace engine
