// roadfit: fits the roads of maps/knots to the designs of maps/figures, reports on them and draws them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/roadfit/figures/review.h"
#include "tools/roadfit/fit/fit.h"
#include "tools/roadfit/pictures/pictures.h"

namespace {

namespace fs = std::filesystem;
using namespace roadfit;

// Bounds both the map numbers accepted on the command line and the loop that fills the sheet, so
// map numbers run from 1 to 30.
constexpr int kMapCount = 30;

// Filled in by the command line parser. `numbers` stays empty for the sheet command, and an empty
// `pictures` means that no studies are drawn.
struct Options {
    std::vector<int> numbers;
    fs::path folder = FOURLANE_MAPS_DIR;
    fs::path pictures;
    fs::path sheet;
    /// Laying details, the road is held this near where it stands: a fit that found it by other means would
    /// otherwise first move it toward what the fit itself prefers, and lose figures that it meets.
    double holding = 0.1;

    fs::path fileOf(const char* kind, int number) const {
        return folder / kind / (maps::mapName(number) + ".txt");
    }
};

void reportStrayPins(const maps::RoadSource& source) {
    for (const maps::StrayPin& pin : maps::strayPins(source)) {
        fmt::print("  PIN     point {} lane {}: {} is {:.3f} off the spline\n", pin.point, pin.lane,
                   "xyz"[pin.axis], pin.off);
    }
}

// None leaves the knots file untouched. Afresh drops the knots and details it holds, while Tighten
// and Detail start from them, Detail after adding more.
enum class Refit { None, Afresh, Tighten, Detail };

void study(const Options& options, int number, Refit refit) {
    const Design design = readDesign(options.fileOf("figures", number));
    const fs::path file = options.fileOf("knots", number);
    if (refit != Refit::None) {
        // Read even for a fresh fit, because a road drawn by hand has to be written back with its
        // own knots and details.
        maps::RoadSource source = maps::readSource(file);
        if (design.drawnByHand) {
            // Its knots stay as drawn; only its pins are renewed.
        } else if (refit == Refit::Afresh) {
            source = {fitKnots(design)};
        } else {
            // Details go in first, so that the tightening below is handed the source with them in
            // it.
            if (refit == Refit::Detail) addDetails(design, source);
            source.knots = tightenKnots(design, source.knots, source.details,
                                        refit == Refit::Detail ? options.holding : 0);
        }
        // The pins always come from the design; those read from the file are dropped.
        maps::writeSource(file, {source.knots, design.pins, source.details});
    }

    // Read back from disk, so that the report describes the file itself and not the knots in
    // memory.
    const maps::RoadSource source = maps::readSource(file);
    const maps::Road road = maps::buildTable(source);
    if (std::ssize(road) != design.pointCount)
        throw std::runtime_error(file.string() + ": wrong number of knots");
    const Review review = reviewRoad(design, road);
    const std::string summary = fmt::format(
        "{}: {} pins, {} figures, {:.1f}% met ({} missed), {:.1f}% with slack ({}), {} flaws",
        maps::mapName(number), design.pins.size(), review.figureCount, 100 * review.shareMet(),
        review.misses.size(), 100 * review.shareMetWithSlack(), review.slackMisses, review.flaws.size());
    fmt::print("{}\n{}", summary, review.details());
    reportStrayPins(source);
    if (options.pictures.empty()) return;
    fs::create_directories(options.pictures);
    drawStudy(options.pictures / (maps::mapName(number) + ".png"), summary, road, review);
}

// Roads are gathered in number order because drawSheet labels them by position, the first as map
// 1.
void drawAll(const Options& options) {
    std::vector<maps::Road> roads;
    for (int number = 1; number <= kMapCount; ++number) {
        roads.push_back(maps::buildTable(maps::readSource(options.fileOf("knots", number))));
    }
    drawSheet(options.sheet, roads);
}

}  // namespace

// An exception while a map is studied ends the run with status 1. Maps earlier in the list have
// been dealt with by then, and later ones are not touched.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Fits the roads to their design figures.");
    // Exactly one subcommand is needed. Subcommands take on the fallthrough setting when they are
    // created, so it is set before them; it lets `--maps` follow the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--maps", options.folder, "The folder that holds figures/ and knots/");
    CLI::App* fit = app.add_subcommand("fit", "Fit maps, write their knots and report on them");
    CLI::App* tighten =
        app.add_subcommand("tighten", "Fit maps again from their knots as they stand, write and report");
    CLI::App* detail = app.add_subcommand(
        "detail", "Add details to maps where they miss figures, then tighten them, write and report");
    detail
        ->add_option("--holding", options.holding,
                     "How near where it stands the road is held; 0 holds it not at all")
        ->check(CLI::NonNegativeNumber);
    CLI::App* check = app.add_subcommand("check", "Report on maps as they stand");
    for (CLI::App* command : {fit, tighten, detail, check}) {
        command->add_option("numbers", options.numbers, "The maps")
            ->required()
            ->check(CLI::Range(1, kMapCount));
        command->add_option("--pictures", options.pictures, "A folder for a picture of each map");
    }
    CLI::App* sheet = app.add_subcommand("sheet", "Draw all the courses on one sheet");
    sheet->add_option("file", options.sheet, "The PNG to write")->required();
    // The macro itself returns from main for help and for bad arguments, so those do not reach the
    // handler below.
    CLI11_PARSE(app, argc, argv);

    if (sheet->parsed()) drawAll(options);
    // Both check and sheet come out as None; for sheet the list of numbers is empty and the loop
    // does nothing.
    const Refit refit = fit->parsed()       ? Refit::Afresh
                        : tighten->parsed() ? Refit::Tighten
                        : detail->parsed()  ? Refit::Detail
                                            : Refit::None;
    for (int number : options.numbers) study(options, number, refit);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
