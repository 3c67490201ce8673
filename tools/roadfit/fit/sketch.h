// A first road for the fit to start from, near enough that every bend and loop is in its place. It reckons
// the centre line from lengths, headings and heights, warps it through the known positions, and lays the
// lanes across it.
#pragma once

#include "tools/roadfit/figures/design.h"

namespace roadfit {

inline constexpr double kUsualWidth = 12;

maps::Road sketchKnots(const Design& design);

}  // namespace roadfit
