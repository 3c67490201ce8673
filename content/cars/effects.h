// What the race switches on around a car. Each is a hidden child of the car's body. Places are those on the
// car's right side; the left one is their mirror image.
#pragma once

#include "engine/scene/template.h"

namespace content {

engine::Template exhaustSmoke(engine::Vec3 exhaust);
engine::Template nitroFlames(engine::Vec3 exhaust);
engine::Template lampTrails(engine::Vec3 tailLamp);

/// Over within a second.
engine::Template hitSparks();

/// Over within two seconds.
engine::Template explosion();

}  // namespace content
