/*
 * Paints square tiles from noise and soft lines. A painter takes a place in the tile, from 0 to 1
 * each way, and returns its colour; one switch picks the painter, and several patterns draw their
 * lines over the same worn surface. The tiles repeat, so lines and grids fit into them a whole
 * number of times, and the last argument of the smooth and cell noises equals the factor on the
 * place.
 */
#include "content/worlds/patterns.h"

#include "content/kit/noise.h"
#include "engine/render/ramp.h"

namespace content::worlds {
namespace {

constexpr int kSide = 256;

Color grey(float level) {
    return {Vec3(level), 1};
}

/// 1 on a line, falling to 0 at `width` from it.
float stroke(float distance, float width) {
    return 1 - glm::smoothstep(0.0f, width, std::abs(distance));
}

/// What every road has: a fine grain, one lane lighter than the next, and tracks that tyres have darkened.
float worn(Vec2 at) {
    const float grain = std::floor(hashNoise(int(at.x * kSide), int(at.y * kSide / 2), 3) * 3) - 1;
    const float streaks = valueNoise({at.x * 96, 0}, 5, 96);
    // Two tracks in each lane, centred 0.3 and 0.7 of the way across it.
    const float tracks = stroke(std::abs(glm::fract(at.x * 2) - 0.5f) - 0.2f, 0.13f) * (0.3f + streaks);
    return (at.x < 0.5f ? 0.86f : 0.8f) + 0.014f * grain - 0.055f * tracks;
}

/// A groove with a lit edge, at every whole value of `along`.
float seam(float along, float width) {
    const float away = glm::fract(along + 0.5f) - 0.5f;
    // On the whole value this is -0.24, at `width` past it 0.17 and at `width` before it 0, so
    // only the far side is lit.
    return 0.17f * stroke(away - width, width) - 0.24f * stroke(away, width);
}

/// -1 and 1 in turn, changing at every half of `along`.
float bands(float along) {
    // A steep slope, not a jump: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
    return glm::clamp((std::abs(glm::fract(along - 0.25f) - 0.5f) - 0.25f) * 140, -1.0f, 1.0f);
}

Color panels(Vec2 at) {
    // Staggers the lanes by half a panel: the seam across the left one falls at 0.75, and across
    // the right one at 0.25.
    const Vec2 panel(at.x * 2, at.y + (at.x < 0.5f ? 0.25f : 0.75f));
    // Folding the panel about its middle gives four studs, one near each corner, from a single
    // distance.
    const Vec2 stud = (glm::abs(glm::fract(panel) - 0.5f) - Vec2(0.38f, 0.44f)) * Vec2(1, 1.9f);
    return grey(worn(at) + seam(panel.y, 0.008f) + 0.6f * seam(panel.x, 0.014f) +
                0.07f * (0.5f - glm::fract(panel.y)) + 0.2f * stroke(glm::length(stud), 0.03f) -
                0.1f * stroke(glm::length(stud) - 0.03f, 0.015f));
}

Color basalt(Vec2 at) {
    const float border = cellBorderNoise(at * 5.0f, 3, 5);
    const float heat = glm::smoothstep(0.5f, 0.85f, valueNoise(at * 3.0f, 4, 3));
    const Color stone =
        shaded(rgb(0x5c5478), worn(at) + 0.12f * std::min(border, 0.5f) - 0.25f * stroke(border, 0.05f));
    return glm::mix(stone, rgb(0xff8a2a),
                    heat * (0.8f * stroke(border, 0.045f) + 0.2f * stroke(border, 0.3f)));
}

// The distance to the edge of a hexagon one unit wide, from 0.5 at its centre to 0 on its border.
// The centres lie on two grids half a cell apart, and the nearer one counts. For (0, 0.5) the
// first grid is nearer, with an offset of (0.5, 0), which gives 0.
float hexagonBorder(Vec2 at) {
    const Vec2 cell(1, std::sqrt(3.0f));
    const Vec2 a = glm::abs(glm::fract(at) - 0.5f) * cell, b = glm::abs(glm::fract(at + 0.5f) - 0.5f) * cell;
    const Vec2 nearer = glm::length(a) < glm::length(b) ? a : b;
    return 0.5f - std::max(nearer.x, glm::dot(nearer, cell / 2.0f));
}

Vec2 warped(Vec2 at, float amount) {
    return at + amount * Vec2(valueNoise(at * 8.0f, 1, 8), valueNoise(at * 8.0f, 2, 8));
}

Color streets(Vec2 at) {
    constexpr float kBlocks = 4;
    const Vec2 gap = 0.5f - glm::abs(glm::fract(at * kBlocks) - 0.5f);
    const float window = hashNoise(int(at.x * 64), int(at.y * 64), 9) > 0.93f ? 0.5f : 0;
    return rgb(0x140c38) + rgb(0xff5aa8) * (stroke(gap.x, 0.05f) + 0.2f * stroke(gap.x, 0.25f)) +
           rgb(0x3cc8ff) * (stroke(gap.y, 0.05f) + 0.2f * stroke(gap.y, 0.25f)) + rgb(0xffd890) * window;
}

/// Round puffs, each lit from one side, over blue hollows.
Color billows(Vec2 at) {
    constexpr int kPuffs = 150;
    Color color = rgb(0x909cf4);
    // Later puffs cover earlier ones and are smaller and brighter. The radius falls from 0.1 to
    // about 0.04.
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float height = float(puff) / kPuffs, radius = 0.1f - 0.06f * height;
        // Measured in radii. The wrap of fract lets a puff that is cut by one edge of the tile go
        // on at the opposite edge.
        const Vec2 offset =
            (glm::fract(at - Vec2(hashNoise(puff, 0, 1), hashNoise(puff, 1, 1))) - 0.5f) / radius;
        if (glm::dot(offset, offset) > 1) continue;
        const float light = (0.45f + 0.55f * height) * (1 - 0.5f * glm::length(offset - 0.35f));
        const Color lit =
            engine::sampleRamp(Palette{rgb(0x9ca4f8), rgb(0xd4c8fc), rgb(0xfcecfc), kWhite}, 1.15f * light);
        color = glm::mix(color, lit, glm::smoothstep(1.0f, 0.88f, glm::length(offset)));
    }
    return color;
}

Color shade(Pattern pattern, Vec2 at) {
    switch (pattern) {
        case Pattern::Panels:
            return panels(at);
        case Pattern::Asphalt:
            return grey(worn(at) + 0.14f * (fractalNoise(at * 48.0f, 2, 1, 48) - 0.5f) +
                        seam(at.y + 0.25f, 0.008f));
        case Pattern::Chevrons: {
            const float along = at.y + std::abs(glm::fract(at.x * 2) - 0.5f) * 0.5f;
            return grey(worn(at) + 0.045f * bands(along) +
                        0.1f * stroke(glm::fract(along + 0.5f) - 0.5f, 0.012f));
        }
        case Pattern::Diamonds:
            // Two crossing sets of diagonal bands are multiplied into a checker: equal signs give
            // a light diamond, unlike signs a dark one.
            return grey(worn(at) + 0.04f + 0.045f * bands(at.x * 2 + at.y) * bands(at.x * 2 - at.y));
        case Pattern::Hexagons: {
            const float border = hexagonBorder(at * Vec2(4, 2));
            return grey(0.55f * worn(at) + 0.4f * stroke(border, 0.03f) + 0.12f * stroke(border, 0.25f));
        }
        case Pattern::Basalt:
            return basalt(at);
        case Pattern::Ripples: {
            const float crest = stroke(cellBorderNoise(warped(at, 0.09f) * 5.0f, 4, 5), 0.13f);
            return grey(0.86f + 0.16f * crest * valueNoise(at * 4.0f, 6, 4) +
                        0.06f * valueNoise(at * 3.0f, 8, 3));
        }
        case Pattern::Cracks:
            return grey(0.84f + 0.16f * stroke(cellBorderNoise(at * 4.0f, 2, 4), 0.08f) +
                        0.06f * valueNoise(at * 3.0f, 8, 3));
        case Pattern::Lava: {
            // Near 0 at the borders of the cells, which takes the hot end of the palette. The
            // second noise thickens the crust in some places more than in others.
            const float crust =
                cellBorderNoise(warped(at, 0.06f) * 5.0f, 7, 5) * (0.6f + 2.4f * valueNoise(at * 3.0f, 3, 3));
            return engine::sampleRamp(
                Palette{rgb(0xfff07a), rgb(0xff9a1c), rgb(0xf2500f), rgb(0xb0220f), rgb(0x6a1414)}, crust);
        }
        case Pattern::Billows:
            return billows(at);
        case Pattern::Streets:
            return streets(at);
    }
    return kWhite;
}

}  // namespace

Ref<engine::Texture> patternTexture(Pattern pattern) {
    const auto paint = [&](Vec2 at) { return shade(pattern, at); };
    return engine::share(
        engine::Texture(engine::Image::painted(kSide, kSide, paint), engine::Texture::Wrap::Repeat));
}

Ref<engine::Texture> softSpot() {
    const auto paint = [](Vec2 at) {
        // Halfway to the rim the stroke is 0.5, which the power lowers to about 0.35. The corners
        // of the picture lie beyond the rim and stay clear.
        return faded(kWhite, std::pow(stroke(glm::length(at - 0.5f), 0.5f), 1.5f));
    };
    return engine::share(engine::Texture(engine::Image::painted(32, 32, paint)));
}

}  // namespace content::worlds
