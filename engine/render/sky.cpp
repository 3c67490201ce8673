/*
 * Builds the sky as draws round the origin: opaque patches of dome, then one blended mesh with the
 * stars and the sun, then one with the clouds. Shapes are laid out as small offsets round a
 * direction and pushed out to a fixed radius by `onSky`. One random sequence, seeded by the
 * atmosphere, runs through stars, cloud pictures and cloud places in that order. The same
 * atmosphere thus gives the same sky, but a draw added or taken away anywhere changes all that
 * comes after it, and another number of stars changes the clouds.
 */
#include "engine/render/sky.h"

#include <cmath>
#include <numeric>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kDomeRadius = 0.9f * View::kBackdropFar;
// Less than the dome's radius, so the ornaments lie in front of it.
constexpr float kOrnamentRadius = 0.6f * View::kBackdropFar;
constexpr int kOrnamentOrder = -1000;  ///< Before any backdrop.
constexpr int kCloudKinds = 4;         ///< Stacked in one texture.

// Both angles are in degrees; an elevation of 90 is straight up.
Vec3 directionAt(float bearing, float elevation) {
    return euler({-elevation, bearing, 0}) * kForward;
}

/// The dome is nothing but fog, which is why fog and sky always match. It comes in patches, so that those out
/// of sight can be left out, and its rings crowd where the colour bends.
std::vector<Ref<Mesh>> dome() {
    // Elevations in degrees. The 23 rings leave 22 gaps, which make 11 bands of two rows, and each
    // band has 12 patches of 30 degrees.
    constexpr std::array kRings{-90, -72, -56, -44, -34, -27, -20, -14, -9, -4, 0, 3,
                                7,   11,  15,  20,  27,  35,  44,  54,  65, 77, 90};
    constexpr int kRowsPerPatch = 2;
    constexpr std::uint32_t kColumnsPerPatch = 3;
    constexpr std::uint32_t kDegreesPerColumn = 10;
    // With an odd number of gaps the last patch would read past the end of the rings.
    static_assert((kRings.size() - 1) % kRowsPerPatch == 0);

    const auto patch = [&](std::size_t firstRing, std::uint32_t bearing) {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (int row = 0; row <= kRowsPerPatch; ++row) {
            for (std::uint32_t column = 0; column <= kColumnsPerPatch; ++column) {
                const auto here = static_cast<std::uint32_t>(vertices.size());
                // Wraps round in the first row, where it goes unused. With four vertices to a row,
                // vertex 5 has vertex 1 below it and closes the triangles 4, 5, 1 and 4, 1, 0.
                const std::uint32_t below = here - kColumnsPerPatch - 1;
                const Vec3 direction =
                    directionAt((bearing + column * kDegreesPerColumn) % 360, kRings[firstRing + row]);
                vertices.emplace_back(direction * kDomeRadius, kUp);
                if (row > 0 && column > 0)
                    indices.insert(indices.end(), {here - 1, here, below, here - 1, below, below - 1});
            }
        }
        return share(Mesh(std::move(vertices), std::move(indices)));
    };
    std::vector<Ref<Mesh>> patches;
    for (std::size_t ring = 0; ring + 1 < kRings.size(); ring += kRowsPerPatch) {
        for (std::uint32_t bearing = 0; bearing < 360; bearing += kColumnsPerPatch * kDegreesPerColumn)
            patches.push_back(patch(ring, bearing));
    }
    return patches;
}

/// A point on the sky, `offset` radians or so to the right of and above the forward axis of `facing`.
Vec3 onSky(Quat facing, Vec2 offset) {
    return facing * glm::normalize(Vec3(offset, 1)) * kOrnamentRadius;
}

/// A ring round the forward axis of `facing` that blends from one colour to another; radii are in radians.
void addRing(SpriteList& list, Quat facing, int sides, Vec2 radii, Color inner, Color outer) {
    const auto corner = [&](int side, bool outside) {
        const float turn = glm::radians(360.0f * side / sides);
        // `outside` picks the radius as an index: x is the inner one, y the outer.
        list.add(onSky(facing, Vec2(std::cos(turn), std::sin(turn)) * radii[outside]), Vec2(0),
                 toPixel(outside ? outer : inner));
    };
    for (int side = 0; side < sides; ++side) {
        corner(side, false);
        corner(side, true);
        corner(side + 1, true);
        // With no inner radius the inner corners coincide and the second triangle would have no
        // area, so the ring becomes a fan.
        if (radii.x == 0) continue;
        corner(side, false);
        corner(side + 1, true);
        corner(side + 1, false);
    }
}

Color faded(Color color, float opacity) {
    return {Vec3(color), color.a * opacity};
}

