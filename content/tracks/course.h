// The driving surface of one map, lofted through its four lanes: a row of cross-sections from behind the grid
// to beyond the finish slots. The collider, the road that is drawn and everything placed on it come from
// here.
//
// A place on the road is a `distance` along it (0 at lane point 0, the start line) and an `offset` across it,
// in units to the right of the lanes' centre.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "game/data/layout.h"

namespace content {

using LaneOffsets = std::array<float, game::kLaneCount>;

struct RoadSection {
    static constexpr int kPointCount = 9;

    float distance = 0;
    float bend = 0;   ///< Degrees a unit by which the road turns to its own right.
    float pitch = 0;  ///< Degrees a unit by which it curves to its own up: positive in a dip or a loop.

    engine::Vec3 centre;  ///< On the surface, at offset 0.
    engine::Vec3 forward;
    engine::Vec3 right;
    engine::Vec3 up;

    float leftEdge = 0;  ///< Offsets.
    float rightEdge = 0;
    LaneOffsets lanes{};        ///< Not in rising order where lanes swap.
    LaneOffsets racingLines{};  ///< Where a car that follows each lane really passes: it cuts the corners.

    /// The surface, evenly spread from the left edge to the right edge.
    std::array<engine::Vec3, kPointCount> points;
    std::array<engine::Vec3, kPointCount> normals;
};

class Course {
public:
    /// `mapIndex` is 0 for map 1.
    explicit Course(int mapIndex);

    int mapIndex() const { return mapIndex_; }

    /// About 3.5 units apart.
    std::span<const RoadSection> sections() const { return sections_; }
    const RoadSection& sectionNear(float distance) const;

    /// The distance of the last lane point.
    float finishLine() const { return finishLine_; }

    /// The run-out leads round into the grid, so the road has no ends: its last section lies on its first.
    bool isCircuit() const { return circuit_; }

    /// A point of the surface, with up along the surface's normal and forward along the road.
    engine::Pose surface(float distance, float offset) const;

    /// Slot 0, the player's, is at the back of the grid.
    engine::Pose startSlot(int slot) const;

    /// Slot 0, the winner's, is the farthest, so nobody drives past a parked car.
    engine::Pose finishSlot(int slot) const;

    engine::Pose finishCamera() const;

private:
    /// The section before `distance`, and the share of the way to the next one.
    std::pair<std::size_t, float> locate(float distance) const;

    int mapIndex_;
    float finishLine_ = 0;
    bool circuit_ = false;
    std::vector<RoadSection> sections_;
};

}  // namespace content
