/*
 * Builds rocks, mountains, clouds, an arch and a halo. The rocky forms first list rings from the
 * top down; Rock::corner then roughens them with noise and addRock covers them with flat
 * triangles. `stack` and `floatingIsle` finish in `crowned`, which sets a second model on top,
 * while `volcano` lays lava over the same corners and adds an eruption as a fitting. The clouds
 * run one builder function twice, for a fine and a coarse mesh. Shapes depend on the seed passed
 * in, not on shared state.
 */
#include "content/worlds/props/rocks.h"

#include "content/kit/noise.h"
#include "content/worlds/patterns.h"
#include "engine/render/particle_system.h"
#include "engine/render/ramp.h"

namespace content::worlds {
namespace {

// Pixels to a unit below which a rock loses what stands on it, and a cloud its roundness.
constexpr float kCrownPixels = 1.2f;
constexpr float kPuffPixels = 2;

/// A lathe, listed from the top down, whose radius wanders.
struct Rock {
    // Heights must not rise from the second ring on, because `corner` takes the gap to the ring
    // above as the room for its sag.
    std::vector<Ring> rings;
    int sides = 0;
    float roughness = 0;
    int seed = 0;

    // Depends on nothing but its arguments and the rock's fields, so neighbouring triangles and
    // the lava streams that ask for the same corner get the same point, and the surface has no
    // cracks.
    Vec3 corner(int ring, int side) const {
        // Callers ask for `side + 1`, so with 7 sides the index 7 has to wrap to 0 to close the
        // ring.
        side %= sides;
        // The first term is the same for every ring of a side, which makes ridges that run down
        // the rock; the second differs from ring to ring. With noise from 0 to 1 the sum stays
        // within 0.9 of zero, so a roughness of 0.2 moves the radius by up to 29%.
        const float wander = hashNoise(side, -1, seed) + 0.8f * hashNoise(side, ring, seed) - 0.9f;
        const float twist = 0.5f * hashNoise(side, ring, seed + 1);
        // The first two rings do not sag, which keeps the top level for a crown. A ring of radius
        // 0 has no room either, so its corners stay together in one point.
        const float room =
            ring < 2 ? 0 : std::min(rings[ring - 1].height - rings[ring].height, rings[ring].radius / 2);
        const float sag = (hashNoise(side, ring, seed + 2) - 0.5f) * roughness * room * 2;
        return aroundY((float(side) + twist) / float(sides)) * rings[ring].radius *
                   (1 + 1.6f * roughness * wander) +
               kUp * (rings[ring].height + sag);
    }
};

/// `paint` colours each triangle.
void addRock(MeshBuilder& mesh, const Rock& rock, const std::function<Color(int band, int facet)>& paint) {
    const auto corner = [&](int ring, int side) { return rock.corner(ring, side); };
    for (int band = 0; band + 1 < static_cast<int>(rock.rings.size()); ++band) {
        for (int facet = 0; facet < 2 * rock.sides; ++facet) {
            const int side = facet / 2;
            const Color color = paint(band, facet);
            // An alpha below 1 is a mark for glowing, not transparency, so the colour is made
            // opaque here while the glow below still tests the original. Darkening the foot of a
            // band against the bright head of the next makes the strata stand out.
            const Color upper = faded(color, 1), lower = shaded(upper, band == 0 ? 1 : 0.86f);
            const SurfacePoint last = facet % 2 == 0 ? SurfacePoint{corner(band, side), upper}
                                                     : SurfacePoint{corner(band + 1, side + 1), lower};
            const SurfacePoint low{corner(band + 1, side), lower}, high{corner(band, side + 1), upper};
            mesh.glow = color.a < 1 ? 1 : 0.35f;
            // The two triangles of a side share the diagonal from `low` to `high`. The order of
            // the corners differs so that both wind the same way.
            mesh.addFace(facet % 2 == 0 ? std::array{low, last, high} : std::array{low, high, last});
        }
    }
}

/// Each ring has the colour of the band below it.
Model crowned(const RockStyle& style, const std::vector<Ring>& rings, int seed,
              const std::optional<Model>& crown) {
    MeshBuilder mesh;
    addRock(mesh, {rings, style.sides, style.roughness, seed},
            [&](int band, int) { return rings[band].color; });
    if (!crown) return {mesh.build()};
    // Has to be built before the crown is added: the builder keeps its contents, so the later
    // build holds rock and crown together.
    const Ref<engine::Mesh> bare = mesh.build();
    mesh.addMesh(*crown->mesh);
    return {.mesh = mesh.build(), .coarser = {{kCrownPixels, bare}}, .fittings = crown->fittings};
}

std::vector<Ring> cone(float topRadius, float height, float spread) {
    std::vector<Ring> rings;
    // The shares lie closer together near the top, where the detail goes. The slope is steep there
    // and flares towards the foot: with a height of 100 and a spread of 0.7, the radius gained is
    // 31 at share 0.52 and 70 at the bottom.
    for (const float share : {0.0f, 0.05f, 0.11f, 0.18f, 0.27f, 0.38f, 0.52f, 0.72f, 1.0f}) {
        rings.push_back({topRadius + spread * height * share * (0.7f + 0.3f * share), -height * share});
    }
    return rings;
}

/// A stream of lava that winds down one side of a rock from the rim, which is its second ring.
void addStream(MeshBuilder& mesh, const Rock& rock, int side) {
    const Palette heat{rgb(0xfff07a), rgb(0xffb01e), rgb(0xff6a14), rgb(0xd8300e)};
    const float crater = rock.rings[1].radius;
    // Gives 5 to 8 rows. The lowest row reads ring `rows`, so the rock needs more rings than that;
    // the volcano has ten.
    const int rows = 5 + static_cast<int>(4 * hashNoise(side, 0, rock.seed));
    mesh.glow = 1;
    // Rows climb from the tip, where the width is 0, to the rim at ring 1. The centre line wanders
    // between two neighbouring corners and is pushed out by 6% of the radius, so that the rock
    // does not swallow it. The edges take cooler colours than the middle.
    mesh.addSheet(rows, 3, [&](int row, int column) -> SurfacePoint {
        const int ring = rows - row;
        const float run = float(ring - 1) / float(rows - 1);
        const Vec3 left = rock.corner(ring, side), right = rock.corner(ring, side + 1);
        const Vec3 middle = glm::mix(left, right, 0.15f + 0.7f * hashNoise(side, ring, rock.seed + 3));
        const Vec3 across = glm::normalize(right - left) * crater * (row == 0 ? 0 : 0.2f) * float(column - 1);
        const Vec3 lift = glm::normalize(middle * Vec3(1, 0, 1)) * rock.rings[ring].radius * 0.06f;
        return {middle + across + lift, engine::sampleRamp(heat, 0.7f * run + (column == 1 ? 0 : 0.4f))};
    });
}

/// Smoke and flying embers over a crater.
Template eruption(float crater) {
    engine::Material material;
    material.blend = engine::Blend::Alpha;
    material.texture = softSpot();
    Template plume("eruption");
    // Turns the forward axis to point up. That is why the embers' gravity, which pulls them back
    // down, is written along -kForward.
    plume.pose.rotation = engine::lookRotation(kUp, kForward);
    auto& puffs = plume.add<engine::ParticleSystem>();
    puffs.material = engine::share(material);
    puffs.rate = 1.1f;
    puffs.angle = 12;
    puffs.lifetime = {7};
    puffs.speed = {crater * 0.6f, crater * 0.8f};
    puffs.size = {crater * 3};
    puffs.sizeOverLife = {0.7f, 1.6f};
    puffs.colorOverLife = {rgb(0xffd040, 0.3f), rgb(0xff6a20), rgb(0x6a3040), rgb(0x301c38, 0.8f),
                           rgb(0x301c38, 0)};

    auto& embers = plume.add<engine::ParticleSystem>();
    embers.material = puffs.material;
    embers.rate = 7;
    embers.radius = crater / 2;
    embers.lifetime = {2.6f};
    embers.speed = {crater * 2.5f, crater * 4};
    embers.gravity = -kForward * crater * 2.4f;
    embers.size = {crater * 0.25f, crater * 0.5f};
    embers.stretch = 0.12f;
    embers.colorOverLife = {rgb(0xfff8a0), rgb(0xffc828), rgb(0xff7a14), rgb(0xf0400e, 0)};
    return plume;
}

}  // namespace

Model stack(const RockStyle& style, float radius, float length, int seed, const std::optional<Model>& crown) {
    constexpr float kTallestBand = 34;
    Random random(seed);
    std::vector<Ring> rings{
        {0, 0, style.cap}, {radius, -0.3f, style.cap}, {radius * 1.1f, -3.5f, style.strata.front()}};
    float depth = 10;
    // Goes on until a ring lies at `-length` or deeper, so the foot may reach below the requested
    // length but never stops short of it.
    for (int band = 1; rings.back().height > -length; ++band) {
        const float girth = (radius * 0.8f + style.flare * depth) * random.range(0.9f, 1.06f);
        const bool shelf = (band + seed) % 3 == 0 && band > 1;
        // A shelf is an extra, narrower ring above the wide one. With a girth of 20 the rock draws
        // in to 17, then slopes out to 22.4 over a drop of 6, and that slope has the ledge colour.
        if (shelf) rings.push_back({girth * 0.85f, std::min(girth * 0.3f, 6.0f) - depth, style.ledge});
        rings.push_back({girth * (shelf ? 1.12f : 1), -depth, cycle(style.strata, band)});
        // The step is at least 8.4, since `depth` starts at 10. That is more than the 6 by which a
        // shelf ring is raised, so the rings stay in descending order.
        depth += std::min(6 + depth * 0.45f, kTallestBand) * random.range(0.8f, 1.2f);
    }
    return crowned(style, rings, seed, crown);
}

Model floatingIsle(const RockStyle& style, float radius, int seed, const std::optional<Model>& crown) {
    std::vector<Ring> rings{{0, 0},         {1, -0.02f},    {1.08f, -0.24f}, {0.95f, -0.5f},
                            {0.6f, -0.72f}, {0.42f, -1.1f}, {0, -1.45f}};
    // The profile is written for a radius of 1 and scaled here: a radius of 20 gives an isle 29
    // deep.
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
        rings[i] = {rings[i].radius * radius, rings[i].height * radius,
                    i < 2 ? style.cap : cycle(style.strata, i - 2)};
    }
    return crowned(style, rings, seed, crown);
}

