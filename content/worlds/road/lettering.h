// Bold slanted capitals made of triangles, so that they stay sharp at any distance.
#pragma once

#include <string_view>

#include "content/worlds/model.h"

namespace content::worlds {

/// Centred on `centre` and read from -z. It has only the letters of the signs; any other is an Error.
void addLettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, Color color);

}  // namespace content::worlds
