// Things that fly and things that sail.
#pragma once

#include "content/worlds/model.h"

namespace content::worlds {

/// About 22 high, with its origin in the basket.
Model hotAirBalloon(const Palette& gores);

/// About 40 long. Its `trim` shines as brightly as `glow` says.
Model airship(Color hull, Color trim, float glow);

Model sailboat(Color sail);

/// Bands of light, one inside the other, that stand upright: a rainbow if `turns` is a half, a ring if it
/// is 1.
Model lightArc(const Palette& bands, float turns, int segments);

}  // namespace content::worlds
