// The template of one map: the slots and poses that the race looks up, the surface that the wheels hold, the
// explosives, and the world around it all.
#pragma once

#include "engine/scene/template.h"

namespace content {

/// May be called from several threads at once.
engine::Template mapTemplate(int mapIndex);

}  // namespace content
