// The meshes that show an atmosphere: a dome, and on it the stars, the sun and the clouds.
#pragma once

#include "engine/render/view.h"

namespace engine {

/// Draws for a view's list, each of them centred on the camera.
std::vector<Draw> buildSky(const Atmosphere& atmosphere);

}  // namespace engine
