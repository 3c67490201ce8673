// Makes one pointer out of the mouse and the fingers. Whichever presses first has the pointer until it lets
// go, and each press is followed by exactly one release.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/scene/pointer.h"

union SDL_Event;

namespace engine {

class PointerSource {
public:
    /// The window's size in the desktop's units, in which the mouse moves, and in pixels.
    void setSize(Vec2 units, Vec2 pixels);

    /// What a window's event means for the pointer, if anything.
    std::optional<PointerEvent> translate(const SDL_Event& event);

private:
    /// A touch screen and a finger on it, or the mouse.
    using Holder = std::pair<std::int64_t, std::int64_t>;

    /// `place` runs from (0, 0) at the window's top left to (1, 1) at its bottom right.
    std::optional<PointerEvent> accept(PointerEvent::Kind kind, Holder who, Vec2 place);

    Vec2 units_{1};
    Vec2 pixels_{1};
    Vec2 lastPlace_{0};
    std::optional<Holder> holder_;
};

}  // namespace engine
