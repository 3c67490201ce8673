/*
 * Computes the pictures for plates, icons and soft lights and wraps them as sprites. Plates are
 * evaluated pixel by pixel, with a signed distance to the shape going through cover() to smooth
 * the edges. Icons are rasterised from SVG and laid over a grown ink copy of themselves. Colours
 * keep straight alpha, which over() respects when layers are stacked. plateSprite stores large
 * plates small, so its borders must enclose all that paintPlate draws at the corners.
 */
#include "content/screens/painting.h"

#include "engine/render/texture.h"

namespace content::ui {
namespace {

using engine::Image;
using engine::share;
using engine::Sprite;
using engine::Texture;

constexpr float kStrip = 8;           ///< The width that is stored of a plate's stretching middle.
constexpr float kTallestPlate = 260;  ///< Taller ones stretch in height too.

/// The distance from `point` to the edge of a rounded box around the origin, negative inside.
float boxDistance(Vec2 point, Vec2 half, float radius) {
    radius = glm::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Measured from the centre of the corner arc. For half 10, radius 4 and the point (12, 0) this
    // is (6, -6), and the result is 6 + 0 - 4 = 2; at the origin it is -6 - 4 = -10.
    const Vec2 beyond = glm::abs(point) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// The colour runs from top to bottom over all but the `level` units at either end.
Image paintPlate(const Plate& plate, Vec2 size, float level) {
    constexpr float kRimWidth = 4;
    constexpr float kGlossInset = 7;
    // The slant needs its own width within the picture, and one pixel is left free on each side
    // for the smoothed edge.
    const Vec2 half = (size - Vec2(plate.slant * size.y, 0)) / 2.0f - 1.0f;
    const float radius = std::min(plate.radius, std::min(half.x, half.y)) - plate.outline;
    // The face loses the whole lip at its lower end: it is made shorter by the lip and moved up by
    // half of it. With a height of 100, outline 6 and lip 14 it runs from -43 to 29, and the lip
    // shows from there to 43.
    const Vec2 faceHalf = half - plate.outline - Vec2(0, plate.lip / 2);
    return Image::painted(static_cast<int>(size.x), static_cast<int>(size.y), [&](Vec2 uv) {
        Vec2 point = (uv - 0.5f) * size;
        point.x += point.y * plate.slant;
        const float edge = boxDistance(point, half, radius + plate.outline);
        const Vec2 onFace = point + Vec2(0, plate.lip / 2);
        const float face = boxDistance(onFace, faceHalf, radius);
        // Both ends keep a constant colour over `level`, so stretching the middle of a stored
        // plate leaves no step in the gradient. The height must exceed twice `level`.
        const float down = glm::clamp((uv.y * size.y - level) / (size.y - 2 * level), 0.0f, 1.0f);

        Color color = glm::mix(plate.top, plate.bottom, down);
        const float sheen = cover(face + kGlossInset) * cover(onFace.y + 0.08f * faceHalf.y);
        color = over(Color(1, 1, 1, plate.gloss * sheen * (1.2f - down)), color);
        // The face minus a copy of itself moved 4 down leaves a thin crescent along the upper
        // edge.
        const float belowRim = cover(boxDistance(onFace - Vec2(0, kRimWidth), faceHalf, radius));
        color = over(Color(1, 1, 1, plate.rim * std::max(cover(face) - belowRim, 0.0f)), color);
        // The lip colour floods all that lies outside the face, so the ink outline has to be mixed
        // in after it.
        if (plate.lip > 0) color = glm::mix(plate.lipColor, color, cover(face));
        if (plate.outline > 0) color = glm::mix(kInk, color, cover(edge + plate.outline));
        return faded(color, cover(edge));
    });
}

/// The shapes of `picture` in ink, grown by `radius` and drawn out downwards by `drop`.
Image inkBehind(const Image& picture, float radius, int drop) {
    Image ink(picture.width, picture.height, faded(kInk, 0));
    const int reach = static_cast<int>(radius) + 2;
    const auto opacity = [&](int x, int y) {
        return x < 0 || y < 0 || x >= picture.width || y >= picture.height ? 0 : picture.at(x, y).a;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Only pixels at an edge need to spread ink; those with four opaque neighbours are
            // just filled. Outside the picture counts as transparent, so a border pixel is never
            // taken as inside.
            const bool inside =
                std::min({opacity(x - 1, y), opacity(x + 1, y), opacity(x, y - 1), opacity(x, y + 1)}) == 255;
            if (inside) ink.at(x, y).a = 255;
            if (inside || opacity(x, y) == 0) continue;
            const float grown = radius + static_cast<float>(opacity(x, y)) / 255;
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach + drop, ink.height - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, ink.width - 1);
                     ++column) {
                    // Measures to a vertical line `drop` long, not to a point, which draws the ink
                    // downwards. Half-transparent pixels grow less, and taking the maximum keeps
                    // overlapping stamps from adding up.
                    const float distance = glm::length(Vec2(column - x, row - std::clamp(row, y, y + drop)));
                    auto& there = ink.at(column, row).a;
                    there = std::max(there, static_cast<std::uint8_t>(255 * cover(distance - grown)));
                }
            }
        }
    }
    return ink;
}

}  // namespace

