// What the fit minimises: how far the road is from its pins and figures, and how far from a road that is good
// to drive. Every term is a residual in units of its own spread, so that 1 is an ordinary amount to be out.
#pragma once

#include <functional>

#include "tools/roadfit/figures/design.h"

namespace roadfit {

std::vector<bool> pinnedCoordinates(const Design& design);

/// Is handed each residual, and the weight that its square carries at present.
using ResidualSink = std::function<void(Real residual, double weight)>;

struct Objective {
    const Design& design;
    maps::KnotLayout layout{maps::knotCountFor(design.pointCount)};
    /// The coordinates that the pins hold, numbered by coordinateIndex.
    std::vector<bool> pinned = pinnedCoordinates(design);
    /// Widens the spread of all pins and figures, while the road is still far from them.
    double looseness = 1;
    /// The share of its rounding by which a figure may be off its value, or beyond its bounds, and not pull.
    double band = 0;
    /// A figure that is out by more than this many spreads pulls less and less, as it may well be mistaken.
    double outlier = 8;
    /// Narrows the spread of each figure.
    std::vector<double> emphasis = std::vector<double>(design.figures.size(), 1);
    /// Moves the bounds of each figure, in its own unit, so that a figure that the road's manners hold back
    /// is aimed beyond and comes to rest on its bound.
    std::vector<double> aims = std::vector<double>(design.figures.size(), 0);

    /// If not empty, the road that the spline is held near, each coordinate within `anchorSpread`.
    maps::Road anchor;
    double anchorSpread = 1;

    /// The total cost of the road through `knots`, whose residuals go to `sink` if there is one. The pins
    /// hold the spline; everything else is measured on the road as the game will hold it, pins and all.
    double cost(const maps::Road& knots, const ResidualSink& sink = {}) const;
};

}  // namespace roadfit
