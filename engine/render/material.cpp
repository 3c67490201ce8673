/*
 * Passes a material's fields to an archive in a fixed order, which is the stored order.
 */
#include "engine/render/material.h"

#include "engine/assets/archive.h"

namespace engine {

void Material::describe(Archive& archive) {
    archive(shading, blend, color, texture, uvScroll, emission, fog, twoSided, depthBias, order);
    archive(sheen, gloss, reflectivity, metallic, rim, rimPower);
    // Each limit is its enum's last value, so adding one means moving it.
    archive.require(shading <= Shading::Glossy && blend <= Blend::Additive,
                    "a material is of an unknown kind");
}

}  // namespace engine
