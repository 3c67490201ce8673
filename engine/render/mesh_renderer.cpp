#include "engine/render/mesh_renderer.h"

#include "engine/assets/archive.h"

namespace engine {

const Ref<Mesh>& MeshRenderer::meshAt(float span) const {
    const Ref<Mesh>* chosen = &mesh;
    for (const Coarser& each : coarser) {
        if (span >= each.fromSpan) chosen = &each.mesh;
    }
    return *chosen;
}

void MeshRenderer::Coarser::describe(Archive& archive) {
    archive(fromSpan, mesh);
    archive.require(mesh != nullptr, "a level of detail has no mesh");
}

void MeshRenderer::describe(Archive& archive) {
    archive(mesh, coarser, material, tint, drawDistance, drawFrom, backdrop);
}

}  // namespace engine
