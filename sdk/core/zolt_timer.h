// Delayed and repeating calls on game time, which the time scale slows or stops. Timers fire in the order
// they were set and at most once a frame; what a long frame owes is caught up one firing per frame. They are
// driven by this component, on an object "TimerNode" that the first timer brings about.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/action.h"

namespace sdk {

class ZoltTimer : public engine::Component {
public:
    static constexpr int kForever = -1;
    static constexpr int kNoTimer = -1;  ///< Never an id.

    struct TimerComponent {
        int tag;     ///< The id.
        float tm;    ///< Seconds since the last firing.
        float life;  ///< Seconds between firings.
        int count;   ///< Firings left; 0 or less for no end.
        Action func;
    };

    bool isBackground = false;  ///< Keeps the timers running while the app is paused.

    /// Both return the new timer's id.
    static int SetInterval(float interval, Action func, int times = 1);
    static int SetTimeout(float delay, Action func) { return SetInterval(delay, std::move(func), 1); }

    /// An id that no timer has is ignored.
    static void ClearTimer(int tag);
    static void ClearTimers() { _components.clear(); }

    /// Nothing if no timer has that id.
    static std::shared_ptr<TimerComponent> GetTimer(int tag);

    /// A time-out, unless one set this way is still pending for an equal action.
    static void CallerLate(float delay, const Action& func);

    static void Init();

protected:
    void onStart() override;
    void onPause(bool paused) override;

private:
    friend void resetStaticState();

    void restartLoop();
    engine::Routine UpdateFrame();
    static void advance(float seconds);

    static inline std::vector<std::shared_ptr<TimerComponent>> _components;
    static constexpr int kTagsBefore = 1000;    ///< The first id is the one after this.
    static inline int _tagCount = kTagsBefore;  ///< The last id handed out.
    static inline std::vector<Action> lateChannel;
    static inline bool _inited = false;

    std::int64_t advancedInFrame_ = -1;
};

}  // namespace sdk
