// The one scene. Its children are the objects at the top of the scene, in the order in which they are placed.
#pragma once

#include "engine/scene/template.h"

namespace content {

engine::Template mainScene();

}  // namespace content
