/*
 * Registers all six render component types in one call, as one list.
 */
#include "engine/render/components.h"

#include "engine/scene/template.h"

namespace engine {

void registerRenderComponents() {
    registerComponent<Camera, Decoration, Environment, MeshRenderer, ParticleSystem, Text3D>();
}

}  // namespace engine
