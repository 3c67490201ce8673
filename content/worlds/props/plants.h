// Small things that grow on the land and on top of rocks. Each has its origin on the ground and reaches a
// little below it, so that it can stand on a slope.
#pragma once

#include "content/worlds/model.h"

namespace content::worlds {

/// About 12 high.
Model palm(int seed);
Model pine(Color needles, Color tips);
Model cactus(Color skin);
Model roundTree(Color leaves);
Model crystals(Color root, Color tip, int seed);
Model boulder(Color stone, int seed);

/// `count` of `models` within `radius` of the origin, as one model.
Model grove(const std::vector<Model>& models, int count, float radius, int seed);

}  // namespace content::worlds
