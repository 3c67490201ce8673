#include "content/worlds/props/rocks.h"

#include "content/kit/noise.h"
#include "content/worlds/patterns.h"
#include "engine/render/particle_system.h"

namespace content::worlds {
namespace {

/// A lathe, listed from the top down, whose radius wanders. `paint` colours each triangle.
void addRock(MeshBuilder& mesh, const std::vector<Ring>& rings, int sides, float roughness, int seed,
             const std::function<Color(int band, int facet)>& paint) {
    const auto corner = [&](int ring, int side) {
        side %= sides;
        const float wander = hashNoise(side, -1, seed) + 0.8f * hashNoise(side, ring, seed) - 0.9f;
        const float twist = 0.5f * hashNoise(side, ring, seed + 1);
        const float room =
            ring < 2 ? 0 : std::min(rings[ring - 1].height - rings[ring].height, rings[ring].radius / 2);
        const float sag = (hashNoise(side, ring, seed + 2) - 0.5f) * roughness * room * 2;
        return aroundY((float(side) + twist) / float(sides)) * rings[ring].radius *
                   (1 + 1.6f * roughness * wander) +
               kUp * (rings[ring].height + sag);
    };
    for (int band = 0; band + 1 < static_cast<int>(rings.size()); ++band) {
        for (int facet = 0; facet < 2 * sides; ++facet) {
            const int side = facet / 2;
            const Color color = paint(band, facet);
            const Color upper = faded(color, 1), lower = shaded(upper, band == 0 ? 1 : 0.86f);
            const SurfacePoint last = facet % 2 == 0 ? SurfacePoint{corner(band, side), upper}
                                                     : SurfacePoint{corner(band + 1, side + 1), lower};
            const SurfacePoint low{corner(band + 1, side), lower}, high{corner(band, side + 1), upper};
            mesh.glow = color.a < 1 ? 1 : 0.2f;
            mesh.addFace(facet % 2 == 0 ? std::array{low, last, high} : std::array{low, high, last});
        }
    }
}

/// Each ring has the colour of the band below it.
Model crowned(const RockStyle& style, const std::vector<Ring>& rings, int seed,
              const std::optional<Model>& crown) {
    MeshBuilder mesh;
    addRock(mesh, rings, style.sides, style.roughness, seed,
            [&](int band, int) { return rings[band].color; });
    if (!crown) return {mesh.build()};
    const Ref<engine::Mesh> bare = mesh.build();
    mesh.addMesh(*crown->mesh);
    return {.mesh = mesh.build(), .distant = bare, .fittings = crown->fittings};
}

std::vector<Ring> cone(float topRadius, float height, float spread) {
    std::vector<Ring> rings;
    for (const float share : {0.0f, 0.07f, 0.16f, 0.28f, 0.45f, 0.7f, 1.0f}) {
        rings.push_back({topRadius + spread * height * share * (0.7f + 0.3f * share), -height * share});
    }
    return rings;
}

Template smoke(float width) {
    engine::Material material;
    material.blend = engine::Blend::Alpha;
    material.texture = softSpot();
    Template plume("smoke");
    plume.pose.rotation = engine::lookRotation(kUp, kForward);
    auto& puffs = plume.add<engine::ParticleSystem>();
    puffs.material = engine::share(material);
    puffs.rate = 1.2f;
    puffs.angle = 12;
    puffs.lifetime = {7};
    puffs.speed = {width * 0.6f, width * 0.8f};
    puffs.size = {width * 3};
    puffs.sizeOverLife = {0.6f, 1.6f};
    puffs.colorOverLife = {rgb(0xffb030, 0), rgb(0xff6a20), rgb(0x6a3040, 0.9f), rgb(0x40283c, 0.6f),
                           rgb(0x40283c, 0)};
    return plume;
}

}  // namespace

Model stack(const RockStyle& style, float radius, float length, int seed, const std::optional<Model>& crown) {
    constexpr float kTallestBand = 42;
    Random random(seed);
    std::vector<Ring> rings{{0, 0, style.cap},
                            {radius, -0.3f, style.cap},
                            {radius * 1.1f, -radius * 0.28f, style.strata.front()}};
    float depth = radius * 0.8f;
    for (int band = 1; rings.back().height > -length; ++band) {
        const float girth = (radius * 0.8f + style.flare * depth) * random.range(0.85f, 1.1f);
        const bool shelf = (band + seed) % 3 == 0 && band > 1;
        if (shelf) rings.push_back({girth * 0.82f, girth * 0.3f - depth, style.ledge});
        rings.push_back({girth * (shelf ? 1.2f : 1), -depth, cycle(style.strata, band)});
        depth += std::min(6 + depth * 0.45f, kTallestBand) * random.range(0.8f, 1.2f);
    }
    return crowned(style, rings, seed, crown);
}

Model floatingIsle(const RockStyle& style, float radius, int seed, const std::optional<Model>& crown) {
    std::vector<Ring> rings{{0, 0},          {1, -0.02f},    {1.07f, -0.2f},
                            {0.86f, -0.52f}, {0.5f, -1.05f}, {0, -1.75f}};
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
        rings[i] = {rings[i].radius * radius, rings[i].height * radius,
                    i < 2 ? style.cap : cycle(style.strata, i - 2)};
    }
    return crowned(style, rings, seed, crown);
}