Model summit(const RockStyle& style, float height, int seed) {
    MeshBuilder mesh;
    addRock(mesh, {cone(0, height, 0.7f), style.sides, style.roughness, seed}, [&](int band, int facet) {
        // Each side has its own snow line, between 3 and 6 bands down. Even facets point downwards
        // and keep the cap one band longer, so it ends in teeth: at noise 0.5 the even ones are
        // capped through band 4, the odd ones through band 3.
        return float(band + facet % 2) < 3 + 3 * hashNoise(facet / 2, 0, seed)
                   ? style.cap
                   : cycle(style.strata, facet / 4);
    });
    return {mesh.build()};
}

Model volcano(const RockStyle& style, float height, int seed) {
    const float crater = height / 11;
    Rock rock{cone(crater, height, 0.95f), 12, 0.08f, seed};
    // The new centre ring is the floor of the crater and moves the rim to index 1, where addStream
    // looks for it.
    rock.rings.insert(rock.rings.begin(), {0, -crater / 4});
    MeshBuilder mesh;
    addRock(mesh, rock, [&](int band, int facet) {
        if (band < 2) return band == 0 ? rgb(0xffe25a, 0) : facet % 2 == 0 ? rgb(0xe8481a, 0) : rgb(0x8a3038);
        return cycle(style.strata, band % 3);
    });
    for (int side = 0; side < rock.sides; side += 2) addStream(mesh, rock, side);
    return {.mesh = mesh.build(), .fittings = {eruption(crater)}};
}

