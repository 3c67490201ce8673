// Measures the game beside its floor: a program that opens the same window and draws an empty, anti-aliased
// frame. Each measurement is a process of its own, so that its start and its memory are its own.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <numeric>

#include "engine/core/file.h"
#include "engine/platform/window.h"
#include "game/data/player_model.h"
#include "game/launch/load_ab_controller.h"
#include "game/paths/mapdata.h"
#include "game/race/player_move.h"
#include "tools/playtest/commands/child_process.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/harness/race_run.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::vector<double>;

constexpr glm::ivec2 kWindowSize{540, 960};
constexpr int kNitros = 3;
constexpr int kStarts = 7;
constexpr int kFramesPerBlock = 120;  ///< Race frames between two short blocks of floor frames.
constexpr int kFloorFramesPerBlock = 20;
constexpr int kLap = 30;  ///< Races that take in every map.
constexpr int kFramesPerPicture = 45;
constexpr double kMiB = 1 << 20;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(Figures values, double share) {
    std::ranges::sort(values);
    return engine::at(values, static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1)));
}

/// Of every thread of this process, the software rasteriser's among them.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double mean(const Figures& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double peakMiB() {
    const std::string status = engine::readFile("/proc/self/status");
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

template <class Measure>
Figures inChild(Measure measure) {
    ChildProcess child([&](const ChildProcess::Tell& tell) {
        const Figures figures = measure();
        tell(std::to_string(figures.size()));
        for (double figure : figures) tell(fmt::format("{}", figure));
    });
    Figures figures(std::stoul(child.listen()));
    for (double& figure : figures) figure = std::stod(child.listen());
    return figures;
}

struct Screen {
    engine::Window window;
    engine::Renderer renderer{window};

    /// The floor's own window is as it always was, without the game's depth buffer.
    explicit Screen(bool depth = true) : window("Fourlane", kWindowSize, depth) { window.setPacing(false); }

    void show() {
        window.present();
        renderer.finish();
        window.poll();
    }

    void showEmpty() {
        renderer.drawEmptyFrame();
        show();
    }

    void showGame(Harness& game) {
        if (game.scene().clock.frameCount() > 1) renderer.warmUp();
        game.runtime().draw(renderer);
        show();
    }
};

/// Milliseconds to the first frame, and peak MiB.
Figures floorStart() {
    const Clock::time_point start = Clock::now();
    Screen screen(false);
    screen.showEmpty();
    const double firstFrame = millisecondsSince(start);
    for (int frame = 0; frame < kFloorFramesPerBlock; ++frame) screen.showEmpty();
    return {firstFrame, peakMiB()};
}

/// Milliseconds to the first frame, and from there until the bundles are loaded.
Figures gameStart() {
    const Clock::time_point start = Clock::now();
    Screen screen;
    Harness game({.runtime = {.audio = engine::AudioOutput::Device}});
    game.runtime().resources.waitForBundles = false;
    game.afterFrame = [&] { screen.showGame(game); };
    game.launch();
    game.frame();
    const double firstFrame = millisecondsSince(start);
    screen.window.setPacing(true);
    game.runUntil([] { return game::LoadABController::Instance().IsLoad; }, 60);
    return {firstFrame, millisecondsSince(start) - firstFrame};
}

/// The save that every measured race starts from: that level, a middling car, a shield and nitros to spend.
void prepareRace(Harness& game, int level) {
    game.setLevel(level);
    game.giveCar(3);
    game.runtime().store.setInt(game::save_key::kShield, 1);
    game.runtime().store.setInt(game::save_key::kNitro, kNitros);
}

/// The floor's median, then the race's median, 99th percentile and worst frame, in milliseconds.
Figures raceFrames(int level) {
    Screen screen;
    Harness game({.runtime = {.audio = engine::AudioOutput::Device}});
    prepareRace(game, level);

    Figures race, floor;
    Clock::time_point frameStart;
    // The driver that plays the race is no part of the game, and a frame is timed without it.
    game.beforeFrame = [&] { frameStart = Clock::now(); };
    game.afterFrame = [&] {
        screen.showGame(game);
        if (game::PlayerMove::PlayGame && !game.scene().running<game::PlayerMove>().empty()) {
            race.push_back(millisecondsSince(frameStart));
            // In turns, so that both meet the same noise.
            for (int frame = 0; race.size() % kFramesPerBlock == 0 && frame < kFloorFramesPerBlock; ++frame) {
                frameStart = Clock::now();
                screen.showEmpty();
                floor.push_back(millisecondsSince(frameStart));
            }
        }
    };
    game.launchToMenu();
    runRace(game, *makeDriver(DriverKind::Skilled, game, 1));
    return {percentile(floor, 0.5), percentile(race, 0.5), percentile(race, 0.99), percentile(race, 1)};
}

