// The cars as the game gets them: a template for each model, the paints, and the speed lines on the camera.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace content {

/// The whole car, laid out as `game::car_layout` says, with every effect hidden. An unknown model is an
/// Error.
engine::Template carTemplate(int model);

/// An unknown paint is an Error.
engine::Ref<engine::Material> paint(int index);

/// Streaks at the rim of the screen; a child of the camera, hidden at first.
engine::Template speedLines();

}  // namespace content
