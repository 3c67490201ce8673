// Leaves out of a view what its large, near, solid meshes hide. A road that fills the lower half of the
// screen hides half the world, and a driver charges for hidden triangles too.
#pragma once

#include "engine/render/view.h"

namespace engine {

/// The view's draws must be sorted. A slit narrower than about a hundredth of the screen may count as closed.
void dropHidden(View& view, float nearPlane, float aspect);

}  // namespace engine
