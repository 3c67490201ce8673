/*
 * Runs timed actions from one frame loop on a scene object. SetInterval queues a timer and creates
 * that object on first use; UpdateFrame passes the frame's time to advance, which fires what is
 * due. Pausing stops the loop and resuming restarts it, unless isBackground is set.
 */
#include "sdk/core/zolt_timer.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "sdk/core/zolt_log.h"

namespace sdk {

int ZoltTimer::SetInterval(float interval, Action func, int times) {
    _components.push_back(
        std::make_shared<TimerComponent>(TimerComponent{++_tagCount, 0, interval, times, std::move(func)}));
    if (!_inited) Init();
    return _tagCount;
}

void ZoltTimer::ClearTimer(int tag) {
    std::erase(_components, GetTimer(tag));
}

std::shared_ptr<ZoltTimer::TimerComponent> ZoltTimer::GetTimer(int tag) {
    const auto found = std::ranges::find(_components, tag, &TimerComponent::tag);
    return found == _components.end() ? nullptr : *found;
}

void ZoltTimer::CallerLate(float delay, const Action& func) {
    // An action already waiting is not queued again; advance takes it out of lateChannel just
    // before its last run.
    if (std::ranges::find(lateChannel, func) != lateChannel.end()) return;
    lateChannel.push_back(func);
    SetTimeout(delay, func);
}

void ZoltTimer::Init() {
    engine::scene().create("TimerNode").add<ZoltTimer>();
    _inited = true;
}

void ZoltTimer::onStart() {
    object().survivesSceneLoads = true;
    restartLoop();
}

void ZoltTimer::onPause(bool paused) {
    if (isBackground) return;
    paused ? stopRoutines() : restartLoop();
}

void ZoltTimer::restartLoop() {
    stopRoutines();
    startRoutine(UpdateFrame());
}

engine::Routine ZoltTimer::UpdateFrame() {
    const engine::GameClock& clock = engine::scene().clock;
    while (true) {
        // A loop that a resume starts must not count the frame before the pause a second time.
        if (std::exchange(advancedInFrame_, clock.frameCount()) != clock.frameCount())
            advance(clock.deltaTime());
        co_await engine::nextFrame();
    }
}

void ZoltTimer::advance(float seconds) {
    // By index, since an action may set and clear timers.
    for (std::ptrdiff_t i = 0; i < std::ssize(_components); ++i) {
        // The shared copy keeps the timer alive after it is erased from the list.
        const std::shared_ptr<TimerComponent> timer = _components[i];
        timer->tm += seconds;
        if (timer->tm < timer->life) continue;
        // Subtracting keeps the overshoot: 10.5 seconds against a life of 10 leaves 0.5 for the
        // next round.
        timer->tm -= timer->life;
        if (timer->count == 1) {
            // Removed before the action runs, so the action may queue itself again; i-- makes up
            // for the shifted list.
            _components.erase(_components.begin() + i--);
            std::erase(lateChannel, timer->func);
        }
        // A count of 0 or less never equals 1, so the timer keeps repeating; the test stops the
        // decrement from overflowing.
        if (timer->count > std::numeric_limits<int>::min()) --timer->count;
        logFailureOf("a timer's action", timer->func);
    }
}

}  // namespace sdk
