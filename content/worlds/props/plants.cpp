/*
 * Builds plants, crystals and boulders from a few tubes, lathes and leaves each, and scatters
 * finished models into a grove. Most shapes start at `kRoots`, below the ground, so that a slope
 * does not bare their feet. Where a shape varies, a Random made from the caller's seed supplies
 * the numbers in sequence, so adding or moving a draw changes what later draws give.
 */
#include "content/worlds/props/plants.h"

namespace content::worlds {
namespace {

constexpr float kRoots = -4;
constexpr Color kBark = rgb(0x8a5a36);

}  // namespace

Model palm(int seed) {
    constexpr int kFronds = 7;
    constexpr Color kDark = rgb(0x129648), kLight = rgb(0x8ae43c);
    Random random(seed);
    const Vec3 lean = aroundY(random.range(0.0f, 1.0f)) * random.range(1.5f, 3.2f),
               crown = lean + kUp * 11.0f;
    MeshBuilder mesh;
    mesh.glow = 0.25f;
    // The trunk has a quarter of its lean at height 5, where a straight one would have nearly
    // half, so it curves outwards towards the crown.
    addTube(mesh,
            {{kUp * kRoots, 0.8f, kBark},
             {lean * 0.25f + kUp * 5.0f, 0.5f, rgb(0xc9955a)},
             {crown, 0.36f, kBark}},
            3);
    for (int i = 0; i < kFronds; ++i) {
        // The jitter is at most 0.4 of the space between fronds, so they keep their order round
        // the crown and never coincide.
        const Vec3 out = aroundY((float(i) + random.range(0.0f, 0.4f)) / kFronds),
                   across = glm::cross(kUp, out) * 1.25f;
        const float lift = i % 2 == 0 ? 2.1f : 0.9f;
        const Vec3 middle = crown + out * 3.2f + kUp * lift;
        const SurfacePoint left{middle - across, glm::mix(kDark, kLight, 0.35f)},
            right{middle + across, glm::mix(kDark, kLight, 0.7f)};
        // A frond is two triangles folded along the line from `left` to `right`: one rises from
        // the crown, the other droops to a tip below it, by 0.7 or 1.9 depending on `lift`.
        addLeaf(mesh, {{crown, kDark}, left, right});
        addLeaf(mesh, {left, {crown + out * 6.8f + kUp * (lift - 2.8f), kLight}, right});
    }
    return {mesh.build()};
}

Model pine(Color needles, Color tips) {
    MeshBuilder mesh;
    mesh.glow = 0.45f;
    addLathe(mesh, {{4.4f, -1.5f, shaded(needles, 0.7f)}, {0, 8, glm::mix(needles, tips, 0.25f)}}, 5,
             Finish::Faceted);
    // Each tier starts below the tip of the one beneath, here 3.6 against 8, so the cones overlap
    // without a gap.
    addLathe(mesh, {{3.2f, 3.6f, needles}, {0, 10.5f, glm::mix(needles, tips, 0.55f)}}, 5, Finish::Faceted);
    addLathe(mesh, {{2.1f, 7.6f, glm::mix(needles, tips, 0.3f)}, {0, 13, tips}}, 5, Finish::Faceted);
    return {mesh.build()};
}

Model cactus(Color skin) {
    const Color light = shaded(skin, 1.3f);
    MeshBuilder mesh;
    mesh.glow = 0.2f;
    addTube(mesh, {{kUp * kRoots, 1.1f, skin}, {kUp * 10.0f, 1.1f, light}, {kUp * 11.0f, 0, light}}, 5);
    // The first element spells out std::pair so that the type of the list can be deduced; the rest
    // may then be plain braces.
    for (const auto& [side, fork] : {std::pair(-1.0f, 3.4f), {1.0f, 5.0f}}) {
        const Vec3 elbow(side * 2.8f, fork + 0.5f, 0);
        addTube(mesh,
                {{kUp * fork, 0.75f, skin},
                 {elbow, 0.85f, skin},
                 {elbow + kUp * 3.4f, 0.75f, light},
                 {elbow + kUp * 4.1f, 0, light}},
                4);
    }
    return {mesh.build()};
}

Model roundTree(Color leaves) {
    MeshBuilder mesh;
    mesh.glow = 0.3f;
    addTube(mesh, {{kUp * kRoots, 0.9f, kBark}, {kUp * 5.0f, 0.5f, kBark}}, 3);
    addLathe(mesh,
             {{0, 3.2f, shaded(leaves, 0.6f)},
              {3.7f, 4.8f, shaded(leaves, 0.8f)},
              {4.2f, 7.6f, leaves},
              {2.6f, 10.2f, shaded(leaves, 1.1f)},
              {0, 11, shaded(leaves, 1.2f)}},
             6, Finish::Faceted);
    return {mesh.build()};
}

Model crystals(Color root, Color tip, int seed) {
    Random random(seed);
    MeshBuilder mesh;
    mesh.glow = 0.6f;
    for (int i = 0; i < 4; ++i) {
        // The first crystal is the tall, nearly upright one; the other three stand round it,
        // shorter and tilted further.
        const float length = i == 0 ? 13 : random.range(6.0f, 9.0f), girth = length / 7;
        mesh.pose.rotation = engine::rotationAbout(aroundY(float(i) / 3 + random.range(0.0f, 0.1f)),
                                                   i == 0 ? 6 : random.range(25.0f, 42.0f));
        // Heights run along the tilted axis, so at 42 degrees the foot is about 3 below the ground
        // instead of 4.
        addLathe(mesh,
                 {{girth * 0.6f, kRoots, root},
                  {girth, length * 0.75f, glm::mix(root, tip, 0.7f)},
                  {0, length, tip}},
                 4, Finish::Faceted);
    }
    return {mesh.build()};
}

Model boulder(Color stone, int seed) {
    Random random(seed);
    MeshBuilder mesh;
    mesh.pose.scale = {random.range(0.8f, 1.3f), 1, 1};
    addLathe(mesh,
             {{3, kRoots, shaded(stone, 0.7f)},
              {3.4f, 1.4f, stone},
              {1.8f, 3.4f, shaded(stone, 1.15f)},
              {0, 3.7f, shaded(stone, 1.2f)}},
             5, Finish::Faceted);
    return {mesh.build()};
}

Model grove(const std::vector<Model>& models, int count, float radius, int seed) {
    constexpr float kGoldenTurn = 0.382f;
    Random random(seed);
    MeshBuilder mesh;
    for (int i = 0; i < count; ++i) {
        // The square root spreads the models evenly by area instead of crowding the middle. For 4
        // models and a radius of 10 the first stands 2.7 out and the last 9.1. A single model
        // stands at the centre.
        const float out = count == 1 ? 0 : radius * std::sqrt((float(i) + 0.3f) / float(count));
        mesh.pose = {aroundY(float(i) * kGoldenTurn) * out, yaw(random.range(0.0f, 360.0f)),
                     Vec3(random.range(0.75f, 1.15f))};
        // Takes just the mesh of each model, which must not be null. Coarser meshes, fittings and
        // materials are not carried into the grove.
        mesh.addMesh(*cycle(models, i).mesh);
    }
    return {mesh.build()};
}

}  // namespace content::worlds