SpriteList starsAndSun(const Atmosphere& air, Random& random) {
    SpriteList list;
    for (int star = 0; star < air.starCount; ++star) {
        // The sine of the elevation, not the angle: equal steps of height cover equal areas of a
        // sphere, so the stars do not crowd overhead. The lowest, 0.04, is about 2.3 degrees up.
        const float height = random.range(0.04f, 1.0f);
        const float bearing = random.range(0.0f, 360.0f);
        // The fourth power makes bright stars rare: a draw of 0.5 gives only 0.06.
        const float magnitude = std::pow(random.range(0.0f, 1.0f), 4.0f);
        const Color color = faded(glm::mix(rgb(0xbcd4ff), rgb(0xfff0d8), random.range(0.0f, 1.0f)),
                                  glm::smoothstep(0.0f, 0.3f, height) * (0.6f + 0.4f * magnitude));
        addRing(list, lookRotation(directionAt(bearing, glm::degrees(std::asin(height)))), 4,
                {0, 0.0025f + 0.003f * magnitude}, color, faded(color, 0.2f));
    }
    if (air.sunSize > 0) {
        // Radius in discs, and opacity: a crisp edge, then a halo that dies away.
        constexpr std::array<Vec2, 7> kProfile{
            {{0, 1}, {1, 1}, {1.06f, 0.55f}, {1.35f, 0.32f}, {1.9f, 0.15f}, {2.7f, 0.05f}, {3.8f, 0}}};
        // Up to the edge of the disc the colour is the disc's own, beyond it halfway to the glow;
        // the opacity comes from the profile.
        const auto colorAt = [&](Vec2 step) {
            return faded(
                {Vec3(step.x <= 1 ? air.sunDisc : glm::mix(air.sunGlow, air.sunDisc, 0.5f)), air.sunDisc.a},
                step.y);
        };
        // Each pair of neighbouring steps becomes one ring. With a `sunSize` of 2 the disc reaches
        // about 2 degrees from its middle and the halo ends at about 7.6.
        for (std::size_t step = 1; step < kProfile.size(); ++step) {
            addRing(list, lookRotation(air.sunDirection), 36,
                    Vec2(kProfile[step - 1].x, kProfile[step].x) * glm::radians(air.sunSize),
                    colorAt(kProfile[step - 1]), colorAt(kProfile[step]));
        }
    }
    return list;
}

/// Overlapping puffs on a flat base, each lit from above. Lengths are in heights of the picture.
Image cloudPicture(const Atmosphere& air, Random& random, int width, int height) {
    constexpr int kPuffs = 15;
    constexpr float kBase = 0.1f;
    const float length = static_cast<float>(width) / height;
    const float peak = random.range(0.35f, 0.65f);
    std::array<Vec3, kPuffs> puffs;  // Middle and radius; the tall ones first, so that they lie behind.
    for (int i = 0; i < kPuffs; ++i) {
        // Steps of 0.382, wrapped at 1, scatter the puffs over the middle 80 percent of the width
        // without bunching.
        const float along = 0.1f + 0.8f * std::fmod(peak + i * 0.382f, 1.0f);
        // A puff lies at most 0.55 from the peak, and 0.55 * 1.8 is 0.99, so this stays above
        // zero. A wider range for `peak` would break that.
        const float tall = (1 - std::abs(along - peak) * 1.8f) * (1 - 0.75f * i / kPuffs);
        const float radius = 0.13f + 0.2f * tall * random.range(0.7f, 1.0f);
        // The highest top possible is 0.14 + 0.48 + 0.33 = 0.95, so no puff is cut off by the
        // picture's upper edge.
        puffs[i] = {along * length, kBase + 0.04f + 0.48f * tall * tall, radius};
    }
    return Image::painted(width, height, [&](Vec2 uv) {
        // Turns the picture's downward coordinate into a height above its lower edge.
        const Vec2 at(uv.x * length, 1 - uv.y);
        float cover = 0;
        float light = 1;
        for (const Vec3& puff : puffs) {
            const Vec2 offset = (at - Vec2(puff)) / Vec2(puff.z * 1.3f, puff.z);
            if (glm::dot(offset, offset) >= 1) continue;
            const float inside = 1 - glm::smoothstep(0.84f, 1.0f, glm::length(offset));
            cover += (1 - cover) * inside;
            // Weighs the puff by its share of the cover so far. The first one sets the light
            // whole, and a later one that is solid here replaces it, so later puffs lie in front.
            // The minimum avoids dividing zero by zero at a puff's rim.
            light = glm::mix(light, 0.55f + 0.45f * offset.y, inside / std::max(cover, 0.01f));
        }
        const Color color =
            glm::mix(air.cloudBase, air.cloudTop, glm::smoothstep(0.1f, 0.9f, 0.6f * light + 0.7f * at.y));
        // The fade at the bottom makes the flat base and leaves the lowest rows clear, next to the
        // following picture in the sheet.
        return Color(Vec3(color), air.cloudTop.a * cover * glm::smoothstep(0.02f, kBase + 0.1f, at.y));
    });
}

