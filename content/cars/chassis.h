// The mechanics that every car shares: its body in the physics world, its wheels and its sound sources.
#pragma once

#include "engine/scene/template.h"

namespace content {

/// Where the hubs lie, from the car's origin on the ground.
struct WheelBase {
    float front = 1.3f;  ///< Ahead of the origin.
    float rear = 1.3f;   ///< Behind it.
    float halfTrack = 0.85f;
    float frontRadius = 0.4f;
    float rearRadius = 0.4f;
};

/// A car with nothing to see yet. Its body holds the wheel colliders, the wheel groups, each with an empty
/// style holder, and the ray origin; the look follows on from the smoke. Even-numbered wheels are on the
/// left. The game spins the rear groups the other way, so they are turned half round.
engine::Template chassis(std::string name, const WheelBase& wheels);

}  // namespace content
