// Holds a figure against a course. The test asks whether the readings are within tolerance; the fit pulls
// the same readings toward their bounds.
#pragma once

#include "tools/roadfit/figures/design.h"

namespace roadfit {

/// A value measured on the course, and where the figure wants it.
struct Reading {
    Real value;
    Bound low, high;
    int point = 0;
};

/// The value that the figure is about, and any others along its stretch that overstep it.
std::vector<Reading> takeReadings(const Figure& figure, const Course& course);

/// How far beyond its rounding a bound of this figure may be missed, in the figure's own unit.
double slackOf(const Figure& figure, double bound, const Course& course);

/// How closely a figure is held: to the rounding of its numbers as written, or also within the slack. A
/// figure that the course's other figures contradict is given its slack either way.
enum class Tolerance { Rounding, Slack };

/// The reading furthest out of tolerance; none if the figure is met.
std::optional<Reading> findMiss(const Figure& figure, const Course& course,
                                Tolerance tolerance = Tolerance::Rounding);

}  // namespace roadfit
