// Builds the meshes of a car's bodywork from its description.
#pragma once

#include "content/cars/body/car_design.h"
#include "engine/render/mesh.h"

namespace content {

inline constexpr float kTyreRadius = 0.42f;
inline constexpr float kTyreWidth = 0.36f;

/// One mesh for each kind of coat.
using Coachwork = std::array<engine::Ref<engine::Mesh>, Coat::kKindCount>;

Coachwork buildCoachwork(const CarDesign& design, Detail detail);

/// How far from the middle of the car its wheels stand, so that they are flush with their arches.
float halfTrack(const CarDesign& design);

}  // namespace content
