// The see-through materials of the cars' effects. Each is made once and shared by all that use it.
#pragma once

#include "engine/render/material.h"

namespace content {

struct EffectMaterials {
    engine::Ref<engine::Material> glow;    ///< A soft spot of light.
    engine::Ref<engine::Material> halo;    ///< The same, seen only from its front.
    engine::Ref<engine::Material> shadow;  ///< A soft, rounded rectangle that lies on the road.
    engine::Ref<engine::Material> star;    ///< A flash with four long rays and four short ones.
    engine::Ref<engine::Material> ring;    ///< A shock wave.
    engine::Ref<engine::Material> streak;  ///< A spindle, solid enough to show against a bright sky.
    engine::Ref<engine::Material> smoke;   ///< A billow, lit from above.
    engine::Ref<engine::Material> soot;    ///< The same, drawn over the car that it comes from.
    engine::Ref<engine::Material> fire;    ///< The same, in front of soot.
    engine::Ref<engine::Material> veil;    ///< Vertex colours as they are, from both sides.
    engine::Ref<engine::Material> light;   ///< The same, added to what lies behind.
};

const EffectMaterials& effectMaterials();

}  // namespace content
