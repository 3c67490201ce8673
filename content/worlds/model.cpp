/*
 * Holds the shared materials and hangs meshes into templates, each as a child with its own
 * renderer. Placing a model builds on the plain drawing helper; the other functions join, refine
 * or double up meshes beforehand.
 */
#include "content/worlds/model.h"

#include <algorithm>

namespace content::worlds {

const Ref<engine::Material>& paintedMaterial() {
    static const Ref<engine::Material> material = engine::share(engine::Material());
    return material;
}

const Ref<engine::Material>& glowMaterial() {
    static const Ref<engine::Material> material = [] {
        engine::Material light;
        light.shading = engine::Shading::Unlit;
        light.blend = engine::Blend::Additive;
        light.twoSided = true;
        return engine::share(light);
    }();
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
    constexpr float kGrowingShare = 0.15f;

    engine::MeshRenderer& renderer = addDrawn(parent, model.mesh, model.material, pose);
    renderer.tint = tint;
    renderer.drawDistance = drawDistance;
    renderer.growDistance = drawDistance * kGrowingShare;
    renderer.coarser = model.coarser;
    // The thresholds are for a scale of 1: at a scale of 2, a limit of 40 becomes 20. Only x is
    // read, so the scale must be even and not 0.
    for (auto& level : renderer.coarser) level.belowPixels /= pose.scale.x;
    // The child that was just added is the last one, so nothing else may be added to the parent in
    // between.
    Template& object = parent.children.back();
    for (const Template& fitting : model.fittings) object.addChild(fitting);
    return object;
}

Model together(const std::vector<std::pair<Model, Pose>>& parts) {
    MeshBuilder mesh;
    for (const auto& [model, pose] : parts) {
        mesh.pose = pose;
        mesh.addMesh(*model.mesh);
    }
    // Only the mesh is set, so the whole has the painted material and no coarser levels, whatever
    // its parts had.
    return {mesh.build()};
}

Ref<engine::Mesh> withLevels(const MeshBuilder& mesh) {
    engine::Mesh built = *mesh.build();
    built.addCoarserLevels();
    return engine::share(std::move(built));
}

void addLeaf(MeshBuilder& mesh, std::vector<SurfacePoint> corners) {
    mesh.addFace(corners);
    // Turns a, b, c, d into a, d, c, b, which winds the second face the other way. There must be
    // at least one corner.
    std::reverse(corners.begin() + 1, corners.end());
    mesh.addFace(corners);
}

}  // namespace content::worlds