Model summit(const RockStyle& style, float height, int seed) {
    MeshBuilder mesh;
    addRock(mesh, cone(0, height, 0.55f), style.sides, style.roughness, seed, [&](int band, int facet) {
        return float(band) < 1.5f + 3 * hashNoise(facet / 2, band, seed) - float(facet % 2)
                   ? style.cap
                   : cycle(style.strata, band + facet / 3);
    });
    return {mesh.build()};
}

Model volcano(const RockStyle& style, float height, int seed) {
    constexpr int kSides = 18;
    const Palette lava{rgb(0xffe25a, 0), rgb(0xffb01e, 0), rgb(0xff7a14, 0), rgb(0xf0480e, 0),
                       rgb(0xc82c10, 0)};
    const float crater = height / 11;
    std::vector<Ring> rings = cone(crater, height, 0.8f);
    rings.insert(rings.begin(), {0, -crater / 4});
    MeshBuilder mesh;
    addRock(mesh, rings, kSides, 0.09f, seed, [&](int band, int facet) {
        const float reach = 2 + 3 * hashNoise(facet / 2, 0, seed);
        const bool stream = facet / 2 % 3 == 0 && float(band + facet % 2) < reach;
        return band == 0 || stream ? cycle(lava, band) : style.strata.front();
    });
    return {.mesh = mesh.build(), .fittings = {smoke(crater)}};
}

Model cloud(Color top, Color base, int seed) {
    const auto heap = [&](int sides) {
        Random random(seed);
        MeshBuilder mesh;
        mesh.glow = 1;
        for (const float along : {0.0f, -0.5f, 0.5f, -0.92f, 0.92f}) {
            const float radius = (15 - 8.5f * std::abs(along)) * random.range(0.85f, 1.15f);
            const Vec3 centre{along * 27, radius * 0.45f, random.range(-6.0f, 6.0f)};
            addBall(mesh, centre, Vec3(1.1f, 0.88f, 1.1f) * radius, top,
                    sides - (std::abs(along) > 0.6f ? 2 : 0));
        }
        mesh.repaint([&](const engine::Vertex& vertex) {
            return glm::mix(base, top,
                            glm::smoothstep(-0.7f, 1.0f, vertex.normal().y * 0.8f + vertex.position.y / 30));
        });
        return mesh.build();
    };
    return {heap(12), heap(8)};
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
                const Vec3 arc = aroundY(latitude / 360);
                rings.push_back({arc.x * radius, arc.z * radius * 0.8f,
                                 glm::mix(base, top, std::min(arc.z * (0.6f + radius / 70), 1.0f))});
            }
            addLathe(mesh, rings, sides);
        }
        return mesh.build();
    };
    return {heap(12, {10, 30, 50, 70, 90}), heap(7, {25, 58, 90})};
}

Model halo(Color inner, Color outer) {
    MeshBuilder mesh;
    addLathe(mesh,
             {{3, 0.05f, faded(outer, 0)}, {1.45f, 0.05f, outer}, {1.15f, 0.05f, inner}, {0, 0.05f, inner}},
             9);
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    material.blend = engine::Blend::Alpha;
    material.depthBias = 1;
    return {mesh.build(), nullptr, engine::share(material)};
}

}  // namespace content::worlds
