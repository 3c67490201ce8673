// Flat shapes, and what they cover when they are cast onto a hull. Windows, lamps, grilles and stripes are
// all drawn this way, so they follow the bodywork exactly at every level of detail.
#pragma once

#include "content/cars/body/hull.h"

namespace content {

/// Where a shape is cast from, and so what its two coordinates mean.
enum class View {
    Rear,   ///< x, y
    Front,  ///< x, y
    Side,   ///< z, y
    Top,    ///< x, z
};

/// A convex shape. Its corners may run either way round.
struct Outline {
    std::vector<engine::Vec2> corners;
    float round = 0;  ///< How far from each corner its rounding begins.
};

Outline box(engine::Vec2 from, engine::Vec2 to, float round = 0);
Outline disc(engine::Vec2 middle, float radius);
Outline stroke(engine::Vec2 from, engine::Vec2 to, float width);

/// The same shape with each side moved out by `margin`.
Outline widened(Outline outline, float margin);

/// About how wide the shape is where it is narrowest.
float breadth(const Outline& outline);

/// The corners after rounding, anticlockwise with the first coordinate to the right and the second up.
std::vector<engine::Vec2> trace(const Outline& outline, Detail detail);

/// The pieces of `skin` that face `view` and lie within `outline`.
Skin cast(const Outline& outline, View view, const Skin& skin, Detail detail);

/// Takes from `skin` whatever `cast` would cover whole.
void dropCovered(const Outline& outline, View view, Skin& skin, Detail detail);

}  // namespace content
