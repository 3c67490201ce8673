/*
 * Reads and writes the text source of a road and turns it into points. readSource fills a
 * RoadSource line by line; sampleKnots evaluates the spline with its details; buildTable rounds
 * that to floats and lays the pins on top, while strayPins measures the pins against the unrounded
 * spline. The offsets of details sit behind the real knots in one vector, so readSource insists on
 * the order that writeSource produces: knots, details, pins.
 */
#include "maps/spline/road_source.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace maps {
namespace {

// Leaves a coordinate to the spline: `pin 12 2 _ 1.5 _` pins only y of lane 2 at point 12.
constexpr const char* kFree = "_";

bool readKnot(std::istream& line, CrossSection& knot) {
    for (Point& point : knot) line >> point[0] >> point[1] >> point[2];
    return !line.fail();
}

/// Pins follow the knots, which settle how many points there are.
bool readPin(std::istream& line, int pointCount, Pin& pin) {
    line >> pin.point >> pin.lane;
    for (auto& coordinate : pin.coordinates) {
        std::string word;
        line >> word;
        // A line that ends early leaves the word empty, which is no number and so rejects the pin.
        if (word != kFree && !(std::istringstream(word) >> coordinate.emplace())) return false;
    }
    return pin.lane >= 0 && pin.lane < kLaneCount && pin.point >= 0 && pin.point < pointCount;
}

}  // namespace

std::string mapName(int number) {
    return fmt::format("map{:02}", number);
}

Road sampleKnots(const Road& knots, const KnotLayout& layout) {
    Road road(layout.pointCount(), CrossSection{});
    for (int point = 0; point < std::ssize(road); ++point) {
        // Shares are added up, not assigned, because one knot can come twice for a point near a
        // lane's end.
        for (const auto [knot, weight] : sharesOf(point, layout)) {
            for (int lane = 0; lane < kLaneCount; ++lane) {
                for (int axis : {0, 1, 2}) road[point][lane][axis] += weight * knots[knot][lane][axis];
            }
        }
    }
    return road;
}

Road buildTable(const RoadSource& source) {
    Road road = sampleKnots(source.knots, source.layout());
    for (CrossSection& section : road) {
        for (Point& point : section) {
            for (double& coordinate : point) coordinate = std::stof(fmt::format("{:.7g}", coordinate));
        }
    }
    // Comes after the rounding, so that a pinned float keeps all its bits.
    for (const Pin& pin : source.pins) {
        for (int axis : {0, 1, 2}) {
            if (pin.coordinates[axis]) road[pin.point][pin.lane][axis] = *pin.coordinates[axis];
        }
    }
    return road;
}

std::vector<StrayPin> strayPins(const RoadSource& source) {
    const Road spline = sampleKnots(source.knots, source.layout());
    std::vector<StrayPin> strays;
    for (const Pin& pin : source.pins) {
        for (int axis : {0, 1, 2}) {
            if (!pin.coordinates[axis]) continue;
            const double off = *pin.coordinates[axis] - spline[pin.point][pin.lane][axis];
            if (std::abs(off) > kPinReach) strays.push_back({pin.point, pin.lane, axis, off});
        }
    }
    return strays;
}

RoadSource readSource(const std::filesystem::path& file) {
    std::ifstream in(file);
    RoadSource source;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream line(text);
        std::string keyword;
        if (!(line >> keyword) || keyword.starts_with('#')) continue;
        bool understood = false;
        if (keyword == "knot") {
            // A knot after a detail would be taken for an offset, and one after a pin would change
            // the point count that the pin was checked against.
            understood =
                source.details.empty() && source.pins.empty() && readKnot(line, source.knots.emplace_back());
        } else if (keyword == "detail") {
            int centre = -1;
            // The layout is asked before the offset joins the knots, while knots less details
            // still gives the number of real knots.
            understood = source.pins.empty() && source.knots.size() >= 2 && line >> centre && centre >= 0 &&
                         centre < source.layout().pointCount() && readKnot(line, source.knots.emplace_back());
            source.details.push_back(centre);
        } else if (keyword == "pin") {
            understood = readPin(line, source.layout().pointCount(), source.pins.emplace_back());
        }
        if (!understood) throw std::runtime_error(fmt::format("{}:{}: bad line", file.string(), number));
    }
    // Also reached when the file could not be opened, as the loop then reads nothing.
    if (source.knots.size() - source.details.size() < 2)
        throw std::runtime_error(file.string() + ": no knots to read");
    return source;
}

// Rounds through the same decimal text as writeSource: 1.23456 becomes 1.2346.
Road asWritten(Road knots) {
    for (CrossSection& knot : knots) {
        for (Point& point : knot) {
            for (double& value : point) value = std::stod(fmt::format("{:.{}f}", value, kKnotDecimals));
        }
    }
    return knots;
}

void writeSource(const std::filesystem::path& file, const RoadSource& source) {
    std::ofstream out(file);
    out << "# x y z of lanes 0, 1, 2 and 3\n";
    const int knotCount = source.layout().knotCount;
    for (int k = 0; k < std::ssize(source.knots); ++k) {
        // With 5 real knots, entry 6 is the offset of details[1].
        out << (k < knotCount ? "knot" : fmt::format("detail {:3}", source.details[k - knotCount]));
        for (const Point& point : source.knots[k]) {
            out << fmt::format("  {:9.{}f}", fmt::join(point, " "), kKnotDecimals);
        }
        out << '\n';
    }
    out << "\n# point, lane, x y z\n";
    for (const Pin& pin : source.pins) {
        out << fmt::format("pin {:3} {} ", pin.point, pin.lane);
        // The shortest text that reads back as the same float, so a pin survives the round trip
        // exactly.
        for (const auto& value : pin.coordinates) out << ' ' << (value ? fmt::to_string(*value) : kFree);
        out << '\n';
    }
    // Output is buffered, so a failed write may show only at the flush; a failed open is caught
    // here too.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace maps
