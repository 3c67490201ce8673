/*
 * Starts, resumes and ends the coroutines that components own. A routine runs at once up to its
 * first wait, then rests in a list until its time has come and its condition holds. Ending one
 * only empties its owner, and dropEnded frees it later, because a routine may stop itself while it
 * is still running.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Frames are rounded to the clock's ticks; a wait must not last a frame longer for that.
constexpr double kRoundingSeconds = 1e-6;

}  // namespace

void RoutineRunner::start(Component& owner, Routine routine) {
    waiting_.push_back({owner, std::move(routine)});
    resume(waiting_.back());
}

void RoutineRunner::stop(Component& owner) {
    for (Waiting& entry : waiting_) {
        if (entry.owner == owner) entry.owner = {};
    }
}

void RoutineRunner::resumeDue() {
    for (Waiting& entry : waiting_) {
        // A routine started or resumed in this frame is passed over, so even a wait of zero
        // seconds lasts until the next one.
        if (!entry.owner || entry.suspendedInFrame == clock_.frameCount()) continue;
        if (clock_.frameTime() < entry.wakeTime - kRoundingSeconds) continue;
        const auto& condition = entry.routine.waitingFor().condition;
        if (!condition || condition()) resume(entry);
    }
}

void RoutineRunner::dropEnded() {
    waiting_.remove_if([](const Waiting& entry) { return !entry.owner; });
}

void RoutineRunner::resume(Waiting& entry) {
    guarded(entry.owner->object(), [&] { entry.routine.resume(); });
    if (entry.routine.finished()) entry.owner = {};
    entry.wakeTime = clock_.frameTime() + entry.routine.waitingFor().seconds;
    entry.suspendedInFrame = clock_.frameCount();
}

}  // namespace engine
