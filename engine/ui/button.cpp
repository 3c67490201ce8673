/*
 * Runs a button's listeners, and judges from the time it was last enabled and from the motions
 * around it whether a new press may count.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_motion.h"

namespace engine {

void Button::click() {
    // A copy, since a listener may add another.
    for (const auto& listener : std::vector(listeners_)) guarded(object(), listener);
}

bool Button::ready() const {
    if (scene().clock.unscaledTime() - shownAt_ < kSettleSeconds) return false;
    // The walk starts at the button's own object and ends at the root, since a motion on any
    // ancestor carries the button along.
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        for (const Handle<UiMotion>& motion : above->getAll<UiMotion>()) {
            if (motion->running() && motion->arriving()) return false;
        }
    }
    return true;
}

void Button::onEnable() {
    shownAt_ = scene().clock.unscaledTime();
}

}  // namespace engine
