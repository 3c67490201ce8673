/*
 * Picks the mesh that suits a size on screen and the width that suits a distance, and passes the
 * component's settings through an archive.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/archive.h"

namespace engine {

const Ref<Mesh>& MeshRenderer::meshAt(float pixelsPerUnit) const {
    const Ref<Mesh>* chosen = &mesh;
    // The last match wins: with limits of 20 and then 5, 3 pixels per unit passes both and takes
    // the second.
    for (const Coarser& each : coarser) {
        if (pixelsPerUnit < each.belowPixels) chosen = &each.mesh;
    }
    return *chosen;
}

Vec3 MeshRenderer::swellAt(float distance) const {
    const float width = growDistance > 0 ? glm::smoothstep(0.0f, growDistance, drawDistance - distance) : 1;
    return {width, 1, width};
}

void MeshRenderer::Coarser::describe(Archive& archive) {
    archive(belowPixels, mesh);
    archive.require(mesh != nullptr, "a level of detail has no mesh");
}

void MeshRenderer::describe(Archive& archive) {
    archive(mesh, coarser, material, tint, drawDistance, growDistance, backdrop);
}

}  // namespace engine
