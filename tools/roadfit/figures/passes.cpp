/*
 * Finds where two stretches of a line pass each other. nearestOf compares all pairs of their
 * points, and crossingOf starts from the nearest pair seen from above and moves along both
 * directions to where the lines cross.
 */
#include "tools/roadfit/figures/passes.h"

#include <limits>
#include <utility>

namespace roadfit {
namespace {

/// How many steps from the nearest points a crossing may lie and still be theirs.
constexpr double kCrossingReach = 3;

std::pair<int, int> nearestPoints(const Probe& probe, bool fromAbove) {
    // Only indices come out of the search, so an untraced course will do.
    const Course course = probe.course.traced(false);
    std::vector<Vec> others;
    for (int j = probe.other.first; j <= probe.other.last; ++j) others.push_back(course.point(probe.lane, j));

    std::pair nearest{probe.stretch.first, probe.other.first};
    double least = std::numeric_limits<double>::infinity();
    for (int i = probe.stretch.first; i <= probe.stretch.last; ++i) {
        const Vec here = course.point(probe.lane, i);
        for (int j = 0; j < std::ssize(others); ++j) {
            const Vec apart = fromAbove ? plan(others[j] - here) : others[j] - here;
            // Squares order just as lengths do, and on a tie the earlier pair stays.
            if (const double squared = dot(apart, apart).value; squared < least) {
                least = squared;
                nearest = {i, probe.other.first + j};
            }
        }
    }
    return nearest;
}

Real planCross(const Vec& a, const Vec& b) {
    return a.x * b.z - a.z * b.x;
}

}  // namespace

Meeting nearestOf(const Probe& probe, bool fromAbove) {
    const auto passAt = [&](int i) {
        // Halved so that one unit of direction is about one step.
        return Pass{probe.course.point(probe.lane, i), probe.course.chord(probe.lane, i, {}) * 0.5};
    };
    const auto [i, j] = nearestPoints(probe, fromAbove);
    return {passAt(i), passAt(j)};
}

Meeting crossingOf(const Probe& probe) {
    const Meeting near = nearestOf(probe, true);
    const Real area = planCross(near.first.direction, near.second.direction);
    // Solves first + s * direction = second + t * direction in plan; parallel directions have no
    // area.
    const Real s = planCross(near.apart(), near.second.direction) / area;
    const Real t = planCross(near.apart(), near.first.direction) / area;
    // Nearly parallel passes cross far off, so their nearest points stand instead.
    if (std::abs(s.value) > kCrossingReach || std::abs(t.value) > kCrossingReach) return near;
    const auto advance = [](const Pass& pass, Real steps) {
        return Pass{pass.place + pass.direction * steps, pass.direction};
    };
    // Each pass keeps its own height here, which clearance compares.
    return {advance(near.first, s), advance(near.second, t)};
}

}  // namespace roadfit