/// Thrown out of a race that has been measured for long enough.
struct EnoughFrames {};

/// Of the floor: median milliseconds and CPU milliseconds for each frame; of the race: median, 99th
/// percentile and CPU milliseconds for each frame. At most `frames` race frames are counted.
Figures raceCost(int level, std::size_t frames) {
    Screen screen;
    Harness game({.runtime = {.audio = engine::AudioOutput::Device}});
    prepareRace(game, level);

    Figures race, raceCpu, floor, floorCpu;
    Clock::time_point frameStart;
    double cpuStart = 0;
    const auto startFrame = [&] {
        frameStart = Clock::now();
        cpuStart = cpuMilliseconds();
    };
    game.beforeFrame = startFrame;
    game.afterFrame = [&] {
        screen.showGame(game);
        if (game::PlayerMove::PlayGame && !game.scene().running<game::PlayerMove>().empty()) {
            race.push_back(millisecondsSince(frameStart));
            raceCpu.push_back(cpuMilliseconds() - cpuStart);
            // In turns, so that both meet the same noise.
            for (int frame = 0; race.size() % kFramesPerBlock == 0 && frame < kFloorFramesPerBlock; ++frame) {
                startFrame();
                screen.showEmpty();
                floor.push_back(millisecondsSince(frameStart));
                floorCpu.push_back(cpuMilliseconds() - cpuStart);
            }
            if (race.size() >= frames && !floor.empty()) throw EnoughFrames();
        }
    };
    game.launchToMenu();
    try {
        runRace(game, *makeDriver(DriverKind::Skilled, game, 1));
    } catch (const EnoughFrames&) {
    }
    return {percentile(floor, 0.5), mean(floorCpu), percentile(race, 0.5), percentile(race, 0.99),
            mean(raceCpu)};
}

/// Each map's figures as ratios to the floor that was measured in the same process, round after round.
int benchEveryMap(const BenchOptions& options) {
    std::vector<int> levels = options.maps;
    if (levels.empty()) {
        for (int level = 1; level <= game::Mapdata::kMapCount; ++level) levels.push_back(level);
    }
    struct Ratios {
        Figures median, slow, cpu;
    };
    std::vector<Ratios> maps(levels.size());
    const auto spread = [](const Figures& values) {
        return fmt::format("{:.2f}x ({:.2f} to {:.2f})", percentile(values, 0.5), std::ranges::min(values),
                           std::ranges::max(values));
    };
    for (int round = 1; round <= options.rounds; ++round) {
        fmt::print("round {} of {}\n", round, options.rounds);
        for (std::size_t each = 0; each < levels.size(); ++each) {
            const int level = levels[each];
            const Figures ms = inChild([&] { return raceCost(level, options.frames); });
            Ratios& map = maps[each];
            map.median.push_back(ms[2] / ms[0]);
            map.slow.push_back(ms[3] / ms[0]);
            map.cpu.push_back(ms[4] / ms[1]);
            fmt::print(
                "map {:2}: floor {:.2f} ms, CPU {:.2f} ms; median {:.2f} ms = {:.2f}x; 99th percentile "
                "{:.2f} "
                "ms = {:.2f}x; CPU {:.2f} ms = {:.2f}x\n",
                level, ms[0], ms[1], ms[2], map.median.back(), ms[3], map.slow.back(), ms[4], map.cpu.back());
            std::fflush(stdout);
        }
    }
    if (options.rounds > 1) {
        fmt::print("each map's median over {} rounds, and its range:\n", options.rounds);
        for (std::size_t each = 0; each < levels.size(); ++each) {
            const Ratios& map = maps[each];
            fmt::print("map {:2}: median {}; 99th percentile {}; CPU {}\n", levels[each], spread(map.median),
                       spread(map.slow), spread(map.cpu));
        }
    }
    // Over every map and round.
    Figures median, slow, cpu;
    for (const Ratios& map : maps) {
        median.insert(median.end(), map.median.begin(), map.median.end());
        slow.insert(slow.end(), map.slow.begin(), map.slow.end());
        cpu.insert(cpu.end(), map.cpu.begin(), map.cpu.end());
    }
    fmt::print("all maps: median {} (aim 2.5x); 99th percentile {} (aim 5x); CPU {}\n", spread(median),
               spread(slow), spread(cpu));
    return EXIT_SUCCESS;
}

