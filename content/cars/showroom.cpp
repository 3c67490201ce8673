/*
 * Builds the hall in which a car is shown: a camera, a turntable, a plinth and floor, part of a
 * round wall, and drifting motes. The still parts are gathered in two mesh builders, one for solid
 * surfaces and one for light laid over them, and each becomes a single mesh. Shading is painted
 * into the vertex colours, because the solid parts are unlit. The light from showroomLight reaches
 * the scene through the camera's atmosphere. Once all parts are in place, the whole hall is put on
 * the layer that its camera draws.
 */
#include "content/cars/showroom.h"

#include "content/cars/effect_materials.h"
#include "content/kit/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/data/layout.h"

// The camera looks along +z at the turntable, whose top is at the origin.

namespace content {
namespace {

using engine::Color;
using engine::rgb;
using engine::Template;
using engine::Vec3;

constexpr float kTableRadius = 2.85f;
constexpr float kFloor = -0.22f;
constexpr float kWallRadius = 9;
constexpr int kRoundSides = 72;
constexpr int kBays = 36;
constexpr Color kCyan = rgb(0x48e4ff), kPink = rgb(0xff58c8), kNight = rgb(0x0c1040);

void addMesh(Template& parent, std::string name, const MeshBuilder& mesh,
             engine::Ref<engine::Material> material) {
    auto& renderer = parent.addChild(std::move(name)).add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = std::move(material);
}

engine::Ref<engine::Material> unlit() {
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    return engine::share(std::move(material));
}

// The opacity replaces the colour's own and does not multiply it. Fading to 0 this way keeps the
// hue, so a glow does not darken towards its edge.
Color faded(Color color, float opacity) {
    return {Vec3(color), opacity};
}

/// A flat ring from `outer` to `inner`, or a part of one.
void addArc(MeshBuilder& mesh, Ring outer, Ring inner, float from = 0, float turns = 1) {
    // A full ring gets 72 steps and the wall's 0.8 turns get 57. Very short arcs still get one
    // step, since the position below divides by this count. A sheet needs one column more than it
    // has steps.
    const int steps = std::max(1, static_cast<int>(turns * kRoundSides));
    mesh.addSheet(2, steps + 1, [&](int row, int column) -> SurfacePoint {
        const Ring& ring = row == 0 ? outer : inner;
        return {
            aroundY(from + turns * float(column) / float(steps)) * ring.radius + engine::kUp * ring.height,
            ring.color};
    });
}

/// The part that turns with the car. It is the turntable's own mesh, since the game owns its children.
void dressTurntable(Template& table) {
    MeshBuilder mesh;
    addLathe(mesh, {{kTableRadius, 0, rgb(0x4458b8)}, {1.9f, 0, rgb(0x8aa2e6)}, {0, 0, rgb(0xc4d4fa)}},
             kRoundSides);
    // Lifts the inlays just off the top, as surfaces at the same height would flicker through each
    // other.
    constexpr float kInlay = 0.004f;
    constexpr int kMarks = 24;
    addArc(mesh, {2.46f, kInlay, rgb(0xb4c8ff)}, {2.44f, kInlay, rgb(0xb4c8ff)});
    for (int mark = 0; mark < kMarks; ++mark) {
        // Of the 24 marks every sixth is yellow, which gives four, a quarter turn apart. Each mark
        // fills 0.7 of its share of the circle, and the rest is the gap to the next.
        const Color color = mark % 6 == 0 ? rgb(0xffd23c) : rgb(0x26307e);
        addArc(mesh, {2.74f, kInlay, color}, {2.58f, kInlay, color}, float(mark) / kMarks, 0.7f / kMarks);
    }
    auto& renderer = table.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = unlit();
}

void addPlinthAndFloor(MeshBuilder& solid, MeshBuilder& light) {
    // The edge comes to 2.92 and the foot to 3.08. The rings below reuse these radii and heights
    // exactly, so that the plinth closes without gaps from the table's rim to the floor.
    const float edge = kTableRadius + 0.07f, foot = edge + 0.16f;
    addArc(solid, {edge, 0, rgb(0xe8fcff)}, {kTableRadius, 0, rgb(0xe8fcff)});
    addArc(solid, {foot - 0.05f, kFloor + 0.06f, rgb(0x10154a)}, {edge, 0, rgb(0x2c3a94)});
    addArc(solid, {foot, kFloor, kCyan}, {foot - 0.05f, kFloor + 0.06f, kCyan});
    // The floor runs on to twice the wall's radius, so it does not end where the wall is left
    // open.
    addLathe(solid,
             {{kWallRadius * 2, kFloor, kNight},
              {kWallRadius, kFloor, rgb(0x181c66)},
              {5.5f, kFloor, rgb(0x161e6a)},
              {foot, kFloor, rgb(0x2038a0)}},
             kRoundSides);

    constexpr float kShine = kFloor + 0.01f;
    addArc(light, {foot + 0.9f, kShine, faded(kCyan, 0)}, {foot, kShine, faded(kCyan, 0.45f)});
    for (const float radius : {4.6f, 6.4f}) {
        addArc(light, {radius + 0.04f, kShine, faded(kCyan, 0.25f)}, {radius, kShine, faded(kCyan, 0.25f)});
    }
}

/// A strip of light from `from` to `to` that fades out to either side, `across` being its half width.
void addBeam(MeshBuilder& light, Vec3 from, Vec3 to, Vec3 across, Color start, Color end) {
    // The three columns lie at -1, 0 and 1 times `across`, and only the middle one keeps its
    // opacity.
    light.addSheet(2, 3, [&](int row, int column) -> SurfacePoint {
        const Color color = row == 0 ? start : end;
        return {(row == 0 ? from : to) + across * float(column - 1), column == 1 ? color : faded(color, 0)};
    });
}

/// The far half of a round wall with slanted tubes of light, which the floor mirrors.
void addWall(MeshBuilder& solid, MeshBuilder& light) {
    const std::array<Ring, 4> wall{{{kWallRadius, kFloor, rgb(0x4434c0)},
                                    {kWallRadius, 1, rgb(0x242690)},
                                    {kWallRadius, 3.2f, rgb(0x141860)},
                                    {kWallRadius, 14, kNight}}};
    // The wall covers turns -0.15 to 0.65. The gap that remains is on the camera's side, because
    // the camera stands 10.5 from the middle, outside the wall's radius of 9, and looks in through
    // it.
    for (std::size_t i = 0; i + 1 < wall.size(); ++i) addArc(solid, wall[i + 1], wall[i], -0.15f, 0.8f);

    const float inside = kWallRadius - 0.1f;
    addArc(light, {inside, kFloor, kPink}, {inside, kFloor + 0.07f, kPink}, -0.15f, 0.8f);
    addArc(light, {inside, kFloor + 0.01f, faded(kPink, 0.4f)},
           {inside - 1.6f, kFloor + 0.01f, faded(kPink, 0)});
    // These 27 bays have their feet between turns -0.097 and 0.625, so they stay on the wall. A
    // negative odd bay has remainder -1, which the test against 0 still takes as odd.
    for (int bay = -4; bay <= kBays / 2 + 4; ++bay) {
        const float turns = (float(bay) + 0.5f) / kBays;
        const Color color = bay % 2 == 0 ? kCyan : kPink;
        const Vec3 along = aroundY(turns + 0.25f), foot = aroundY(turns) * inside + engine::kUp * kFloor;
        // The top is turned back by 0.022 turns, about 1.2 units at this radius. Over a height of
        // 3.22 that makes the tubes lean by some 21 degrees.
        const Vec3 top = aroundY(turns - 0.022f) * inside + engine::kUp * 3.0f;
        // A wide coloured halo and a narrow white core share one axis and together look like a lit
        // tube.
        addBeam(light, foot, top, along * 0.5f, faded(color, 0.5f), faded(color, 0));
        addBeam(light, foot, top, along * 0.09f, Color(1), faded(color, 0));
        // The reflection lies above the pink wash on the floor, which is at 0.01. It runs 4 units
        // towards the camera, and the term in foot.x draws the streaks in towards the middle.
        const Vec3 image = foot + engine::kUp * 0.02f;
        addBeam(light, image, image + Vec3(-0.5f - foot.x * 0.15f, 0, -4), {0.3f, 0, 0}, faded(color, 0.35f),
                faded(color, 0));
    }
}

void addMotes(Template& hall) {
    Template& object = hall.addChild("motes");
    // The emitter lies on the floor with its z axis upright.
    object.pose = {{0, kFloor, 4}, engine::euler({-90, 0, 0})};
    auto& motes = object.add<engine::ParticleSystem>();
    motes.material = effectMaterials().glow;
    motes.burst = 8;
    motes.rate = 5;
    motes.radius = 5;
    motes.oval = 0.3f;
    motes.speed = {0.25f, 0.6f};
    motes.lifetime = {4, 6};
    motes.size = {0.08f, 0.22f};
    motes.palette = {kCyan, kPink, Color(1)};
    // Opacity is 0 at both ends of a mote's life, so none pops in or out.
    motes.colorOverLife = {Color(1, 1, 1, 0), Color(1), Color(1, 1, 1, 0.6f), Color(1, 1, 1, 0)};
}

void addCamera(Template& hall) {
    constexpr Vec3 kEye{0, 3.4f, -10.5f}, kTarget{0, 0.5f, 0};
    Template& object = hall.addChild("showroom camera");
    object.pose = {kEye, engine::lookRotation(kTarget - kEye)};
    auto& camera = object.add<engine::Camera>();
    // The camera sees just the showroom's layer, which is why showroom() must move every part
    // there.
    camera.layers = engine::layerMask(game::layer::kShowroom);
    camera.order = 1;
    camera.clear = engine::Camera::Clear::Color;
    camera.clearColor = kNight;
    camera.atmosphere = showroomLight();
    camera.farPlane = 500;
    camera.fieldOfView = 55;
    camera.detail = kCloseStudy;
    camera.minAspect = 9.0f / 16;
    camera.lensShift = {0, 0.425f};
}

}  // namespace

// The visible sun stands beyond the car, at z 0.6, while the light comes from z -0.6, the camera's
// side, and so falls on what the viewer sees.
engine::Atmosphere showroomLight() {
    return {.zenith = rgb(0x28307c),
            .sky = rgb(0x9cb0f0),
            .horizon = rgb(0xf0f4ff),
            .sunDirection = {0.6f, 0.45f, 0.6f},
            .sunDisc = rgb(0xb0f0ff),
            .lightDirection = {-0.45f, 0.68f, -0.6f},
            .light = rgb(0xa09c94),
            .ambientAbove = rgb(0x949ab0),
            .ambientBelow = rgb(0x5c6284)};
}

Template showroom() {
    Template hall("showroom");
    addCamera(hall);
    Template& table = hall.addChild("Caring");
    table.pose.rotation = engine::rotationAbout(engine::kUp, 125);
    dressTurntable(table);

    MeshBuilder solid, light;
    addPlinthAndFloor(solid, light);
    addWall(solid, light);
    addMesh(hall, "hall", solid, unlit());
    addMesh(hall, "lights", light, effectMaterials().light);
    addMotes(hall);
    // This comes last so that it reaches all the children added above.
    hall.setLayerBelow(game::layer::kShowroom);
    return hall;
}

}  // namespace content