Ref<Texture> cloudTexture(const Atmosphere& air, Random& random) {
    constexpr int kWidth = 256;
    // Four strips of 256 by 64, one below the other.
    constexpr int kHeight = kWidth / kCloudKinds;
    Image sheet(kWidth, kWidth);
    for (int kind = 0; kind < kCloudKinds; ++kind) {
        sheet.blend(cloudPicture(air, random, kWidth, kHeight), 0, kind * kHeight);
    }
    return share(Texture(std::move(sheet)));
}

/// Low clouds are far away: small, pale, and behind the others.
SpriteList clouds(const Atmosphere& air, Random& random) {
    constexpr float kGoldenAngle = 137.5f;  // Spreads any number of them evenly.
    SpriteList list;
    for (int cloud = 0; cloud < air.cloudCount; ++cloud) {
        // Four clouds get 0.125, 0.375, 0.625 and 0.875, which puts the first about 4 degrees up
        // and the last about 26. Later quads are drawn over earlier ones.
        const float nearness = (cloud + 0.5f) / air.cloudCount;
        const float bearing = cloud * kGoldenAngle + random.range(-12.0f, 12.0f);
        const Quat facing = lookRotation(directionAt(bearing, 3.5f + 30 * nearness * nearness));
        const float height = (0.035f + 0.04f * nearness) * random.range(0.8f, 1.25f);
        // Half the width, as `height` is half the height. A negative one swaps left and right and
        // so mirrors the picture.
        const float width = height * (random.range(0, 2) == 0 ? 3.2f : -3.2f);
        // The sun as seen from the cloud's own axes, where it can be held against the half sizes.
        // A z above zero rules out the opposite side of the sky.
        const Vec3 sun = glm::inverse(facing) * directionOr(air.sunDirection, kUp);
        const float sunRadius = glm::radians(air.sunSize);
        const bool hidesSun = sun.z > 0 && std::abs(sun.x) < std::abs(width) + sunRadius &&
                              std::abs(sun.y) < height + sunRadius / 2;
        // Comes after all of this cloud's random draws, so leaving it out does not move the
        // others.
        if (hidesSun && sunRadius > 0) continue;
        // Cloud 5, for example, takes strip 1, whose rows run from 0.25 to 0.5.
        const float row = static_cast<float>(cloud % kCloudKinds) / kCloudKinds;
        list.addQuad({onSky(facing, {-width, height}), onSky(facing, {width, height}),
                      onSky(facing, {width, -height}), onSky(facing, {-width, -height})},
                     faded(Color(1), std::min(0.65f + nearness, 1.0f)), {0, row},
                     {1, row + 1.0f / kCloudKinds});
    }
    return list;
}

Material skyMaterial(Blend blend, int order, Ref<Texture> texture = nullptr) {
    Material material;
    material.shading = Shading::Unlit;
    material.blend = blend;
    // Mirrored clouds wind the other way round, so both sides must show.
    material.twoSided = true;
    material.order = order;
    material.texture = std::move(texture);
    return material;
}

Draw ornament(const SpriteList& list, Material material) {
    // A sprite list spells out every corner of every triangle, so the indices just count up.
    std::vector<std::uint32_t> indices(list.vertices().size());
    std::iota(indices.begin(), indices.end(), 0);
    return {Draw::Pass::BlendedBackdrop, share(std::move(material)),
            share(Mesh(list.vertices(), std::move(indices)))};
}

}  // namespace

std::vector<Draw> buildSky(const Atmosphere& atmosphere) {
    Random random(atmosphere.seed);
    std::vector<Draw> draws;
    const Ref<Material> air = share(skyMaterial(Blend::Opaque, 0));
    for (const Ref<Mesh>& patch : dome()) draws.push_back({Draw::Pass::Sky, air, patch});
    if (atmosphere.starCount > 0 || atmosphere.sunSize > 0) {
        draws.push_back(ornament(starsAndSun(atmosphere, random), skyMaterial(Blend::Alpha, kOrnamentOrder)));
    }
    if (atmosphere.cloudCount > 0) {
        const Ref<Texture> texture = cloudTexture(atmosphere, random);
        // One order after the stars and the sun, so that clouds cover them.
        draws.push_back(
            ornament(clouds(atmosphere, random), skyMaterial(Blend::Alpha, kOrnamentOrder + 1, texture)));
    }
    return draws;
}

}  // namespace engine
