// The figures of a design that are plain enough to sketch a course from: one value at one point, or one
// change over a stretch.
#pragma once

#include "tools/roadfit/figures/design.h"

namespace roadfit {

struct Fact {
    int point;
    double value;
    double doubt;  ///< Half the range that the figure leaves open.
    int lane;
};

struct StretchFact {
    Stretch stretch;
    double value;
};

/// What the figures and pins say of `measure` at single points, in order of point.
std::vector<Fact> factsAbout(const Design& design, std::string_view measure);

/// The values given for a measure of whole stretches, or the changes given for a measure of points.
std::vector<StretchFact> stretchFactsAbout(const Design& design, std::string_view measure);

}  // namespace roadfit
