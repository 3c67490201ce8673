// The lanes of a map. Both types only view their points, which are constants of the program and outlive
// every reader.
#pragma once

#include <glm/vec3.hpp>
#include <span>

namespace game {

/// One lane.
struct road_data {
    std::span<const glm::vec3> data;  ///< World units, y up, in race order.
};

/// The lanes of one map, 0 leftmost to 3 rightmost. They have the same number of points, and point i of
/// each lies abreast of point i of the others.
struct MapPath {
    static constexpr road_data kPlaceholder[1] = {};

    std::span<const road_data> roads = kPlaceholder;
};

}  // namespace game