Model cloud(Color top, Color base, int seed) {
    const auto heap = [&](int sides) {
        // Seeded anew on each run, and the draws do not depend on `sides`, so both meshes have
        // their puffs in the same places.
        Random random(seed);
        MeshBuilder mesh;
        mesh.glow = 1;
        for (const float along : {0.0f, -0.5f, 0.5f, -0.92f, 0.92f}) {
            const float radius = (15 - 8.5f * std::abs(along)) * random.range(0.85f, 1.15f);
            const Vec3 centre{along * 27, radius * 0.45f, random.range(-6.0f, 6.0f)};
            addBall(mesh, centre, Vec3(1.1f, 0.88f, 1.1f) * radius, top,
                    sides - (std::abs(along) > 0.6f ? 2 : 0));
        }
        // Replaces the colours of the balls, once they are all in, with one gradient by height and
        // slope, so that the puffs read as a single cloud.
        mesh.repaint([&](const engine::Vertex& vertex) {
            return glm::mix(
                base, top,
                glm::smoothstep(-1.0f, 1.0f, vertex.normal().y * 0.6f + vertex.position.y / 22 + 0.15f));
        });
        return mesh.build();
    };
    return {heap(12), {{kPuffPixels, heap(8)}}};
}

Model cloudBank(Color top, Color base, int seed) {
    const auto heap = [&](int sides, std::initializer_list<float> latitudes) {
        Random random(seed);
        MeshBuilder mesh;
        mesh.glow = 1;
        for (float dome = 0; dome < 4; ++dome) {
            const float radius = dome == 0 ? 40 : random.range(22.0f, 32.0f);
            mesh.pose.position = aroundY(dome / 3 + random.range(0.0f, 0.15f)) * (dome == 0 ? 0.0f : 42.0f);
            std::vector<Ring> rings{{radius, -25, base}};
            for (const float latitude : latitudes) {
                // Latitude in degrees becomes a point on a quarter circle: x gives the radius of
                // the ring and z its height. At 90 the radius is practically 0, which closes the
                // dome.
                const Vec3 arc = aroundY(latitude / 360);
                rings.push_back({arc.x * radius, arc.z * radius * 0.8f,
                                 glm::mix(base, top, std::min(arc.z * (0.6f + radius / 70), 1.0f))});
            }
            addLathe(mesh, rings, sides);
        }
        return mesh.build();
    };
    return {heap(12, {10, 30, 50, 70, 90}), {{kPuffPixels, heap(7, {25, 58, 90})}}};
}

