// The source of one road, as kept in maps/knots: the knots of its four lanes, and the coordinates that are
// pinned to an exact float on top of the spline.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "maps/spline/lane_spline.h"

namespace maps {

using Point = std::array<double, 3>;
using CrossSection = std::array<Point, kLaneCount>;
/// A cross-section for each point, or for each knot, from start to finish.
using Road = std::vector<CrossSection>;

struct Pin {
    int point = 0;
    int lane = 0;
    std::array<std::optional<float>, 3> coordinates;
};

/// Knots are written to this many decimals, and read back as written.
inline constexpr int kKnotDecimals = 4;

/// The knots as they read back once written.
Road asWritten(Road knots);

struct RoadSource {
    /// The knots, and after them the offset that each detail adds at its centre.
    Road knots;
    std::vector<Pin> pins;
    std::vector<int> details;  ///< As in `KnotLayout`.

    KnotLayout layout() const { return {static_cast<int>(knots.size() - details.size()), details}; }
};

/// "map07" for 7.
std::string mapName(int number);

/// The spline through `knots`, and its details, at full precision.
Road sampleKnots(const Road& knots, const KnotLayout& layout);

/// The road as the game holds it: each coordinate a float of seven significant digits, or its pin.
Road buildTable(const RoadSource& source);

/// A pinned coordinate further than this from the spline stands out of its lane as a bump or a step.
inline constexpr double kPinReach = 0.02;

struct StrayPin {
    int point = 0;
    int lane = 0;
    int axis = 0;
    double off = 0;  ///< The pin less the spline.
};

/// The pinned coordinates that lie further than `kPinReach` from the spline through the knots.
std::vector<StrayPin> strayPins(const RoadSource& source);

/// Both throw std::runtime_error, naming the file and what is wrong with it.
RoadSource readSource(const std::filesystem::path& file);
void writeSource(const std::filesystem::path& file, const RoadSource& source);

}  // namespace maps
