// Finds the knots whose road meets a design, by damped Gauss-Newton steps from a sketch. The figures start
// loose and tighten, so that the road settles into their shape before their detail.
#pragma once

#include "tools/roadfit/figures/design.h"

namespace roadfit {

maps::Road fitKnots(const Design& design);

/// Adds details, flat to begin with, around each point where the road of `source` misses a figure.
void addDetails(const Design& design, maps::RoadSource& source);

/// Fits again from knots whose road is already in the shape of the design, to meet its figures more closely.
/// `details` are the centres of the details that follow the knots in `knots`. If `holding` is more than 0,
/// the road is held within about that distance of where it stands, so that little but the details moves.
maps::Road tightenKnots(const Design& design, maps::Road knots, const std::vector<int>& details = {},
                        double holding = 0);

}  // namespace roadfit
