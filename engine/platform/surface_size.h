// The size of a window or a picture, as a command line gives it.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Reads "540x960". Any other form, or a size that nothing can be drawn at, is an Error.
glm::ivec2 parseSurfaceSize(std::string_view text);

}  // namespace engine
