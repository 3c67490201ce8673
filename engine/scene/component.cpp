/*
 * Switching a component and tearing it down both go through refresh, which compares what the
 * component should be with what it is and runs the callbacks for the difference. destroy only
 * queues the removal; tearDown carries it out.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (alive()) refresh();
}

void Component::destroy() {
    if (!alive()) return;
    doomed_ = true;
    Scene::current().doomedComponents_.emplace_back(*this);
}

void Component::startRoutine(Routine routine) {
    if (!alive() || !object_->activeInHierarchy()) fail("a routine cannot start on an inactive object");
    Scene::current().routines_.start(*this, std::move(routine));
}

void Component::stopRoutines() {
    Scene::current().routines_.stop(*this);
}

void Component::refresh() {
    Scene& scene = Scene::current();
    if (!created_ && !dying_ && object_->activeInHierarchy()) {
        created_ = true;
        guarded(*object_, [this] { onCreate(); });
    }
    if (!created_) return;
    // Merely disabling the component leaves its routines running.
    if (!object_->activeInHierarchy()) stopRoutines();

    const bool shouldRun = enabled_ && !dying_ && object_->activeInHierarchy();
    if (shouldRun == running_) return;
    // Set before the callback, so that an onEnable that disables the component re-enters here and
    // gets its onDisable.
    running_ = shouldRun;
    if (running_) {
        scene.noteEnabled(*this);
        guarded(*object_, [this] { onEnable(); });
    } else {
        scene.noteDisabled(*this);
        guarded(*object_, [this] { onDisable(); });
    }
}

void Component::tearDown() {
    if (dying_) return;
    // Makes refresh run onDisable if it is due, and keeps it from running onCreate this late.
    // Handles stay valid until retire, after onDestroy.
    dying_ = true;
    refresh();
    if (created_) guarded(*object_, [this] { onDestroy(); });
    retire();
}

}  // namespace engine
