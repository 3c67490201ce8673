// The far parts of a world: the land and sea under the road, the scenery on and above them, and the skyline.
#pragma once

#include "content/worlds/site.h"

namespace content::worlds {

Template terrain(const Site& site);
Template scenery(const Site& site);
Template skyline(const Site& site);

}  // namespace content::worlds
