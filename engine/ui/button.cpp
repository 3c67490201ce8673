#include "engine/ui/button.h"

#include "engine/scene/scene.h"

namespace engine {

void Button::click() {
    // A copy, since a listener may add another.
    for (const auto& listener : std::vector(listeners_)) guarded(object(), listener);
}

}  // namespace engine
