#include "engine/render/mesh_renderer.h"

#include "engine/assets/archive.h"

namespace engine {

void MeshRenderer::describe(Archive& archive) {
    archive(mesh, material, tint, drawDistance, drawFrom, backdrop);
}

}  // namespace engine
