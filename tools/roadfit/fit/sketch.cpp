#include "tools/roadfit/fit/sketch.h"

#include <algorithm>

#include "tools/roadfit/fit/facts.h"
#include "tools/roadfit/fit/linear_fit.h"
#include "tools/roadfit/fit/sides.h"

// The last argument of every `want` is how far the sketch may stray from it, in the unit of the quantity.

namespace roadfit {
namespace {

using Profile = std::vector<double>;

constexpr double kUsualStep = 4.6;
/// A heading left more open than this many degrees says nothing about which turn the road is in.
constexpr double kVagueHeading = 45;

/// The step that a fact about point i speaks of.
int stepAt(int point, const Design& design) {
    return std::min(point, design.pointCount - 2);
}

Profile sketchSteps(const Design& design) {
    LinearFit distance(design.pointCount);
    distance.wantValue(0, 0, 0.1);
    for (int i = 1; i < design.pointCount; ++i) distance.wantChange(i - 1, i, kUsualStep, 10);
    for (int i = 1; i + 1 < design.pointCount; ++i) distance.wantBend(i, 0, 0.5);
    for (const Fact& fact : factsAbout(design, "distance")) distance.wantValue(fact.point, fact.value, 1);
    for (const Fact& fact : factsAbout(design, "step")) {
        const int i = stepAt(fact.point, design);
        distance.wantChange(i, i + 1, fact.value, 0.5 + fact.doubt);
    }
    for (const auto& [measure, share] : {std::pair{"length", 0.01}, {"planlength", 0.05}}) {
        for (const auto& [stretch, value] : stretchFactsAbout(design, measure)) {
            distance.wantChange(stretch.first, stretch.last, value, 0.5 + share * value);
        }
    }
    Profile steps = distance.solve();
    for (size_t i = 0; i + 1 < steps.size(); ++i) steps[i] = std::max(steps[i + 1] - steps[i], 0.5);
    steps.pop_back();
    return steps;
}

Profile sketchHeadings(const Design& design) {
    LinearFit heading(design.pointCount);
    heading.wantValue(0, 0, 1);
    for (int i = 1; i < design.pointCount; ++i) heading.wantChange(i - 1, i, 0, 3);
    for (const char* measure : {"turn", "heading"}) {
        for (const auto& [stretch, value] : stretchFactsAbout(design, measure)) {
            // A turn over most of the course says little about where the turning is done.
            if (2 * (stretch.last - stretch.first) < design.pointCount) {
                heading.wantChange(stretch.first, stretch.last, value, 1);
            }
        }
    }
    // The turns alone tell which of its values, 360 apart, each heading stands for.
    const Profile turned = heading.solve();
    double correction = 0;
    for (const Fact& fact : factsAbout(design, "heading")) {
        if (fact.doubt > kVagueHeading) continue;
        const double value = nearestTurn(fact.value, turned[fact.point] + correction).value;
        correction = value - turned[fact.point];
        heading.wantValue(fact.point, value, 1 + fact.doubt);
    }
    return heading.solve();
}

Profile sketchHeights(const Design& design, const Profile& steps) {
    LinearFit height(design.pointCount);
    for (int i = 1; i < design.pointCount; ++i) height.wantChange(i - 1, i, 0, 5);
    for (int i = 1; i + 1 < design.pointCount; ++i) height.wantBend(i, 0, 0.3);
    for (const Fact& fact : factsAbout(design, "y")) height.wantValue(fact.point, fact.value, 1 + fact.doubt);
    for (const auto& [stretch, value] : stretchFactsAbout(design, "y")) {
        height.wantChange(stretch.first, stretch.last, value, 1);
    }
    const auto wantSlope = [&](const Fact& fact, double radians) {
        const int i = stepAt(fact.point, design);
        height.wantChange(i, i + 1, steps[i] * std::sin(radians), 0.5 + 0.1 * fact.doubt);
    };
    for (const Fact& fact : factsAbout(design, "pitch")) wantSlope(fact, fact.value / kDegreesPerRadian);
    for (const Fact& fact : factsAbout(design, "grade")) wantSlope(fact, std::atan(fact.value / 100));
    return height.solve();
}

/// The coordinate that moves most nearly by `moves` from point to point and passes through its known values.
Profile warp(const Design& design, std::string_view coordinate, const Profile& moves) {
    LinearFit fit(design.pointCount);
    for (int i = 1; i < design.pointCount; ++i) fit.wantChange(i - 1, i, moves[i - 1], 5);
    for (int i = 1; i + 1 < design.pointCount; ++i) fit.wantBend(i, moves[i] - moves[i - 1], 0.2);
    for (const Fact& fact : factsAbout(design, coordinate)) {
        fit.wantValue(fact.point, fact.value, (fact.lane == kCentre ? 1 : 4) + fact.doubt);
    }
    return fit.solve();
}

/// A road of no width: all four lanes on the centre line.
maps::Road sketchCentre(const Design& design) {
    const Profile steps = sketchSteps(design);
    const Profile headings = sketchHeadings(design);
    const Profile y = sketchHeights(design, steps);
    Profile eastward, northward;
    for (size_t i = 0; i < steps.size(); ++i) {
        const double sine = (y[i + 1] - y[i]) / steps[i];
        const double run = steps[i] * std::sqrt(std::max(1 - sine * sine, 0.01));
        eastward.push_back(run * std::sin(headings[i] / kDegreesPerRadian));
        northward.push_back(run * std::cos(headings[i] / kDegreesPerRadian));
    }
    const Profile x = warp(design, "x", eastward);
    const Profile z = warp(design, "z", northward);
    maps::Road road(design.pointCount);
    for (size_t i = 0; i < road.size(); ++i) road[i].fill({x[i], y[i], z[i]});
    return road;
}

}  // namespace

maps::Road sketchKnots(const Design& design) {
    const maps::Road line = sketchCentre(design);
    const Course centre(line, design.centre);
    const std::vector<Vec> sides = sketchSides(design, centre);

    maps::Road knots(maps::knotCountFor(design.pointCount));
    for (size_t k = 0; k < knots.size(); ++k) {
        const double place =
            static_cast<double>(k * centre.lastPoint()) / static_cast<double>(knots.size() - 1);
        const int i = static_cast<int>(place);
        const Vec middle = centre.point(kCentre, i) + centre.step(kCentre, i) * (place - i);
        for (int lane = 0; lane < maps::kLaneCount; ++lane) {
            const Vec knot =
                middle + sides[i] * (kUsualWidth * (static_cast<double>(lane) / kLastLane - 0.5));
            knots[k][lane] = {knot.x.value, knot.y.value, knot.z.value};
        }
    }
    return knots;
}

}  // namespace roadfit
