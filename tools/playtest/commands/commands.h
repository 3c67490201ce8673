// The commands of `playtest`. Each returns the program's exit status.
#pragma once

#include <filesystem>
#include <optional>

#include "tools/playtest/harness/drivers.h"

namespace playtest {

/// Prints the road table of map `number`, from 1, as CSV.
int printRoads(int number);

struct RaceOptions {
    HarnessSettings harness;
    std::optional<int> level;
    std::optional<int> car;
    DriverKind driver = DriverKind::Skilled;
    std::filesystem::path trace;
    std::filesystem::path shots;
    double shotSeconds = 2;
};

int race(const RaceOptions& options);

/// Saves a picture of every screen, panel, popup and advert view, at `size` pixels, in `folder`.
int drawScreens(const std::filesystem::path& folder, glm::ivec2 size);

struct SoakOptions {
    double hours = 1;
    std::uint64_t seed = 1;
    std::optional<std::string> configText;  ///< For the SDK, in place of the built-in one.
};

/// The first logged error, counter out of range or race that cannot end is an Error.
int soak(const SoakOptions& options);

int kills(int count, std::uint64_t seed);

struct BenchOptions {
    std::vector<int> levels{11, 8, 3};  ///< A light, a typical and the heaviest map.
    bool framesOnly = false;
    bool everyMap = false;     ///< Frames alone, on every map, in place of the levels.
    std::vector<int> maps;     ///< Of every map, only these, if any are given.
    int rounds = 1;            ///< Of every map.
    std::size_t frames = 900;  ///< At most, of each race, with every map.
};

/// Needs a display.
int bench(const BenchOptions& options);

}  // namespace playtest
