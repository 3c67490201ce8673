// The key art: a four-lane road that comes out of the distance, through a loop and towards the viewer.
#pragma once

#include "content/screens/painting.h"

namespace content::ui {

/// See-through around the road. Both ends stop short, to be hidden by clouds.
SpriteRef loopPoster();

/// White, to be tinted.
SpriteRef cloudSprite();

}  // namespace content::ui
