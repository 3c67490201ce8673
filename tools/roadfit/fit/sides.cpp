/*
 * Writes the side vector at each point as two parts along a pair of axes square to the centre
 * line, and solves for all the parts at once. Placed edges, hints, banks, rolls and a mild wish to
 * be level all become wants of one linear fit, weighed by their spreads. Points known to be upside
 * down are gathered first, because they decide where the level wish is reversed or left out.
 */
#include "tools/roadfit/fit/sides.h"

#include <algorithm>
#include <map>

#include "tools/roadfit/fit/facts.h"
#include "tools/roadfit/fit/linear_fit.h"

namespace roadfit {
namespace {

/// Within this many points of a place where the road is upside down, it is not presumed upright.
constexpr int kInversionReach = 30;

/// The way across the road at those points where both edges are placed, or where a hint gives it.
std::map<int, Vec> knownSides(const Design& design) {
    std::map<int, std::vector<Real>> coordinates;
    for (const std::string axis : {"x", "y", "z"}) {
        std::map<int, double> left, found;
        const auto facts = factsAbout(design, axis);
        for (const Fact& fact : facts) {
            if (fact.lane == 0 && fact.doubt == 0) left[fact.point] = fact.value;
        }
        // A second pass, so that a right edge finds its left one in whatever order the facts come.
        for (const Fact& fact : facts) {
            if (fact.lane == kLastLane && left.contains(fact.point))
                found[fact.point] = fact.value - left[fact.point];
        }
        // A hint replaces the difference of the edges where a point has both.
        for (const Fact& fact : factsAbout(design, "side" + axis)) found[fact.point] = fact.value;
        for (const auto& [point, value] : found) coordinates[point].push_back(value);
    }
    std::map<int, Vec> sides;
    for (const auto& [point, side] : coordinates) {
        // Each axis adds at most one value to a point, so three values mean that x, y and z are
        // all known, in that order.
        if (side.size() == 3) sides[point] = unit({side[0], side[1], side[2]});
    }
    return sides;
}

/// The points that a figure says are upside down.
std::vector<bool> invertedPoints(const Design& design) {
    std::vector<bool> inverted(design.pointCount);
    for (const Figure& figure : design.figures) {
        const std::string_view name = figure.measure->name;
        // The whole range must lie past upright: 95 to 110 counts, 80 to 100 does not.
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

}  // namespace

std::vector<Vec> sketchSides(const Design& design, const Course& centre) {
    const int count = design.pointCount;
    std::vector<std::array<Vec, 2>> frames;
    for (int i = 0; i < count; ++i) {
        // Squaring the last axis to the new direction turns it no more than the line itself turns.
        const Vec carried = unit(squareTo(i == 0 ? Vec{1, 0, 0} : frames.back()[0], centre.forward(i)));
        frames.push_back({carried, cross(centre.forward(i), carried)});
    }
    LinearFit fit(2 * count);
    // The side's extent along a direction is the sum of its two parts, each times its axis's
    // extent that way, so it stays linear in the unknowns.
    const auto wantAlong = [&](int i, const Vec& direction, double target, double spread) {
        fit.want(
            {{2 * i, dot(frames[i][0], direction).value}, {2 * i + 1, dot(frames[i][1], direction).value}},
            target, spread);
    };
    const auto wantSide = [&](int i, const Vec& side, double spread) {
        for (const Vec& axis : frames[i]) wantAlong(i, axis, dot(side, axis).value, spread);
    };
    // Steps of 2 tie each part to the same part at the point before, which spreads known sides
    // over the points between.
    for (int i = 2; i < 2 * count; ++i) fit.wantChange(i - 2, i, 0, 0.1);

    std::vector<bool> inverted = invertedPoints(design);
    for (const auto& [i, side] : knownSides(design)) {
        wantSide(i, side, 0.05);
        // Marked before the level wish is made, which would otherwise pull against this known
        // side.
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
        // About 1 where the line runs level, but 100 where it runs straight up and level has no
        // meaning.
        const double spread = 1 / (dot(level, level).value + 0.01);
        // Upright points near an inversion get no wish at all, which leaves them free to roll over
        // gradually.
        if (inverted[i] || !nearInversion) wantSide(i, rightOf(level) * (inverted[i] ? -1 : 1), spread);
    }

    const std::vector<double> parts = fit.solve();
    std::vector<Vec> sides;
    for (int i = 0; i < count; ++i)
        sides.push_back(unit(frames[i][0] * parts[2 * i] + frames[i][1] * parts[2 * i + 1]));
    return sides;
}

}  // namespace roadfit
