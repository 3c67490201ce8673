#include "content/worlds/patterns.h"

#include "content/kit/noise.h"
#include "engine/render/ramp.h"

namespace content::worlds {
namespace {

constexpr int kSide = 128;

Color grey(float level) {
    return {Vec3(level), 1};
}

/// 1 on a line, falling to 0 at `width` from it.
float stroke(float distance, float width) {
    return 1 - glm::smoothstep(0.0f, width, std::abs(distance));
}

/// What every road has: a fine grain, and two tracks that tyres have darkened.
float worn(Vec2 at) {
    const float grain = hashNoise(int(at.x * kSide), int(at.y * kSide), 3) - 0.5f;
    const float streaks = valueNoise({at.x * 32, 0}, 5, 32);
    return 0.86f + 0.05f * grain - 0.09f * stroke(std::abs(at.x - 0.5f) - 0.2f, 0.15f) * (0.5f + streaks);
}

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

Color shade(Pattern pattern, Vec2 at) {
    switch (pattern) {
        case Pattern::Asphalt:
            return grey(worn(at) + 0.07f * (fractalNoise(at * 4.0f, 3, 1, 4) - 0.5f));
        case Pattern::Plates: {
            const float along = glm::fract(at.y + std::abs(at.x - 0.5f) * 0.4f);
            return grey(worn(at) + 0.1f * (along - 0.4f) * glm::smoothstep(1.0f, 0.97f, along));
        }
        case Pattern::Hexagons:
            return grey(worn(at) - 0.12f + 0.26f * stroke(hexagonBorder(at * 2.0f), 0.06f));
        case Pattern::Ripples: {
            const float crest = stroke(cellBorderNoise(warped(at, 0.09f) * 5.0f, 4, 5), 0.13f);
            return grey(0.86f + 0.16f * crest * valueNoise(at * 4.0f, 6, 4) + 0.06f * valueNoise(at * 3.0f, 8, 3));
        }
        case Pattern::Cracks:
            return grey(0.84f + 0.16f * stroke(cellBorderNoise(at * 4.0f, 2, 4), 0.08f) +
                        0.06f * valueNoise(at * 3.0f, 8, 3));
        case Pattern::Lava: {
            const float crust = cellBorderNoise(warped(at, 0.06f) * 5.0f, 7, 5) * (0.6f + 2.4f * valueNoise(at * 3.0f, 3, 3));
            return engine::sampleRamp(Palette{rgb(0xfff07a), rgb(0xff9a1c), rgb(0xf2500f), rgb(0xb0220f), rgb(0x6a1414)}, crust);
        }
        case Pattern::Streets:
            return streets(at);
    }
    return kWhite;
}

}  // namespace

Ref<engine::Texture> patternTexture(Pattern pattern) {
    const auto paint = [&](Vec2 at) { return shade(pattern, at); };
    return engine::share(engine::Texture(engine::Image::painted(kSide, kSide, paint), engine::Texture::Wrap::Repeat));
}

Ref<engine::Texture> softSpot() {
    const auto paint = [](Vec2 at) { return faded(kWhite, std::pow(stroke(glm::length(at - 0.5f), 0.5f), 1.5f)); };
    return engine::share(engine::Texture(engine::Image::painted(32, 32, paint)));
}

}  // namespace content::worlds
