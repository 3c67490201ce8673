// The road as it is seen: the deck itself, what stands along it, and the venues at its two ends.
#pragma once

#include "content/worlds/site.h"

namespace content::worlds {

inline constexpr float kRailWidth = 0.7f;
inline constexpr float kSlabDepth = 1.5f;
inline constexpr float kDeckPrecision = 1.0f / 64;

/// The slab with its surface, kerbs, rails and markings. Its top lies on the course's own points.
Template deck(const Site& site);

/// Lines, arrows, grid boxes and chequers, painted on the deck.
Template markings(const Site& site);

/// Arches, posts, signs before bends and the pylons underneath.
Template furniture(const Site& site);

/// The gantries, the stands and the podium.
Template venues(const Site& site);

/// Midway between the edges of the road, upright to the road as a whole.
Pose middleOf(const RoadSection& section);

inline float halfWidthOf(const RoadSection& section) {
    return glm::distance(section.points.front(), section.points.back()) / 2;
}

/// On the surface at one edge: `side` is -1 for the left and 1 for the right.
Pose edgeOf(const RoadSection& section, float side);

/// A stretch that turns hard one way.
struct Bend {
    float from = 0;
    float to = 0;
    float side = 0;  ///< -1 to the left, 1 to the right.
};

std::vector<Bend> bendsOf(const Course& course);

}  // namespace content::worlds
