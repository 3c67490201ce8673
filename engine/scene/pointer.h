// The pointer (mouse or finger) as the fixed step sees it. Events queue up and are handed out in order, at
// most one press or release for each step, so none is lost or seen twice whatever the frame rate or the time
// scale.
#pragma once

#include <deque>

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Move, Press, Release };

    Kind kind = Kind::Move;
    Vec2 position{0};     ///< Pixels from the bottom left corner of the screen.
    bool overUi = false;  ///< The UI lay under the pointer when this happened.
};

class Pointer {
public:
    bool pressed() const { return current_.kind == PointerEvent::Kind::Press; }
    bool released() const { return current_.kind == PointerEvent::Kind::Release; }
    Vec2 position() const { return current_.position; }

    /// Of the screen as it was at the time, so that a tap which closed a panel still counts as on the panel.
    bool overUi() const { return current_.overUi; }

    void push(const PointerEvent& event);

    /// Moves on to what the next fixed step sees.
    void advance();

private:
    std::deque<PointerEvent> queue_;
    PointerEvent current_;
    bool down_ = false;
};

}  // namespace engine
