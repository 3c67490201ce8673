// Joins scattered points into the plumpest triangles that they allow (a Delaunay triangulation).
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace content::worlds {

/// Indices into `points`, which must all differ. With x and y taken as x and z, each triangle faces up.
std::vector<std::array<int, 3>> triangulate(const std::vector<engine::Vec2>& points);

}  // namespace content::worlds
