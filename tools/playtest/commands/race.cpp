/*
 * Plays one race from the menu with a scripted driver and prints its outcome as two lines of JSON.
 * The save is prepared before the launch, pictures hang on the harness's per-frame callback, and
 * runRace plays the race itself, with a trace if one was asked for. The exit code tells whether
 * the race was finished, whatever the rank.
 */
#include <fstream>

#include "game/data/player_model.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/harness/race_run.h"

namespace playtest {
namespace {

/// Effects move only while they are drawn, so the frames that lead up to a picture are drawn too.
constexpr double kRunUpSeconds = 0.25;

void takeShots(Harness& game, const RaceOptions& options) {
    std::filesystem::create_directories(options.shots);
    // The callback stays in the game after this call returns, so `options` must outlive the last
    // frame.
    game.afterFrame = [&game, &options, due = game.seconds(), count = 0]() mutable {
        if (game.seconds() < due - kRunUpSeconds) return;
        const engine::Image picture = game.screenshot();
        if (game.seconds() < due) return;
        picture.savePng(options.shots / fmt::format("{:04}.png", count++));
        // Counted from the last due time rather than from now, so lateness does not add up. With a
        // start at 3 s and 2 s between shots, the next is due at 5 s and drawing begins at 4.75 s.
        due += options.shotSeconds;
    };
    // Called once by hand, so 0000.png shows the menu before another frame has run.
    game.afterFrame();
}

void report(int level, const RaceResult& result) {
    const RaceFigures& figures = result.figures;
    fmt::print(
        R"({{"all_falls":{},"unprovoked_falls":{},"all_explosions":{},"most_respawns":{},"landings":{},)"
        R"("racing_steps":{},"under_road":{},"nose_astray":{},"out_of_view":{},)"
        R"("behind_road":{},"through_road":{},"camera_turn":{:.2f},"parking":{:.2f},"shoving":{:.2f}}})"
        "\n",
        figures.falls, figures.unprovokedFalls, figures.explosions, figures.mostRespawns, figures.landings,
        figures.racingSteps, figures.stepsUnderRoad, figures.stepsNoseAstray, figures.stepsOutOfView,
        figures.stepsBehindRoad, figures.passesThroughRoad, figures.fastestCameraTurn, figures.worstParking,
        figures.shoving);
    // The hash is printed as text, since a JSON reader that keeps numbers as doubles would round a
    // large one.
    fmt::print(
        R"({{"level":{},"finished":{},"rank":{},"reward":{},"seconds":{:.2f},"falls":{},"explosions":{},"state_hash":"{:016x}"}})"
        "\n",
        level, result.finished, result.rank, result.reward,
        static_cast<double>(figures.playerSteps) / engine::kStepsPerSecond, figures.playerFalls,
        figures.playerExplosions, figures.hash);
}

}  // namespace

int race(const RaceOptions& options) {
    // Opened before the game is built, so a bad path fails at once.
    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace);
        if (!trace) engine::fail("cannot write {}", options.trace.string());
    }

    Harness game(options.harness);
    if (options.level) game.setLevel(*options.level);
    if (options.car) game.giveCar(*options.car);
    game.launchToMenu();
    if (!options.shots.empty()) takeShots(game, options);

    // Read before the race, so the report names the level that was played even if the race changes
    // it.
    const int level = game::PlayerModel::Date().gamepass;
    const auto driver = makeDriver(options.driver, game, options.harness.runtime.seed);
    const RaceResult result = runRace(game, *driver, trace.is_open() ? &trace : nullptr);
    report(level, result);
    return result.finished ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace playtest
