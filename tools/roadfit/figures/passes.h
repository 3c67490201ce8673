// Where two stretches of a course meet: the crossing of a bridge, or the nearest that they come.
#pragma once

#include "tools/roadfit/figures/measures.h"

namespace roadfit {

struct Pass {
    Vec place;
    Vec direction;
};

struct Meeting {
    Pass first, second;

    Vec apart() const { return second.place - first.place; }
};

/// As seen from above. If the stretches do not cross, their nearest points.
Meeting crossingOf(const Probe& probe);

/// The nearest points of the two stretches, in space or from above.
Meeting nearestOf(const Probe& probe, bool fromAbove);

}  // namespace roadfit
