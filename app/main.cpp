// Fourlane: reads the launch settings, opens the window and runs the one scene until the player leaves.

#include <algorithm>
#include <chrono>
#include <random>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "game/data/layout.h"
#include "game/launch/game_lanch.h"

namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on from where it was, instead of jumping ahead.
constexpr double kLongestFrame = double{engine::kMaxStepsPerFrame} / engine::kStepsPerSecond;

void play(const app::Options& options) {
    engine::setVerboseLog(options.verbose);
    sdk::applyLaunchSettings(options.sdk);

    engine::Window window("Fourlane", options.size);
    engine::Renderer renderer(window);
    engine::Runtime runtime({.dataFolder = options.dataFolder,
                             .audio = engine::AudioOutput::Device,
                             .seed = std::random_device()(),
                             .screenSize = window.size()});
    window.setIcon(runtime.resources.load<engine::Texture>(game::resource::kIcon)->pixels());
    game::openScene();

    std::vector<engine::PointerEvent> pointer;
    for (Clock::time_point last = Clock::now();;) {
        const engine::WindowEvents events = window.poll();
        if (events.quit) return;
        pointer.insert(pointer.end(), events.pointer.begin(), events.pointer.end());
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);

        runtime.setPaused(events.minimised);
        if (events.minimised) continue;
        runtime.scene.screenSize = window.size();
        runtime.runFrame(std::min(elapsed.count(), kLongestFrame), std::exchange(pointer, {}));
        if (runtime.scene.clock.frameCount() > 1) renderer.warmUp();  // The first frame is not kept waiting.
        runtime.draw(renderer);
        window.present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = app::readOptions(argc, argv)) play(*options);
    } catch (const std::exception& failure) {
        engine::logError(fmt::format("fourlane: {}", failure.what()));
        return EXIT_FAILURE;
    }
}
