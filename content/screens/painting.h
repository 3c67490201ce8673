// Makes the pictures of the screens. All are painted at one pixel to the canvas unit, except the soft ones.
#pragma once

#include <string>

#include "content/screens/icons.h"
#include "content/screens/palette.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"

namespace content::ui {

using SpriteRef = engine::Ref<engine::Sprite>;

SpriteRef spriteOf(engine::Image image);

engine::Image plateImage(const Plate& plate, Vec2 size);

/// A plate to be shown at `size`, of which only the corners and a strip between them are stored.
SpriteRef plateSprite(const Plate& plate, Vec2 size);

/// Rasterises SVG shapes that lie in a box of `box` units, with the shared gradients, to `size` pixels.
engine::Image svgImage(std::string_view shapes, Vec2 box, Vec2 size);

/// An icon that is `width` wide, with the ink outline that makes all icons one family.
engine::Image iconImage(const Icon& icon, float width);

/// A soft white light, to be tinted and stretched.
SpriteRef glowSprite();

/// White beams that fade outwards.
SpriteRef raysSprite();

/// A blend through `colors` from the top down, to be stretched.
SpriteRef gradientSprite(const std::vector<Color>& colors);

/// Lays `top` over `under`.
Color over(Color top, Color under);

/// How much of a pixel a shape covers whose edge is `distance` away, negative inside.
inline float cover(float distance) {
    return glm::clamp(0.5f - distance, 0.0f, 1.0f);
}

inline Color faded(Color color, float opacity) {
    return {engine::Vec3(color), color.a * opacity};
}

}  // namespace content::ui
