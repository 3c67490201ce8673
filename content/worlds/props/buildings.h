// What people have built beside the road.
#pragma once

#include "content/worlds/model.h"

namespace content::worlds {

struct TowerStyle {
    Color windows{1};
    Color neon{1};
    int sides = 4;
    float radius = 16;
    int setbacks = 2;  ///< Steps by which it narrows towards the roof.
};

/// A skyscraper at night, with its origin on the roof and `length` below it.
Model tower(const TowerStyle& style, float length, int seed);

// These stand on the ground.
Model lighthouse(Color stripe);
Model hut(Color walls, Color roof);
Model castle(Color walls, Color roofs);
Model windmill(Color walls, Color sails);

// These stand on the right edge of the road.
Model flagPost(Color pole, Color cloth);
Model lampPost(Color pole, Color light);
Model torchPost(Color pole);

}  // namespace content::worlds
