#include "content/worlds/model.h"

#include <algorithm>

namespace content::worlds {

const Ref<engine::Material>& paintedMaterial() {
    static const Ref<engine::Material> material = engine::share(engine::Material());
    return material;
}

engine::MeshRenderer& addDrawn(Template& parent, Ref<engine::Mesh> mesh, Ref<engine::Material> material,
                               const Pose& pose) {
    Template& child = parent.addChild(Template());
    child.pose = pose;
    auto& renderer = child.add<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

Template& addModel(Template& parent, const Model& model, const Pose& pose, float drawDistance, Color tint) {
    constexpr float kDetailInRadii = 13;
    constexpr float kGrowingShare = 0.15f;

    engine::MeshRenderer& near = addDrawn(parent, model.mesh, model.material, pose);
    near.tint = tint;
    near.drawDistance = drawDistance;
    near.growDistance = drawDistance * kGrowingShare;
    Template& object = parent.children.back();
    const Vec3 extent = model.mesh->bounds().extent * pose.scale;
    const float handOver = kDetailInRadii * std::min({extent.x, extent.z, 30.0f});
    if (model.distant && (drawDistance == 0 || handOver < drawDistance)) {
        auto& far = object.add<engine::MeshRenderer>();
        far.mesh = model.distant;
        far.material = model.material;
        far.tint = tint;
        far.drawDistance = drawDistance;
        far.growDistance = std::exchange(near.growDistance, 0);
        far.drawFrom = near.drawDistance = handOver;
    }
    for (const Template& fitting : model.fittings) object.addChild(fitting);
    return object;
}

Ref<engine::Mesh> withLevels(const MeshBuilder& mesh) {
    engine::Mesh built = *mesh.build();
    built.addCoarserLevels();
    return engine::share(std::move(built));
}

void addLeaf(MeshBuilder& mesh, std::vector<SurfacePoint> corners) {
    mesh.addFace(corners);
    std::reverse(corners.begin() + 1, corners.end());
    mesh.addFace(corners);
}

}  // namespace content::worlds
