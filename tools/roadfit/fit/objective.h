// What the fit minimises: how far the road is from its pins and figures, and how far from a road that is good
// to drive. Every term is a residual in units of its own spread, so that 1 is an ordinary amount to be out.
#pragma once

#include <functional>

#include "tools/roadfit/figures/design.h"

namespace roadfit {

/// Is handed each residual, and the weight that its square carries at present.
using ResidualSink = std::function<void(Real residual, double weight)>;

struct Objective {
    const Design& design;
    /// Widens the spread of all pins and figures, while the road is still far from them.
    double looseness = 1;
    /// Narrows the spread of each figure.
    std::vector<double> emphasis = std::vector<double>(design.figures.size(), 1);

    /// The total cost of `course`, whose residuals go to `sink` if there is one.
    double cost(const Course& course, const ResidualSink& sink = {}) const;
};

}  // namespace roadfit
