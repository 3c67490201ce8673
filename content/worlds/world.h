// Everything that is seen of a map but the cars: the road's look and the world around it. Map i has theme
// i mod 6. All three functions are deterministic and may be called from several threads at once.
#pragma once

#include "content/tracks/course.h"
#include "engine/scene/template.h"

namespace content {

/// The name of the child of `world` that holds the road itself, with its kerbs, rails and markings.
inline constexpr char kDeckName[] = "deck";

/// For the race camera, which looks steeply down: this puts the car low on the screen, and gives the world
/// the room that bare road behind the car would take.
inline constexpr engine::Vec2 kRaceLensShift{0, -0.27f};

/// Sky, land, scenery and road, in world space.
engine::Template world(const Course& course);

/// About 1.8 wide and 2 high, with its origin on the ground.
engine::Template explosiveLook(const Course& course);

/// Confetti and fireworks over the finish slots, in world space.
engine::Template victoryMarker(const Course& course);

}  // namespace content
