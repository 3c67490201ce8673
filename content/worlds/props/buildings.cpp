/*
 * Builds a neon tower, a few small buildings and three kinds of post from faces, boxes, lathes and
 * tubes. The mesh builder keeps its pose and glow until they are changed, so the order of calls
 * matters, and helpers leave values behind. The tower alone uses the facade texture, so its
 * unglazed points aim at the white window. It hangs down from the origin, while the other models
 * rise from a little below it.
 */
#include "content/worlds/props/buildings.h"

#include "content/kit/noise.h"
#include "engine/render/decoration.h"

namespace content::worlds {
namespace {

constexpr float kFooting = -3;
constexpr Color kLamplight = rgb(0xffe27a);
constexpr float kPostOffset = 1.15f;

constexpr int kWindowsAcross = 16;
constexpr Vec2 kFacadeTile{36, 48};  ///< Units to one repeat of the windows.
constexpr Vec2 kPlainWhite{0.5f /
                           kWindowsAcross};  ///< The first window is all white, for what has no windows.

const Ref<engine::Material>& facadeMaterial() {
    static const Ref<engine::Material> shared = [] {
        const auto paint = [](Vec2 at) {
            const glm::ivec2 window(at * float(kWindowsAcross));
            const Vec2 within = glm::abs(glm::fract(at * float(kWindowsAcross)) - 0.5f);
            if (window == glm::ivec2(0)) return kWhite;
            if (within.x > 0.38f || within.y > 0.26f) return rgb(0x282468);
            // Four neighbours in a row share the second noise, so bright windows come in groups. A
            // window with 0.5 of its own and 0.9 shared gets 0.68 and is bright.
            const float life =
                0.55f * hashNoise(window.x, window.y, 1) + 0.45f * hashNoise(window.x / 4, window.y, 2);
            return life > 0.62f ? kWhite : life > 0.5f ? rgb(0x9890d0) : rgb(0x3c3c94);
        };
        engine::Material material;
        material.texture = engine::share(
            engine::Texture(engine::Image::painted(256, 256, paint), engine::Texture::Wrap::Repeat));
        return engine::share(material);
    }();
    return shared;
}

/// The walls of one storey of a tower, from `top` down to `bottom`, with a lit cornice, a roof and lit
/// corners.
void addStorey(MeshBuilder& mesh, const TowerStyle& style, float radius, float top, float bottom,
               Random& random) {
    constexpr float kCornice = 1.6f, kCorner = 0.035f;
    const Color roof = rgb(0x2a2260);
    for (int side = 0; side < style.sides; ++side) {
        const Vec3 left = aroundY(float(side) / float(style.sides)) * radius,
                   right = aroundY(float(side + 1) / float(style.sides)) * radius;
        const Vec2 start = Vec2(random.range(0, kWindowsAcross), 0) / float(kWindowsAcross);
        const auto plain = [&](float along, float height, Color color) {
            return SurfacePoint{glm::mix(left, right, along) + kUp * height, color, kPlainWhite};
        };
        const auto glazed = [&](float along, float height) {
            // A window is 2.25 units wide and 3 high. Height alone sets its row, so the rows line
            // up from wall to wall, while `start` shifts each wall by whole windows.
            return SurfacePoint{plain(along, height, kWhite).position, style.windows,
                                start + Vec2(along * glm::distance(left, right), height) / kFacadeTile};
        };
        // Only even sides have lit strips, one at each end. Side 0 lights corners 0 and 1, and
        // side 2 the next two, so with an even number of sides each corner is lit once.
        const float eaves = top - kCornice, edge = side % 2 == 0 ? kCorner : 0;
        mesh.glow = side % 2 == 0 ? 1 : 0.45f;
        mesh.addFace(std::array{glazed(edge, bottom), glazed(edge, eaves), glazed(1 - edge, eaves),
                                glazed(1 - edge, bottom)});
        // This glow stays on the builder for the hoardings and the spire, which set none of their
        // own.
        mesh.glow = 1;
        for (const Vec2& span : {Vec2(0, edge), Vec2(1 - edge, 1)}) {
            const Color dim = shaded(style.neon, 0.35f);
            mesh.addFace(std::array{plain(span.x, bottom, dim), plain(span.x, eaves, style.neon),
                                    plain(span.y, eaves, style.neon), plain(span.y, bottom, dim)});
        }
        mesh.addFace(std::array{plain(0, eaves, style.neon), plain(0, top, style.neon),
                                plain(1, top, style.neon), plain(1, eaves, style.neon)});
        const Color spill = glm::mix(roof, style.neon, 0.35f);
        mesh.addFace(std::array{plain(0, top, spill), SurfacePoint{kUp * top, roof, kPlainWhite},
                                plain(1, top, spill)});
    }
}

/// A screen of bright bars that hangs on one wall, with its top at `top`.
void addHoarding(MeshBuilder& mesh, const TowerStyle& style, int side, float top, Random& random) {
    constexpr int kBars = 3;
    const Palette inks{rgb(0x22e8ff), rgb(0xff3cb4), rgb(0xffe23c), rgb(0x8cff5a)};
    const Vec3 left = aroundY(float(side) / float(style.sides)),
               right = aroundY(float(side + 1) / float(style.sides));
    const Color ink = pick(inks, random), paper = shaded(style.neon, 0.55f);
    const float height = random.range(16.0f, 26.0f);
    const auto at = [&](float along, float down, float out, Color color) {
        // Scaled out from the tower's axis, so a larger `out` puts the bars in front of the panel.
        // `down` runs from 0 at the top edge to 1 at the bottom.
        return SurfacePoint{glm::mix(left, right, along) * (style.radius + out) + kUp * (top - down * height),
                            color, kPlainWhite};
    };
    mesh.addFace(std::array{at(0.16f, 1, 0.6f, kInk), at(0.16f, 0, 0.6f, paper), at(0.84f, 0, 0.6f, paper),
                            at(0.84f, 1, 0.6f, kInk)});
    for (float bar = 0; bar < kBars; ++bar) {
        const float down = 0.08f + bar * 0.26f;
        const Color tip = glm::mix(ink, kWhite, 0.6f);
        // An arrowhead that points up. The list begins at its inner notch, from where a fan of
        // triangles stays within the hollow shape.
        mesh.addFace(std::array{at(0.5f, down + 0.15f, 1.2f, tip), at(0.24f, down + 0.32f, 1.2f, ink),
                                at(0.24f, down + 0.17f, 1.2f, ink), at(0.5f, down, 1.2f, tip),
                                at(0.76f, down + 0.17f, 1.2f, ink), at(0.76f, down + 0.32f, 1.2f, ink)});
    }
}

// Moves the builder to `foot` and clears the whole pose afterwards, so a caller's own pose is
// lost. The tip of the roof is at height + 3 * radius: 19 and 3.6 give 29.8.
void addTurret(MeshBuilder& mesh, Vec3 foot, float radius, float height, Color walls, Color roof) {
    mesh.pose.position = foot;
    addLathe(mesh,
             {{radius, kFooting, walls},
              {radius * 0.9f, height, shaded(walls, 0.75f)},
              {radius * 1.35f, height + 0.4f, roof},
              {0, height + radius * 3, roof}},
             6, Finish::Banded);
    mesh.pose = {};
}

// The pole leans from x = 0.75 at its foot to 1.15 at its top. It leaves a glow of 0.3, which
// callers raise for their bright parts.
void addPole(MeshBuilder& mesh, float height, Color color) {
    mesh.glow = 0.3f;
    addTube(mesh, {{{kPostOffset - 0.4f, -1, 0}, 0.24f, color}, {{kPostOffset, height, 0}, 0.12f, color}}, 4);
}

}  // namespace

// Works from the narrowest storey at the top, whose roof is at height 0, down to -length. Each
// setback takes 0.2 off the radius, so there must be fewer than five, and `length` must exceed the
// sum of their drops, which can reach 34 each. A change in the order of the random draws changes
// the tower of a given seed.
Model tower(const TowerStyle& style, float length, int seed) {
    Random random(seed);
    MeshBuilder mesh;
    float top = 0, shoulder = 0;
    for (int step = style.setbacks; step >= 0; --step) {
        const float bottom = step == 0 ? -length : top - random.range(12.0f, 34.0f);
        addStorey(mesh, style, style.radius * (1 - 0.2f * float(step)), top, bottom, random);
        // The bottom of this storey is the top of the next. After the loop `shoulder` is the top
        // of the widest storey: with one setback and a drop of 20, it is -20.
        shoulder = std::exchange(top, bottom);
    }
    // With 8 sides and an even seed, this picks walls 0 and 4, which face opposite ways. There
    // must be at least two sides, or the step would be 0.
    for (int side = seed % 2; side < style.sides; side += style.sides / 2)
        addHoarding(mesh, style, side, shoulder - random.range(5.0f, 30.0f), random);
    for (int side = 0; side < 3 && style.setbacks > 0; ++side) {
        const auto foot = [&](int corner) {
            return SurfacePoint{aroundY(float(corner) / 3) * 1.2f, style.neon, kPlainWhite};
        };
        mesh.addFace(std::array{foot(side), SurfacePoint{kUp * style.radius * 1.3f, kWhite, kPlainWhite},
                                foot(side + 1)});
    }
    return {mesh.build(), {}, facadeMaterial()};
}

Model lighthouse(Color stripe) {
    std::vector<Ring> rings;
    for (float band = 0; band <= 5; ++band)
        rings.push_back({4 - 0.32f * band, band * 4.4f - 1, int(band) % 2 == 0 ? stripe : kWhite});
    rings.insert(rings.end(), {{3.6f, 21.8f, kWhite},
                               {1.9f, 22.2f, kLamplight},
                               {1.9f, 25, stripe},
                               {2.9f, 25, stripe},
                               {0, 28, stripe}});
    MeshBuilder mesh;
    mesh.glow = 0.35f;
    addLathe(mesh, rings, 8, Finish::Banded);
    return {mesh.build()};
}

Model hut(Color walls, Color roof) {
    MeshBuilder mesh;
    mesh.glow = 0.25f;
    addBox(mesh, {0, 0.5f, 0}, {7, 7, 9}, walls);
    for (const float side : {-1.0f, 1.0f}) {
        // A turn of 0 degrees, then of 180: each pass adds one gable, one slope of the roof and
        // two windows. The glow is set anew because the windows of the first pass leave it at 1.
        mesh.pose.rotation = yaw(90 + side * 90);
        mesh.glow = 0.25f;
        mesh.addFace({{-3.5f, 4, -4.5f}, {0, 7.5f, -4.5f}, {3.5f, 4, -4.5f}}, walls);
        addLeaf(mesh, {{{0, 7.8f, -5.4f}, roof},
                       {{0, 7.8f, 5.4f}, roof},
                       {{4.8f, 3, 5.4f}, roof},
                       {{4.8f, 3, -5.4f}, roof}});
        mesh.glow = 1;
        for (const float x : {-2.4f, 0.7f})
            mesh.addFace(
                {{x, 1.2f, -4.7f}, {x, 3.2f, -4.7f}, {x + 1.7f, 3.2f, -4.7f}, {x + 1.7f, 1.2f, -4.7f}},
                kLamplight);
    }
    return {mesh.build()};
}

Model castle(Color walls, Color roofs) {
    MeshBuilder mesh;
    mesh.glow = 0.35f;
    addBox(mesh, {0, 2, 0}, {12, 10, 12}, shaded(walls, 0.92f));
    addTurret(mesh, Vec3(0), 3.6f, 19, walls, roofs);
    // An eighth of a turn points at a corner of the block, about 8.49 from the centre, so a turret
    // stands on each corner. Their heights run from 9 to 12.
    for (float corner = 0; corner < 4; ++corner)
        addTurret(mesh, aroundY(corner / 4 + 0.125f) * 8.5f, 2.2f, 9 + corner, walls, roofs);
    return {mesh.build()};
}

Model windmill(Color walls, Color sails) {
    MeshBuilder mesh, rotor;
    mesh.glow = rotor.glow = 0.4f;
    addTurret(mesh, Vec3(0), 3, 13, walls, sails);
    for (float blade = 0; blade < 4; ++blade) {
        rotor.pose.rotation = engine::rotationAbout(kForward, blade * 90);
        const Color cloth = int(blade) % 2 == 0 ? kWhite : sails;
        addLeaf(rotor, {{Vec3(0), cloth},
                        {{-0.3f, 9.5f, 0}, cloth},
                        {{2.8f, 9.2f, -0.6f}, cloth},
                        {{1.8f, 2.5f, -0.6f}, cloth}});
    }
    // The sails are modelled around the origin and moved by the hub, so they spin about their own
    // centre. At 4.4 out, the hub clears the lip of the roof, whose radius is 3 * 1.35 = 4.05.
    Template hub("sails");
    hub.pose.position = {0, 12.5f, -4.4f};
    hub.add<engine::Decoration>().spin = kForward * 50.0f;
    addDrawn(hub, rotor.build()).drawDistance = 300;
    return {.mesh = mesh.build(), .fittings = {hub}};
}

Model flagPost(Color pole, Color cloth) {
    MeshBuilder mesh;
    addPole(mesh, 7.6f, pole);
    mesh.glow = 0.7f;
    const auto at = [](float out, float height, Color color) {
        return SurfacePoint{{kPostOffset + out, height, out * 0.3f}, color};
    };
    addLeaf(mesh, {at(0, 3.3f, cloth), at(0, 7.5f, cloth), at(1.2f, 7.2f, cloth), at(1.75f, 6, cloth),
                   at(1.6f, 4.4f, cloth)});
    // The white hem reuses the two lower points of the cloth, so no gap opens between them.
    addLeaf(mesh,
            {at(-0.1f, 2.2f, kWhite), at(0, 3.3f, kWhite), at(1.6f, 4.4f, kWhite), at(1.35f, 3.2f, kWhite)});
    return {mesh.build()};
}

Model lampPost(Color pole, Color light) {
    MeshBuilder mesh;
    addPole(mesh, 3, pole);
    mesh.glow = 1;
    // Starts 0.4 below the top of the pole, so that the two overlap.
    addTube(mesh,
            {{{kPostOffset, 2.6f, 0}, 0.26f, light},
             {{kPostOffset, 6.6f, 0}, 0.3f, glm::mix(light, kWhite, 0.7f)},
             {{kPostOffset, 7.2f, 0}, 0, kWhite}},
            4);
    return {mesh.build()};
}

Model torchPost(Color pole) {
    MeshBuilder mesh;
    addPole(mesh, 3.4f, pole);
    // Set after the pole, which adds the offset itself. The bowl and the flame are turned around x
    // = 0 and need the pose to bring them over the post.
    mesh.pose.position = {kPostOffset, 3.2f, 0};
    addLathe(mesh, {{0.1f, -0.4f, pole}, {0.85f, 0.4f, pole}}, 5);
    mesh.glow = 1;
    addLathe(mesh, {{0.5f, 0.1f, rgb(0xfff08a)}, {0.75f, 0.9f, rgb(0xffb020)}, {0, 2.7f, rgb(0xff4a10)}}, 5);
    return {mesh.build()};
}

}  // namespace content::worlds
