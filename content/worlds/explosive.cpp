// The explosive is the same red drum in every world, so that it is learnt once. Its warning sign and the ring
// on the road are what is seen first from afar.
#include "content/worlds/model.h"
#include "content/worlds/world.h"
#include "engine/render/decoration.h"

namespace content {
namespace {

using namespace worlds;

constexpr Color kRed = rgb(0xff2418);
constexpr Color kYellow = rgb(0xffdc1e);

constexpr float kDrawDistance = 300;
constexpr float kSignGrowth = 0.014f;

// Two lathes leave the wall open between heights 0.68 and 1.32, and the striped band closes it.
// Lathe points are radius, height and colour, from the bottom upwards.
Model drum() {
    constexpr float kRadius = 0.86f, kHoop = 0.93f;
    constexpr int kSides = 12;
    MeshBuilder mesh;
    mesh.glow = 0.6f;
    addLathe(mesh,
             {{0, 0, kInk}, {kHoop, 0, shaded(kRed, 0.6f)}, {kRadius, 0.15f, kRed}, {kRadius, 0.68f, kRed}},
             kSides);
    addLathe(mesh,
             {{kRadius, 1.32f, kRed},
              {kRadius, 1.8f, kRed},
              {kHoop, 1.92f, rgb(0xff8a6a)},
              {0.78f, 2, shaded(kRed, 0.7f)},
              {0, 1.95f, kRed}},
             kSides);
    // Raised only once both lathes are in, so that the band glows more than the body.
    mesh.glow = 0.9f;
    // Rows 0 and 3 lie on the wall and rows 1 and 2 on the hoop's radius, so the band stands out
    // by 0.07 with a ledge below and above. The column past the last side falls on column 0; as
    // `kSides` is even, both are yellow and the stripes meet.
    const auto stripe = [&](int row, int column) -> SurfacePoint {
        return {aroundY(float(column) / float(kSides)) * (row % 3 == 0 ? kRadius : kHoop) +
                    kUp * (row < 2 ? 0.68f : 1.32f),
                column % 2 == 0 ? kYellow : kInk};
    };
    mesh.addSheet(4, kSides + 1, stripe, Finish::Banded);
    return {withLevels(mesh)};
}

/// A triangle with an exclamation mark, read from -z.
Ref<engine::Mesh> warningSign() {
    MeshBuilder mesh;
    mesh.glow = 1;
    // Puts the white triangle's base at 0.8 - 0.7 = 0.1. At the scale and height given in
    // `explosiveLook` that is 2.2 + 0.07 = 2.27, just clear of the drum's top at 2.
    mesh.pose.position.y = 0.8f;
    float depth = 0;
    for (const auto& [radius, color] : {std::pair(1.4f, kWhite), {1.12f, kRed}}) {
        mesh.addFace(
            {{-0.87f * radius, -radius / 2, depth}, {0, radius, depth}, {0.87f * radius, -radius / 2, depth}},
            color);
        // Each layer lies 0.06 nearer to the viewer at -z than the one before, so that they do not
        // fight for the same depth.
        depth -= 0.06f;
    }
    mesh.addFace(
        {{-0.08f, -0.06f, depth}, {-0.15f, 0.56f, depth}, {0.15f, 0.56f, depth}, {0.08f, -0.06f, depth}},
        kWhite);
    mesh.addFace(
        {{-0.11f, -0.4f, depth}, {-0.11f, -0.18f, depth}, {0.11f, -0.18f, depth}, {0.11f, -0.4f, depth}},
        kWhite);
    return mesh.build();
}

Model dangerRing() {
    constexpr float kLift = 0.08f;
    MeshBuilder mesh;
    // The glow fades out at the outer rim. The hole inside radius 0.7 stays hidden under the drum,
    // whose foot is 0.93 wide from its axis.
    addLathe(mesh,
             {{1.9f, kLift, faded(kRed, 0)},
              {1.55f, kLift, faded(kRed, 0.9f)},
              {1.3f, kLift, faded(kRed, 0.35f)},
              {0.7f, kLift, faded(kInk, 0.8f)}},
             12);
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    material.blend = engine::Blend::Alpha;
    material.depthBias = 2;
    return {mesh.build(), {}, engine::share(material)};
}

}  // namespace

engine::Template explosiveLook(const Course& /*course*/) {
    // Built on the first call and copied out on each one; the course plays no part, so one look
    // serves them all.
    static const Template look = [] {
        Template root("look");
        addModel(root, drum(), {}, kDrawDistance);
        auto& throb = addModel(root, dangerRing(), {}, kDrawDistance / 3).add<engine::Decoration>();
        throb.pulse = 0.1f;
        throb.period = 0.6f;
        Template& sign =
            addModel(root, {warningSign()}, {kUp * 2.2f, kNoRotation, Vec3(0.7f)}, kDrawDistance);

        auto& hover = sign.add<engine::Decoration>();
        hover.faceCamera = true;
        hover.growth = kSignGrowth;
        // Taken from the ring, so that sign and ring beat together.
        hover.pulse = throb.pulse;
        hover.period = throb.period;
        return root;
    }();
    return look;
}

}  // namespace content
