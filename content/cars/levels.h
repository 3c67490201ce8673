// Puts the three builds of one part on an object, so that the renderer picks by its size on the screen.
#pragma once

#include "content/cars/body/detail.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace content {

/// `build` takes a Detail and returns the mesh.
template <class Build>
engine::MeshRenderer& addLevels(engine::Template& object, engine::Ref<engine::Material> material,
                                Build&& build) {
    // Pixels to the unit. The player's car has about 60 on a screen that is 960 high.
    constexpr float kRaceBelow = 200;
    constexpr float kDistantBelow = 28;
    // The distant build also has coarser levels, for a car that is further still. The race build has none:
    // close up, the levels bite into its painted stripes.
    const auto withLevels = [&](Detail detail) {
        engine::Mesh mesh = *build(detail);
        mesh.addCoarserLevels();
        return engine::share(std::move(mesh));
    };
    auto& renderer = object.add<engine::MeshRenderer>();
    renderer.material = std::move(material);
    renderer.mesh = build(Detail::Showroom);
    renderer.coarser = {{kRaceBelow, build(Detail::Race)}, {kDistantBelow, withLevels(Detail::Distant)}};
    return renderer;
}

inline engine::Ref<engine::Material> glossy(float gloss, float reflectivity, float metallic = 0) {
    engine::Material material;
    material.shading = engine::Shading::Glossy;
    material.gloss = gloss;
    material.reflectivity = reflectivity;
    material.metallic = metallic;
    return engine::share(std::move(material));
}

}  // namespace content