/// Peak MiB after one lap of the maps and after two.
Figures memoryOverRaces() {
    Screen screen;
    Harness game({.runtime = {.audio = engine::AudioOutput::Device}});
    game.giveCar(6);
    game.afterFrame = [&] {
        const std::int64_t frame = game.scene().clock.frameCount();
        if (frame < kFramesPerBlock || frame % kFramesPerPicture == 0) screen.showGame(game);
    };
    game.launch();
    Figures peaks;
    for (int race = 1; race <= 2 * kLap; ++race) {
        game.finishLoading();
        runRace(game, *makeDriver(DriverKind::Skilled, game, 1));
        if (race % kLap == 0) peaks.push_back(peakMiB());
    }
    return peaks;
}

/// Simulated seconds of racing for each second of CPU.
Figures racingSpeed(int level) {
    Harness game;
    game.setLevel(level);
    game.launchToMenu();
    const std::clock_t start = std::clock();
    const double begun = game.seconds();
    game.press(game.openRoad());
    game.runUntil([] { return game::PlayerMove::Gover; }, 300);
    return {(game.seconds() - begun) * CLOCKS_PER_SEC / static_cast<double>(std::clock() - start)};
}

double installedMiB() {
    namespace fs = std::filesystem;
    const fs::path content = engine::Resources::shippedFolder();
    std::uintmax_t bytes = fs::file_size(content / "../../bin/fourlane");
    for (const auto& entry : fs::recursive_directory_iterator(content))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return static_cast<double>(bytes) / kMiB;
}

}  // namespace

int bench(const BenchOptions& options) {
    setenv("ALSOFT_DRIVERS", "null", 0);  // Mixes as a sound card would, even on a machine that has none.
    if (options.everyMap) return benchEveryMap(options);
    for (int level : options.levels) {
        const Figures ms = inChild([level] { return raceFrames(level); });
        fmt::print(
            "map {:2}: floor {:.2f} ms; median {:.2f} ms = {:.1f}x (aim 4x); 99th percentile {:.2f} ms = "
            "{:.1f}x (aim 8x); worst {:.1f} ms\n",
            level, ms[0], ms[1], ms[1] / ms[0], ms[2], ms[2] / ms[0], ms[3]);
        fmt::print("        no graphics: {:.0f} simulated seconds for each CPU second (aim 200)\n",
                   inChild([level] { return racingSpeed(level); })[0]);
    }
    if (options.framesOnly) return EXIT_SUCCESS;

    Figures floorStarts, floorMemory, gameStarts, bundles;
    for (int start = 0; start < kStarts; ++start) {
        const Figures floor = inChild(floorStart), game = inChild(gameStart);
        floorStarts.push_back(floor[0]);
        floorMemory.push_back(floor[1]);
        gameStarts.push_back(game[0]);
        bundles.push_back(game[1]);
    }
    const double floorMs = percentile(floorStarts, 0.5), gameMs = percentile(gameStarts, 0.5);
    fmt::print("first frame: floor {:.0f} ms; game {:.0f} ms = {:.1f}x (aim 2x)\n", floorMs, gameMs,
               gameMs / floorMs);
    fmt::print("bundles ready: {:.0f} ms after that (the bar reaches 0.8 at 4000)\n",
               percentile(bundles, 0.5));

    const double floor = percentile(floorMemory, 0.5);
    const Figures peaks = inChild(memoryOverRaces);
    fmt::print("peak memory: floor {:.1f} MiB; {:+.1f} after {} races, {:+.1f} after {} (aim +70)\n", floor,
               peaks[0] - floor, kLap, peaks[1] - floor, 2 * kLap);
    fmt::print("installed: {:.1f} MiB (aim 40)\n", installedMiB());
    return EXIT_SUCCESS;
}

}  // namespace playtest
