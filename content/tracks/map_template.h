// The template of one map: the slots and poses that the race looks up, the surface that the wheels hold, the
// explosives, and the world around it all.
#pragma once

#include <span>

#include "content/tracks/course.h"
#include "engine/physics/collision_mesh.h"
#include "engine/scene/template.h"

namespace content {

/// The surface that the wheels hold, through the points of `sections`, each cell cut as the deck that is
/// drawn over it.
engine::CollisionMesh roadCollision(std::span<const RoadSection> sections);

/// May be called from several threads at once.
engine::Template mapTemplate(int mapIndex);

}  // namespace content
