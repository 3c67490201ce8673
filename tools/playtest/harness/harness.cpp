/*
 * Drives the game one frame at a time on simulated time. Pointer calls merely queue events, and
 * `frame` hands them to the runtime, so nothing happens in the game until a frame runs. The waits
 * are built on runUntil, which counts frames rather than real time. Drawing is separate and starts
 * with the first screenshot.
 */
#include "tools/playtest/harness/harness.h"

#include "engine/ui/canvas.h"
#include "game/data/player_model.h"
#include "game/launch/game_lanch.h"
#include "game/ui/loading_panel.h"

namespace playtest {
namespace {

using enum engine::PointerEvent::Kind;

// A fixed starting day keeps the calendar of a run independent of the host's.
constexpr engine::DateTime kFirstDay{2030, 5, 1, 12};
constexpr double kLongestLoading = 10;
constexpr double kLongestArrival = 2;  ///< Seconds for a panel to appear.

}  // namespace

Harness::Harness(HarnessSettings settings)
    : runtime_(withDataFolder(std::move(settings.runtime))), frameSeconds_(1 / settings.framesPerSecond) {
    runtime_.resources.waitForBundles = true;
    runtime_.wallClock.setLocal(kFirstDay);
    // Wraps the scene's own handler and runs it first, so afterStep sees its results. The lambda
    // holds `this`, so a Harness must not move.
    scene().afterFixedStep = [this, simulate = std::move(scene().afterFixedStep)] {
        simulate();
        if (afterStep) afterStep();
    };
}

engine::RuntimeSettings Harness::withDataFolder(engine::RuntimeSettings settings) {
    if (settings.dataFolder.empty()) settings.dataFolder = temporarySave_.emplace().path();
    return settings;
}

void Harness::setLevel(int level) {
    runtime_.store.setInt(game::save_key::kLevel, level);
}

void Harness::giveCar(int model) {
    // Marks the car as owned as well as chosen.
    runtime_.store.setInt(game::save_key::kOwnsCar + std::to_string(model), 1);
    runtime_.store.setInt(game::save_key::kCar, model);
}

void Harness::launch() {
    game::openScene();
}

void Harness::launchToMenu() {
    launch();
    finishLoading();
}

void Harness::finishLoading() {
    if (!runUntil([this] { return scene().running<game::UILoadIngPanel>().empty(); }, kLongestLoading)) {
        engine::fail("the game does not get past its loading screen");
    }
}

void Harness::frame() {
    if (beforeFrame) beforeFrame();
    // Both clocks advance before the frame runs, so the game and afterFrame see the time at its
    // end.
    seconds_ += frameSeconds_;
    runtime_.wallClock.advance(std::chrono::duration<double>(frameSeconds_));
    // The queue is emptied as it is handed over, so an event is delivered once.
    runtime_.runFrame(frameSeconds_, std::exchange(events_, {}));
    if (afterFrame) afterFrame();
}

void Harness::run(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Harness::runUntil(const std::function<bool()>& condition, double seconds) {
    // The time becomes a whole number of frames: 0.7 s at 60 a second is 42. The condition is
    // checked before each and once after the last, so even 0 seconds checks it once.
    for (auto frames = std::llround(seconds / frameSeconds_); frames > 0; --frames) {
        if (condition()) return true;
        frame();
    }
    return condition();
}

void Harness::press(engine::Vec2 position) {
    // There is one finger, so an earlier press is lifted first, at its last position.
    release();
    down_ = true;
    events_.push_back({Press, pointer_ = position});
}

void Harness::moveTo(engine::Vec2 position) {
    events_.push_back({Move, pointer_ = position});
}

void Harness::release() {
    // Does nothing if the finger is already up.
    if (std::exchange(down_, false)) events_.push_back({Release, pointer_});
}

void Harness::tap(const engine::SceneObject& object) {
    // As a player does, it waits until what lies there has settled: the UI takes no press before then.
    const engine::Vec2 at = engine::screenRect(object).centre();
    if (!runUntil([&] { return runtime_.ui.lands(at); }, kLongestArrival))
        engine::fail("\"{}\" does not come to rest", object.path());
    press(at);
    // Press and release go out in separate frames, so the game sees the finger down for one. The
    // place was worked out beforehand, and `object` is not used after the press.
    frame();
    release();
    frame();
}

engine::Vec2 Harness::openRoad() {
    // In a window of 540 by 960 this is (270, 432).
    return engine::Vec2(scene().screenSize) * engine::Vec2(0.5f, 0.45f);
}

engine::Image Harness::screenshot() {
    if (!renderer_) renderer_.emplace(surface_.emplace(scene().screenSize));
    // The surface is resized in place, as the renderer was built on it and would be left behind by
    // a new one.
    if (surface_->size() != scene().screenSize) surface_->resize(scene().screenSize);
    runtime_.draw(*renderer_);
    return renderer_->screenshot();
}

}  // namespace playtest
