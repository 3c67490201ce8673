// Where a course's explosives stand. They come in rows of one or two, so a lane is always open, and only
// where a player has a fair chance: in plain sight, on upright road that is wide enough, well clear of the
// start and the finish. Later maps have more.
#pragma once

#include <vector>

#include "content/tracks/course.h"

namespace content {

struct ExplosiveSite {
    float distance = 0;
    int lane = 0;
    engine::Pose pose;
};

/// In race order.
std::vector<ExplosiveSite> explosiveSites(const Course& course);

}  // namespace content