Model stoneArch(const RockStyle& style, float span, float girth) {
    constexpr int kJoints = 19;
    constexpr float kFooting = -3;
    std::vector<Joint> joints{{{-span, kFooting, 0}, girth * 1.5f, cycle(style.strata, 0)}};
    for (int i = 0; i < kJoints; ++i) {
        const float share = float(i) / float(kJoints - 1), turn = share / 2;
        const Vec3 way = aroundY(turn);
        // Thick at the feet and thinnest at the crown, which wears the cap's colour.
        const float thickness = glm::mix(girth * 1.4f, girth * 0.8f, std::sin(glm::pi<float>() * share));
        // Pairs of joints share a colour, so that the bands stay crisp along the arch.
        const Color band = std::abs(share - 0.5f) < 0.12f ? style.cap : cycle(style.strata, i / 2);
        joints.push_back({{-way.x * span, way.z * span * 1.05f, 0}, thickness, faded(band, 1)});
    }
    joints.push_back({{span, kFooting, 0}, girth * 1.5f, cycle(style.strata, kJoints + 1)});
    MeshBuilder mesh;
    mesh.glow = 0.35f;
    addTube(mesh, joints, 6, Finish::Faceted);
    return {mesh.build()};
}

Model halo(Color inner, Color outer) {
    MeshBuilder mesh;
    addLathe(mesh,
             {{3, 0.05f, faded(outer, 0)}, {1.45f, 0.05f, outer}, {1.15f, 0.05f, inner}, {0, 0.05f, inner}},
             9);
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    material.blend = engine::Blend::Alpha;
    // The halo lies just 0.05 above its origin, so the bias helps it to win against the surface it
    // is drawn on.
    material.depthBias = 1;
    return {mesh.build(), {}, engine::share(material)};
}

}  // namespace content::worlds
