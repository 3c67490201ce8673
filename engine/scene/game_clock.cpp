/*
 * Turns frame lengths into whole ticks of game time and hands them out as fixed steps, one for
 * each beginStep until it returns false.
 */
#include "engine/scene/game_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GameClock::beginFrame(double realSeconds) {
    const double scaled = std::max(0.0, realSeconds * timeScale);
    const std::int64_t ticks = std::llround(scaled * kTicksPerSecond);
    ++frameCount_;
    unscaledTime_ += realSeconds;
    unscaledSeconds_ = static_cast<float>(realSeconds);
    frameSeconds_ = static_cast<float>(scaled);
    elapsed_ += ticks;
    // After a stall of one second, 25 steps or 0.25 s remain owed.
    owed_ = std::min(owed_ + ticks, kMaxStepsPerFrame * kTicksPerStep);
}

bool GameClock::beginStep() {
    if (owed_ < kTicksPerStep) return false;
    if (timeScale <= 0) {
        // Whole steps are dropped; the remainder keeps stepFraction below 1.
        owed_ %= kTicksPerStep;
        return false;
    }
    owed_ -= kTicksPerStep;
    ++stepCount_;
    return inFixedStep_ = true;
}

}  // namespace engine
