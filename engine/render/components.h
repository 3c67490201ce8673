// All the components that give a scene its look.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/decoration.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"

namespace engine {

/// Lets templates that hold them be read from bundles.
void registerRenderComponents();

}  // namespace engine
