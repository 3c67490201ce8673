// Which way a sketched road rolls: level where nothing says otherwise, banked or upside down where the
// figures do.
#pragma once

#include "tools/roadfit/figures/design.h"

namespace roadfit {

/// The unit vector from lane 0 to lane 3 at every point of `centre`. It is solved for in a frame that is
/// carried along the line without rolling, so that least change means least twist.
std::vector<Vec> sketchSides(const Design& design, const Course& centre);

}  // namespace roadfit
