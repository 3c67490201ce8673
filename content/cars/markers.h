// What floats around a car to tell the player something. Each is a hidden child of the car's body.
#pragma once

#include "engine/scene/template.h"

namespace content {

/// A bubble around the car, and a badge with the number of shields that are left.
engine::Template shieldBubble();

/// A pin above the roof with the car's place in the race.
engine::Template rankLabel();

}  // namespace content
