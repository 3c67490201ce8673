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
    constexpr float kRaceSpan = 9;  // Less than the race's camera ever takes in around the player's car.
    constexpr float kDistantSpan = 34;
    auto& renderer = object.add<engine::MeshRenderer>();
    renderer.material = std::move(material);
    renderer.mesh = build(Detail::Showroom);
    renderer.coarser = {{kRaceSpan, build(Detail::Race)}, {kDistantSpan, build(Detail::Distant)}};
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
