/*
 * Feeds hand-made SDL events to PointerSource directly and to a real Window through SDL's queue,
 * and checks the pointer events and window state that come out. The window tests pick SDL's video
 * driver through environment variables, which must be set before the Window is constructed. They
 * also set triedAWindow first, so that the leak check is already off if the constructor throws.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/error.h"

namespace {
// D-Bus and the graphics driver leave a few blocks behind in a program that opens a window, and the driver
// is unloaded before a suppression could name it. Each test runs in a process of its own, so only the leak
// check of a process that tried to open a window is given up; the engine's leaks show in all its other tests.
bool triedAWindow = false;
}  // namespace

// LeakSanitizer looks this hook up by its C name and skips its check when the result is not 0. The
// flag is read at that moment, so a process that ran only the PointerSource test is still checked.
extern "C" int __lsan_is_turned_off() {
    return triedAWindow ? 1 : 0;
}

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// SDL_Event is a union, and motion and button events keep x and y at different offsets, so the
// type decides which member is filled. A motion ignores `button`.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
    if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .which = device, .x = x, .y = y}};
    return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y downward, not in
// window units as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}};
}

SDL_Event desktop(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

TEST(PointerSource, MakesOnePointerInPixelsOfTheMouseAndTheFingers) {
    // The steps share one PointerSource, so their order matters. While finger 1 is down, finger 2
    // and the mouse are ignored. Losing focus releases the pointer at its last position, after
    // which finger 1's own lift yields nothing and finger 2 does not take over. SDL_TOUCH_MOUSEID
    // marks the mouse events SDL makes up from touches, which would count a touch twice.
    const std::pair<SDL_Event, std::optional<PointerEvent>> story[] = {
        {mouse(SDL_MOUSEBUTTONUP, 1, 1), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 16, 32), {{Kind::Press, {32, 192}}}},
        {mouse(SDL_MOUSEMOTION, -16, 32), {{Kind::Move, {-32, 192}}}},
        {mouse(SDL_MOUSEBUTTONUP, -16, 256), {{Kind::Release, {-32, -256}}}},

        {mouse(SDL_MOUSEBUTTONDOWN, 32, 32, SDL_TOUCH_MOUSEID), {}},
        {finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), {{Kind::Press, {64, 192}}}},
        {finger(SDL_FINGERDOWN, 2, 0, 0), {}},
        {mouse(SDL_MOUSEMOTION, 1, 1), {}},
        {finger(SDL_FINGERMOTION, 1, 1, 1), {{Kind::Move, {128, 0}}}},
        {desktop(SDL_WINDOWEVENT_FOCUS_LOST), {{Kind::Release, {128, 0}}}},
        {finger(SDL_FINGERUP, 1, 1, 1), {}},
        {finger(SDL_FINGERMOTION, 2, 0, 0), {}},
        {finger(SDL_FINGERUP, 2, 0, 0), {}},
    };
    PointerSource source;
    // Two pixels per window unit, with y turned upward: the mouse at (16, 32) is at (32, 256 - 64)
    // = (32, 192). Positions outside the window are not clamped, so (-16, 256) gives (-32, -256).
    source.setSize({64, 128}, {128, 256});
    int step = 0;
    for (const auto& [event, expected] : story) {
        SCOPED_TRACE(step++);
        const std::optional<PointerEvent> seen = source.translate(event);
        ASSERT_EQ(seen.has_value(), expected.has_value());
        if (!seen) continue;
        EXPECT_EQ(seen->kind, expected->kind);
        EXPECT_EQ(seen->position, expected->position);
    }
}

TEST(Window, SaysInOneLineThatThereIsNoDisplay) {
    triedAWindow = true;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // With WAYLAND_DISPLAY unset, the Wayland client library still tries a default socket in this
    // folder.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    EXPECT_THAT(
        [] {
            Window("test", {200, 200});
        },
        testing::ThrowsMessage<Error>(testing::MatchesRegex("no display[^\n]*")));
}

TEST(Window, SaysInOneLineThatThereIsNoOpenGl) {
    triedAWindow = true;
    // SDL's dummy driver needs no display but offers no OpenGL, so construction gets past the
    // first failure and meets the second.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT(
        [] {
            Window("test", {200, 200});
        },
        testing::ThrowsMessage<Error>(testing::MatchesRegex("OpenGL ES 3 is not[^\n]*")));
}

TEST(Window, StaysMinimisedUntilItIsRestored) {
    triedAWindow = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("test", {200, 300});
    EXPECT_EQ(window.size(), glm::ivec2(200, 300));
    const auto after = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        return window.poll();
    };
    EXPECT_TRUE(after(desktop(SDL_WINDOWEVENT_MINIMIZED)).minimised);
    // No event is pushed here: the state has to last from one poll to the next.
    EXPECT_TRUE(window.poll().minimised);
    EXPECT_TRUE(after({.type = SDL_QUIT}).quit);
    EXPECT_FALSE(after(desktop(SDL_WINDOWEVENT_RESTORED)).minimised);
    // The top left corner of the window is y = 300, since pointer positions count upward from the
    // bottom.
    EXPECT_EQ(after(mouse(SDL_MOUSEBUTTONDOWN, 0, 0)).pointer.at(0).position, Vec2(0, 300));
}

}  // namespace
}  // namespace engine
