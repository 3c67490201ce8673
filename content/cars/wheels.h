// The tyre and the ten rims. They turn about x and show their face to +x.
#pragma once

#include "engine/scene/template.h"

namespace content {

/// The tyre, with the rims as its children, all shown. Every car shares its meshes.
const engine::Template& wheelStyles();

}  // namespace content
