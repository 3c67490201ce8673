#include "engine/scene/pointer.h"

namespace engine {

using enum PointerEvent::Kind;

void Pointer::push(const PointerEvent& event) {
    if (event.kind == Move && !queue_.empty() && queue_.back().kind == Move) queue_.pop_back();
    queue_.push_back(event);
}

void Pointer::advance() {
    current_.kind = Move;
    while (!queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
        if (current_.kind != Move) down_ = current_.kind == Press;
        // A drag gets a step of its own, or a flick that fits in one frame would never be seen.
        if (current_.kind != Move || down_) return;
    }
}

}  // namespace engine
