// The key art. Its cars are the real models, photographed when baking.
#pragma once

#include "content/screens/painting.h"

namespace content::ui {

/// A race through a loop and towards the viewer, see-through around the road.
SpriteRef loopPoster();

/// From the front and the side.
engine::Image carPortrait(int model, int paint, int width);

SpriteRef cloudSprite();

}  // namespace content::ui
