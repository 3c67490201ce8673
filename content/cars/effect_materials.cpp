/*
 * Paints small sprites from formulas and wraps them in unlit materials. Most sprites are plain
 * white with their shape in the alpha, so the colour comes from the particles or vertices that use
 * them. The `order` of a material settles what is drawn over what: the shadow lowest, then smoke,
 * then fire, then glow, stars and streaks.
 */
#include "content/cars/effect_materials.h"

#include "content/kit/noise.h"

namespace content {
namespace {

using engine::Blend;
using engine::Color;
using engine::Material;
using engine::Ref;
using engine::Vec2;

constexpr int kSpriteSide = 64;

/// `shade` is given places from -1 to 1, with y down.
Ref<engine::Texture> sprite(Color (*shade)(Vec2)) {
    // Texture coordinates run from 0 to 1, so 0.25 becomes -0.5.
    return engine::share(engine::Texture(
        engine::Image::painted(kSpriteSide, kSpriteSide, [&](Vec2 uv) { return shade(uv * 2.0f - 1.0f); })));
}

// One up to `from` and zero beyond `to`, with a smooth slope between.
float fallOff(float from, float to, float at) {
    return 1 - glm::smoothstep(from, to, at);
}

Color glowAt(Vec2 at) {
    return {1, 1, 1, std::pow(fallOff(0, 1, glm::length(at)), 1.6f)};
}

Color shadowAt(Vec2 at) {
    const Vec2 core(0.54f, 0.64f);
    // Measures how far a place lies outside the solid core, as a share of the margin left. At x =
    // 0.77, y = 0 that is 0.23 / 0.46 = 0.5, and so is the alpha.
    return {1, 1, 1, fallOff(0, 1, glm::length(glm::max(glm::abs(at) - core, 0.0f) / (1.0f - core)))};
}

Color starAt(Vec2 at) {
    const auto rays = [](Vec2 p) {
        // The sum of the roots gives a star with hollow sides: it reaches 1 at the end of an axis,
        // but already at (0.25, 0.25) on the diagonal.
        return fallOff(0.6f, 1, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
    };
    // The second set is turned by an eighth and scaled up by about 1.56, so its rays end at about
    // 0.64.
    return {1, 1, 1, rays(at) + rays(Vec2(at.x + at.y, at.x - at.y) * 1.1f) + glowAt(at * 1.5f).a * 0.7f};
}

Color ringAt(Vec2 at) {
    const float reach = glm::length(at);
    // The cube makes a slow rise from the inside, against a sharp drop at the outer rim.
    return {1, 1, 1, std::pow(glm::smoothstep(0.5f, 0.92f, reach), 3.0f) * fallOff(0.9f, 1, reach)};
}

Color streakAt(Vec2 at) {
    return {1, 1, 1, fallOff(0.3f, 1, std::abs(at.x) + at.y * at.y)};
}

Color billowAt(Vec2 at) {
    const float lumps = fractalNoise(at * 2.2f + 7.0f, 2, 3);
    // Noise shifts the distance, which makes the edge ragged. The plain distance in the last
    // factor still brings the alpha to zero before the border of the sprite.
    const float reach = glm::length(at) + (0.75f - lumps) * 0.4f;
    const float shade = 0.82f - at.y * 0.16f + lumps * 0.36f - reach * 0.1f;
    return {shade, shade, shade, fallOff(0.55f, 0.92f, reach) * fallOff(0.9f, 1, glm::length(at))};
}

Ref<Material> unlit(Blend blend, Ref<engine::Texture> texture, int order, float depthBias = 0) {
    Material material;
    material.depthBias = depthBias;
    material.shading = engine::Shading::Unlit;
    material.blend = blend;
    material.texture = std::move(texture);
    material.twoSided = true;
    material.order = order;
    return engine::share(std::move(material));
}

EffectMaterials makeMaterials() {
    // Large sprites are pulled forward, so that they wrap a car instead of being cut by it and by the road.
    constexpr float kEngulfing = 110;
    const auto billow = sprite(billowAt);
    const auto glow = unlit(Blend::Additive, sprite(glowAt), 3);
    // A copy, so these changes do not reach `glow`.
    Material halo = *glow;
    halo.twoSided = false;
    halo.depthBias = 10;  // It lies within the bodywork, so that it does not hover beside it.

    return {.glow = glow,
            .halo = engine::share(std::move(halo)),
            .shadow = unlit(Blend::Alpha, sprite(shadowAt), 0, 2),
            .star = unlit(Blend::Additive, sprite(starAt), 3, kEngulfing),
            .ring = unlit(Blend::Additive, sprite(ringAt), 1),
            .streak = unlit(Blend::Alpha, sprite(streakAt), 3),
            .smoke = unlit(Blend::Alpha, billow, 1),
            .soot = unlit(Blend::Alpha, billow, 1, kEngulfing),
            .fire = unlit(Blend::Alpha, billow, 2, kEngulfing),
            .veil = unlit(Blend::Alpha, nullptr, 1),
            .light = unlit(Blend::Additive, nullptr, 2)};
}

}  // namespace

const EffectMaterials& effectMaterials() {
    // Made on the first call and kept until the program ends, so the reference may be held.
    static const EffectMaterials materials = makeMaterials();
    return materials;
}

}  // namespace content