Color over(Color top, Color under) {
    const float opacity = top.a + under.a * (1 - top.a);
    // The share of `top` is its part of the joint opacity: 0.5 over 0.5 gives 0.75, of which `top`
    // has two thirds. Where both are clear, the test avoids dividing by zero.
    return faded(
        Color(glm::mix(engine::Vec3(under), engine::Vec3(top), opacity > 0 ? top.a / opacity : 0), 1),
        opacity);
}

SpriteRef spriteOf(Image image) {
    const Vec2 size(image.width, image.height);
    return share(Sprite(share(Texture(std::move(image))), size));
}

Image plateImage(const Plate& plate, Vec2 size) {
    return paintPlate(plate, size, 0);
}

SpriteRef plateSprite(const Plate& plate, Vec2 size) {
    const float corner = std::min(plate.radius, size.y / 2) + plate.slant * size.y + plate.lip;
    // The border is a multiple of 4 and at least 4 beyond the corner. For kCard at 940 by 1270 the
    // corner is 60 + 18 = 78 and the side 84, so 176 by 260 pixels are stored. A direction that
    // isn't shortened gets no border.
    const float side = 4 * std::ceil(corner / 4 + 1);
    const bool wide = size.x > 2 * side + kStrip;
    const bool tall = size.y > kTallestPlate && 2 * side < kTallestPlate;
    const Vec2 stored(wide ? 2 * side + kStrip : size.x, tall ? kTallestPlate : size.y);
    const Vec2 border(wide ? side : 0, tall ? side : 0);
    return share(Sprite(share(Texture(paintPlate(plate, stored, border.y))), stored, {border, border}));
}

Image svgImage(std::string_view shapes, Vec2 box, Vec2 size) {
    return Image::fromSvg(fmt::format(R"svg(<svg width="{}" height="{}"><defs>{}</defs>
        <g transform="scale({} {})" stroke-linecap="round" stroke-linejoin="round">{}</g></svg>)svg",
                                      size.x, size.y, svgGradients(), size.x / box.x, size.y / box.y,
                                      shapes));
}

Image iconImage(const Icon& icon, float width) {
    const float radius = 1.5f + 0.022f * width;
    const int drop = static_cast<int>(radius * 0.7f);
    // One more than the reach of inkBehind, so the outline isn't cut off; the drop gets extra
    // height below.
    const int margin = static_cast<int>(radius) + 3;
    const float inner = width - 2 * static_cast<float>(margin);
    const Image shapes = svgImage(icon.shapes, icon.box, glm::round(icon.box * inner / icon.box.x));
    Image padded(shapes.width + 2 * margin, (shapes.height + 2 * margin + drop + 1) / 2 * 2);
    padded.blend(shapes, margin, margin);
    Image picture = inkBehind(padded, radius, drop);
    picture.blend(shapes, margin, margin);
    return picture;
}

SpriteRef glowSprite() {
    return spriteOf(Image::painted(64, 64, [](Vec2 uv) {
        // Reaches zero at 0.49, just before the border, so the stretched light shows no square
        // edge.
        const float near = 1 - glm::smoothstep(0.0f, 0.49f, glm::distance(uv, Vec2(0.5f)));
        return Color(1, 1, 1, near * std::sqrt(near));
    }));
}

SpriteRef raysSprite() {
    constexpr float kBeams = 12;
    return spriteOf(Image::painted(256, 256, [](Vec2 uv) {
        const Vec2 point = uv - 0.5f;
        const float soft = 0.06f / (glm::length(point) + 0.01f);  // A little over a pixel.
        const float beam = glm::smoothstep(-soft, soft, std::sin(kBeams * std::atan2(point.y, point.x)));
        const float near = 1 - glm::smoothstep(0.05f, 0.49f, glm::length(point));
        return Color(1, 1, 1, near * glm::mix(beam, 1.0f, 0.7f * near * near));
    }));
}

SpriteRef gradientSprite(const std::vector<Color>& colors) {
    return spriteOf(Image::painted(2, 256, [&](Vec2 uv) {
        const float place = uv.y * static_cast<float>(colors.size() - 1);
        // Reads the entry after `above`, so there must be at least two colours and uv.y must stay
        // below 1. With three colours, 0.75 gives place 1.5, halfway between the last two.
        const auto above = static_cast<std::size_t>(place);
        return glm::mix(colors[above], colors[above + 1], glm::fract(place));
    }));
}

}  // namespace content::ui
