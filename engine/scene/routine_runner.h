// Owns the routines that are waiting and resumes those whose wait is over, in the order they were started.
#pragma once

#include <list>

#include "engine/scene/component.h"
#include "engine/scene/game_clock.h"

namespace engine {

class RoutineRunner {
public:
    explicit RoutineRunner(const GameClock& clock) : clock_(clock) {}

    void start(Component& owner, Routine routine);
    void stop(Component& owner);
    void resumeDue();

    /// Frees the routines that are over. Not while one is running.
    void dropEnded();

private:
    struct Waiting {
        Handle<Component> owner;  ///< Empty once the routine is over.
        Routine routine;
        double wakeTime = 0;
        std::int64_t suspendedInFrame = 0;
    };

    void resume(Waiting& entry);

    const GameClock& clock_;
    std::list<Waiting> waiting_;
};

}  // namespace engine
