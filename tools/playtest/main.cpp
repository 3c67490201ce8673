// playtest: the whole game on a simulated clock, driven by script. For development; it is not installed.

#include <CLI/CLI.hpp>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "game/data/layout.h"
#include "game/paths/mapdata.h"
#include "tools/playtest/commands/commands.h"

namespace {

using namespace playtest;

// The callback runs during `parse`, long after this function has returned. CLI11 keeps a reference
// to the option's target, so the target lives in a shared pointer that the callback holds.
// `status` is `main`'s own variable and outlives the parse. The other commands are built in the
// same way.
void addRoads(CLI::App& app, int& status) {
    const auto map = std::make_shared<int>();
    CLI::App* command = app.add_subcommand("roads", "Print a map's road table as CSV");
    command->add_option("--map", *map)->required()->check(CLI::Range(1, game::Mapdata::kMapCount));
    command->callback([map, &status] { status = printRoads(*map); });
}

/// A window's size, given as WxH.
void addSize(CLI::App& command, std::vector<int>& size, const std::string& description) {
    // `540x960` is split at the x into two numbers, and each of them must lie in the range.
    command.add_option("--size", size, description)->expected(2)->delimiter('x')->check(CLI::Range(64, 4096));
}

void addRace(CLI::App& app, int& status) {
    const auto options = std::make_shared<RaceOptions>();
    const std::map<std::string, DriverKind> drivers{
        {"hold", DriverKind::Hold}, {"skilled", DriverKind::Skilled}, {"monkey", DriverKind::Monkey}};
    CLI::App* command =
        app.add_subcommand("race", "Launch, race until all six cars have parked, take the reward");
    command->add_option("--level", options->level, "Presets the save")->check(CLI::PositiveNumber);
    command->add_option("--car", options->car, "Presets the save")
        ->check(CLI::Range(0, game::kCarModelCount - 1));
    command->add_option("--seed", options->harness.runtime.seed);
    // Turns the word into its enum value. A word outside the table is a parse error, so `race` is
    // not run.
    command->add_option("--driver", options->driver)->transform(CLI::CheckedTransformer(drivers));
    command->add_option("--fps", options->harness.framesPerSecond, "Simulated frames a second")
        ->check(CLI::Range(5, 1000));
    command->add_option("--data-dir", options->harness.runtime.dataFolder,
                        "Without it the save is a temporary one");
    command->add_option("--trace", options->trace, "CSV file: a row for each car in each step");
    command->add_option("--shots", options->shots, "Folder for pictures of the race");
    command->add_option("--shot-every", options->shotSeconds, "Seconds between pictures")
        ->check(CLI::PositiveNumber);
    // Stays empty unless `--size` is given, which is how the callback knows to leave the harness's
    // own screen size alone.
    const auto size = std::make_shared<std::vector<int>>();
    addSize(*command, *size, "WxH of the pictures, in pixels");
    command->callback([options, size, &status] {
        if (!size->empty()) options->harness.runtime.screenSize = {(*size)[0], (*size)[1]};
        status = race(*options);
    });
}

void addScreens(CLI::App& app, int& status) {
    const auto folder = std::make_shared<std::filesystem::path>();
    // Starts with the default size, which a given `--size` replaces. Either way there are two
    // elements, so the callback may index them without a check.
    const auto size = std::make_shared<std::vector<int>>(std::vector{540, 960});
    CLI::App* command = app.add_subcommand("screens", "Draw every screen, panel, popup and advert view");
    command->add_option("--out", *folder, "Folder for the pictures")->required();
    addSize(*command, *size, "WxH, in pixels");
    command->callback([folder, size, &status] { status = drawScreens(*folder, {(*size)[0], (*size)[1]}); });
}

void addSoak(CLI::App& app, int& status) {
    const auto options = std::make_shared<SoakOptions>();
    CLI::App* command =
        app.add_subcommand("soak", "Let a monkey play for simulated hours, and look for faults");
    command->add_option("--hours", options->hours)->check(CLI::PositiveNumber);
    command->add_option("--seed", options->seed);
    // The file is read while the options are processed, before the callback starts the soak, so
    // `soak` is handed the text and not the path.
    command->add_option_function<std::string>(
        "--config", [options](const std::string& file) { options->configText = engine::readFile(file); },
        "Replaces the built-in SDK configuration");
    command->callback([options, &status] { status = soak(*options); });
}

void addKills(CLI::App& app, int& status) {
    // The numbers set here are the defaults, which stand when the option is left out.
    const auto count = std::make_shared<int>(100);
    const auto seed = std::make_shared<std::uint64_t>(1);
    CLI::App* command = app.add_subcommand("kills", "Kill the game while it saves, and check what is left");
    command->add_option("--count", *count)->check(CLI::PositiveNumber);
    command->add_option("--seed", *seed);
    command->callback([count, seed, &status] { status = kills(*count, *seed); });
}

// Each option is checked only against its own range. Nothing here ties `--maps` or `--rounds` to
// `--every-map`, so combinations reach `bench` as they were typed.
void addBench(CLI::App& app, int& status) {
    const auto options = std::make_shared<BenchOptions>();
    CLI::App* command = app.add_subcommand("bench", "Measure speed and memory beside an empty window's");
    command->add_option("--level", options->levels, "The levels to race")->check(CLI::PositiveNumber);
    command->add_flag("--frames-only", options->framesOnly, "Leave out start-up and memory");
    command->add_flag("--every-map", options->everyMap,
                      "Race every map and give its frames and CPU as ratios to the floor");
    command->add_option("--maps", options->maps, "With every map, only these")
        ->check(CLI::Range(1, game::Mapdata::kMapCount));
    command->add_option("--rounds", options->rounds, "Of every map, for the spread")
        ->check(CLI::PositiveNumber);
    command->add_option("--frames", options->frames, "Race frames measured on each map")
        ->check(CLI::Range(200, 100000));
    command->callback([options, &status] { status = bench(*options); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Fourlane by script", "playtest");
    // Exactly one command must be named, so at most one callback writes `status`.
    app.require_subcommand(1);
    // Puts the program's name before a parse error and keeps the message to one line.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("playtest: {}\n", error.what()); });
    // Failure until a command says otherwise: when a callback throws, `status` has not been
    // assigned and the program still exits with an error.
    int status = EXIT_FAILURE;
    addRoads(app, status);
    addRace(app, status);
    addScreens(app, status);
    addSoak(app, status);
    addKills(app, status);
    addBench(app, status);
    try {
        // Parsing also runs the chosen command, through its callback. Errors of the command itself
        // therefore arrive at the handlers below too.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `--help` comes this way as well, and `exit` prints the help and returns 0 for it. This
        // handler has to stand before the general one, because `ParseError` is itself a
        // `std::exception`.
        return app.exit(error);
    } catch (const std::exception& failure) {
        engine::logError(fmt::format("playtest: {}", failure.what()));
    }
    return status;
}
