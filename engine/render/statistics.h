// What a frame was made of, after culling.
#pragma once

#include <cstddef>

namespace engine {

struct RenderStatistics {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t residentAssets = 0;  ///< Meshes and textures of which the driver holds a copy.
};

}  // namespace engine
