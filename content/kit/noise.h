// Smooth, repeatable noise for terrain and textures. All values lie between 0 and 1.
#pragma once

#include "engine/core/math.h"

namespace content {

/// Unrelated from one whole-numbered place to the next.
float hashNoise(int x, int y, int seed);

/// Hills about one unit across. It repeats every `period` units, unless that is 0.
float valueNoise(engine::Vec2 at, int seed, int period = 0);

/// `octaves` layers of value noise, each twice as fine and half as strong as the last.
float fractalNoise(engine::Vec2 at, int octaves, int seed, int period = 0);

/// How far `at` is from the nearest border between cells about one unit across, as of cracks or caustics.
float cellBorderNoise(engine::Vec2 at, int seed, int period);

}  // namespace content
