#include "tools/roadfit/fit/sketch.h"

#include <algorithm>
#include <map>

#include "tools/roadfit/fit/facts.h"
#include "tools/roadfit/fit/linear_fit.h"

// The last argument of every `want` is how far the sketch may stray from it, in the unit of the quantity.

namespace roadfit {
namespace {

using Profile = std::vector<double>;

constexpr double kUsualStep = 4.6;
/// A heading left more open than this many degrees says nothing about which turn the road is in.
constexpr double kVagueHeading = 45;
/// Within this many points of a place where the road is upside down, it is not presumed upright.
constexpr int kInversionReach = 30;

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

/// The way across the road at those points where both edges are placed, or where a hint gives it.
std::map<int, Vec> knownSides(const Design& design) {
    std::map<int, std::vector<Real>> coordinates;
    for (const std::string axis : {"x", "y", "z"}) {
        std::map<int, double> left, found;
        const auto facts = factsAbout(design, axis);
        for (const Fact& fact : facts) {
            if (fact.lane == 0 && fact.doubt == 0) left[fact.point] = fact.value;
        }
        for (const Fact& fact : facts) {
            if (fact.lane == kLastLane && left.contains(fact.point))
                found[fact.point] = fact.value - left[fact.point];
        }
        for (const Fact& fact : factsAbout(design, "side" + axis)) found[fact.point] = fact.value;
        for (const auto& [point, value] : found) coordinates[point].push_back(value);
    }
    std::map<int, Vec> sides;
    for (const auto& [point, side] : coordinates) {
        if (side.size() == 3) sides[point] = unit({side[0], side[1], side[2]});
    }
    return sides;
}

/// The points that a figure says are upside down.
std::vector<bool> invertedPoints(const Design& design) {
    std::vector<bool> inverted(design.pointCount);
    for (const Figure& figure : design.figures) {
        const std::string_view name = figure.measure->name;
        const bool beyondUpright = figure.low.value >= 90 || figure.high.value <= -90;
        if (!(name == "up" && figure.high.value <= 0) &&
            !((name == "tilt" || name == "roll") && beyondUpright))
            continue;
        if (figure.at) inverted[*figure.at] = true;
        if (figure.statistic != Statistic::Every) continue;
        std::fill(inverted.begin() + figure.stretch.first, inverted.begin() + figure.stretch.last + 1, true);
    }
    return inverted;
}

/// The unit vector across the road at every point. It is solved for in a frame that is carried along the
/// centre line without rolling, so that least change means least twist.
std::vector<Vec> sketchSides(const Design& design, const Course& centre) {
    const int count = design.pointCount;
    std::vector<std::array<Vec, 2>> frames;
    for (int i = 0; i < count; ++i) {
        const Vec carried = unit(squareTo(i == 0 ? Vec{1, 0, 0} : frames.back()[0], centre.forward(i)));
        frames.push_back({carried, cross(centre.forward(i), carried)});
    }
    LinearFit fit(2 * count);
    const auto wantAlong = [&](int i, const Vec& direction, double target, double spread) {
        fit.want(
            {{2 * i, dot(frames[i][0], direction).value}, {2 * i + 1, dot(frames[i][1], direction).value}},
            target, spread);
    };
    const auto wantSide = [&](int i, const Vec& side, double spread) {
        for (const Vec& axis : frames[i]) wantAlong(i, axis, dot(side, axis).value, spread);
    };
    for (int i = 2; i < 2 * count; ++i) fit.wantChange(i - 2, i, 0, 0.1);

    std::vector<bool> inverted = invertedPoints(design);
    for (const auto& [i, side] : knownSides(design)) {
        wantSide(i, side, 0.05);
        if (dot(side, rightOf(centre.forward(i))).value < 0) inverted[i] = true;
    }
    for (const char* measure : {"bank", "squarebank"}) {
        for (const Fact& fact : factsAbout(design, measure)) {
            if (fact.doubt == 0)
                wantAlong(fact.point, {0, 1, 0}, std::sin(fact.value / kDegreesPerRadian), 0.2);
        }
    }
    for (const Fact& fact : factsAbout(design, "roll")) {
        const Vec forward = centre.forward(fact.point);
        const double radians = fact.value / kDegreesPerRadian;
        wantSide(fact.point,
                 rightOf(forward) * std::cos(radians) + cross(forward, rightOf(forward)) * std::sin(radians),
                 0.2 + fact.doubt / kDegreesPerRadian);
    }
    for (int i = 0; i < count; ++i) {
        const bool nearInversion =
            std::any_of(inverted.begin() + std::max(i - kInversionReach, 0),
                        inverted.begin() + std::min(i + kInversionReach, count), std::identity{});
        const Vec level = plan(centre.forward(i));
        const double spread = 1 / (dot(level, level).value + 0.01);
        if (inverted[i] || !nearInversion) wantSide(i, rightOf(level) * (inverted[i] ? -1 : 1), spread);
    }

    const Profile parts = fit.solve();
    std::vector<Vec> sides;
    for (int i = 0; i < count; ++i)
        sides.push_back(unit(frames[i][0] * parts[2 * i] + frames[i][1] * parts[2 * i + 1]));
    return sides;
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
