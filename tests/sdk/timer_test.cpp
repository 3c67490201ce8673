/*
 * Drives the timers frame by frame and compares what fired as a short text. Each action adds its
 * letter to `fired`, and `during` puts a dot at each frame's end, so "b.abc." means one firing in
 * the first frame and three in the second. Timers advance by the scene's frames, not by real time,
 * so the results are exact.
 */
#include "sdk/core/zolt_timer.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk {
namespace {

struct Timer : SdkTest {
    std::string fired;

    // Each call makes a separate closure. Copies of one closure count as equal actions, two calls
    // with the same letter do not.
    Action note(char letter) {
        return [this, letter] { fired += letter; };
    }
    void noteM() { fired += 'm'; }

    /// What fires in each of these frames, with a dot for each frame's end.
    std::string during(std::initializer_list<double> frames) {
        for (double seconds : frames) {
            frame(seconds);
            fired += '.';
        }
        return std::exchange(fired, {});
    }
};

TEST_F(Timer, FiresInOrderAsOftenAsAsked) {
    // The numbers begin at 1001 and go up by one. 'a' is due at 0.5; 'b', with no interval, fires
    // in three frames running; 'c' fires at 0.5 and 1.0. A count of 0 means without end.
    EXPECT_EQ(ZoltTimer::SetTimeout(0.5f, note('a')), 1001);
    EXPECT_EQ(ZoltTimer::SetInterval(0, note('b'), 3), 1002);
    const int endless = ZoltTimer::SetInterval(0.5f, note('c'), 0);
    EXPECT_EQ(during({0.25, 0.25, 0.25, 0.25}), "b.abc.b.c.");
    EXPECT_EQ(ZoltTimer::GetTimer(1001), nullptr);

    // Clearing a timer that has already fired and gone does nothing.
    ZoltTimer::ClearTimer(1001);
    EXPECT_EQ(during({0.25, 0.25}), ".c.");
    ZoltTimer::ClearTimer(endless);
    EXPECT_EQ(during({0.25, 0.25}), "..");
}

TEST_F(Timer, CatchesUpOneFiringPerFrame) {
    // The first frame covers 3.5 intervals but fires once, and the debt is paid in the next
    // frames. After 0.265625 four intervals are due and four have fired, so two frames stay silent
    // until 0.3125 makes the fifth due.
    ZoltTimer::SetInterval(0.0625f, note('a'), ZoltTimer::kForever);
    EXPECT_EQ(during({0.21875, 0.015625, 0.015625, 0.015625, 0.015625, 0.015625, 0.015625}), "a.a.a.a...a.");
}

TEST_F(Timer, ActionsMaySetClearAndFail) {
    const int first = ZoltTimer::SetInterval(0, note('a'), ZoltTimer::kForever);
    ZoltTimer::SetTimeout(0, [] { engine::fail("broken"); });
    ZoltTimer::SetTimeout(0, [this] { ZoltTimer::SetTimeout(0, note('g')); });
    ZoltTimer::SetInterval(
        0, [first] { ZoltTimer::ClearTimer(first); }, 2);
    ZoltTimer::SetInterval(0, note('s'), 2);  // Slides into a place that the first pass has left behind.
    // 'g' is set during the pass and still fires in it. 'a' fires once before it is cleared, and
    // the failing action does not stop those after it.
    EXPECT_EQ(during({0.1, 0.1}), "ag.s.");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));

    ZoltTimer::ClearTimers();
    // An action that clears all timers, itself among them, ends the pass: 'x' does not fire.
    ZoltTimer::SetTimeout(0, ZoltTimer::ClearTimers);
    ZoltTimer::SetTimeout(0, note('x'));
    EXPECT_EQ(during({0.1, 0.1}), "..");
}

TEST_F(Timer, StandsStillAtTimeScaleZeroAndWhilePausedAndResumesWithOneLoop) {
    ZoltTimer::SetTimeout(1, note('a'));
    scene.setPaused(true);
    scene.setPaused(false);  // Before the timer's own first frame.
    EXPECT_EQ(during({0.25}), ".");
    scene.clock.timeScale = 0;
    EXPECT_EQ(during({0.25, 0.25, 0.25, 0.25}), "....");
    scene.clock.timeScale = 1;
    EXPECT_EQ(during({0.25}), ".");
    scene.setPaused(true);
    EXPECT_EQ(during({0.25, 0.25, 0}), "...");
    scene.setPaused(false);
    scene.setPaused(true);
    scene.setPaused(false);
    // Half a second had been counted before the pause, so 'a' is due in the second frame. If the
    // repeated resuming had left two loops, the time would count double and 'a' would fire one
    // frame early.
    EXPECT_EQ(during({0.25, 0.25}), ".a.");
}

TEST_F(Timer, CallerLateKeepsOneTimerForEqualActions) {
    const Action closure = note('c');
    // The second round shows that an action may be asked for again once it has fired.
    for (int round = 0; round < 2; ++round) {
        for (int twice = 0; twice < 2; ++twice) {
            ZoltTimer::CallerLate(0, Action(static_cast<Timer&>(*this), &Timer::noteM));
            ZoltTimer::CallerLate(0, closure);
            ZoltTimer::CallerLate(0, note('n'));
        }
        EXPECT_EQ(during({0.1}), "mcnn.");
    }

    // Clearing every timer leaves the late channel as it was, so an action that was pending stays pending.
    ZoltTimer::CallerLate(0, closure);
    ZoltTimer::ClearTimers();
    // 'c' still counts as pending, so this request is dropped, and its timer has been cleared. It
    // does not fire, while the new 'n' does.
    ZoltTimer::CallerLate(0, closure);
    ZoltTimer::CallerLate(0, note('n'));
    EXPECT_EQ(during({0.1}), "n.");
}

}  // namespace
}  // namespace sdk
