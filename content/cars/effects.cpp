/*
 * Builds the effects of a car and the speed lines of the camera as templates that start out
 * inactive. Small helpers set up what the effects have in common, such as a flash, sparks, billows
 * or a jet, and return the emitter so that the caller can add to or override its settings. Effects
 * that come in pairs take the place of the right one and mirror it. Materials come from the shared
 * set, while colours and fades are given here.
 */
#include "content/cars/effects.h"

#include "content/cars/cars.h"
#include "content/cars/effect_materials.h"
#include "content/kit/shapes.h"
#include "engine/render/decoration.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/data/layout.h"

namespace content {
namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::rgb;
using engine::Template;
using engine::Vec3;
using MaterialRef = engine::Ref<engine::Material>;

constexpr std::array kSides{-1.0f, 1.0f};
// Turns for `addEmitter`, in degrees. An emitter throws along its own forward axis, which these
// point to the rear or to the sky.
constexpr Vec3 kBackwards{0, 180, 0};
constexpr Vec3 kUpwards{-90, 0, 0};

Template hidden(std::string name, Vec3 position = Vec3(0)) {
    Template effect(std::move(name));
    effect.active = false;
    effect.pose.position = position;
    return effect;
}

Template& addOnSide(Template& parent, float side, Vec3 place) {
    Template& child = parent.addChild(side < 0 ? "left" : "right");
    // The place is that of the right side; a factor of -1 flips x and leaves height and depth
    // alone.
    child.pose.position = place * Vec3(side, 1, 1);
    return child;
}

/// Emitters of one name draw the same random numbers, so each is named after its parent too.
ParticleSystem& addEmitter(Template& parent, const std::string& name, MaterialRef material, Vec3 aim) {
    Template& child = parent.addChild(parent.name + " " + name);
    child.pose.rotation = engine::euler(aim);
    auto& system = child.add<ParticleSystem>();
    system.material = std::move(material);
    return system;
}

/// One sprite that swells and fades where it is.
ParticleSystem& addFlash(Template& parent, MaterialRef material, float size, float seconds, unsigned color) {
    ParticleSystem& flash = addEmitter(parent, "flash", std::move(material), kUpwards);
    flash.burst = 1;
    flash.speed = {0};
    flash.lifetime = {seconds};
    flash.size = {size};
    // A random tilt, so that repeated flashes do not look alike.
    flash.rotation = {-25, 25};
    flash.sizeOverLife = {0.35f, 0.75f, 0.92f, 1};
    flash.colorOverLife = {rgb(0xffffff), rgb(color, 0.9f), rgb(color, 0)};
    return flash;
}

ParticleSystem& addSparks(Template& parent, int count, float speed) {
    ParticleSystem& sparks = addEmitter(parent, "sparks", effectMaterials().streak, kUpwards);
    sparks.burst = count;
    sparks.shape = ParticleSystem::Shape::Ring;
    sparks.radius = 0.9f;
    sparks.angle = 68;
    // The slowest sparks have 35 percent of the speed given: 24 gives a range of 8.4 to 24.
    sparks.speed = {speed * 0.35f, speed};
    sparks.lifetime = {0.35f, 0.7f};
    // Pulls backwards nearly as hard as down, so the sparks fall behind the car.
    sparks.gravity = {0, -12, -10};
    sparks.drag = 1.2f;
    sparks.size = {0.08f, 0.16f};
    sparks.stretch = 0.11f;
    sparks.colorOverLife = {rgb(0xffffe0), rgb(0xfff070), rgb(0xffb82a), rgb(0xff4a10, 0)};
    return sparks;
}

// Sets only the tumbling and the swelling. Rate, speed, lifetime, size and colour are left to the
// caller.
ParticleSystem& addBillows(Template& parent, const std::string& name, MaterialRef material, Vec3 aim) {
    ParticleSystem& billows = addEmitter(parent, name, std::move(material), aim);
    billows.rotation = {-50, 50};
    billows.spin = {-45, 45};
    billows.sizeOverLife = {0.35f, 0.75f, 0.92f, 1};
    return billows;
}

/// A jet along -z whose `rings` run from the nozzle to the tip: two crossed sheets with soft edges.
void addJet(Template& parent, const std::vector<Ring>& rings, MaterialRef material, float flickerSeconds) {
    // One value for each column across the sheet. The outer two are clear, which softens the edges
    // without a texture.
    constexpr std::array kOpacity{0.0f, 0.65f, 1.0f, 0.65f, 0.0f};
    MeshBuilder mesh;
    // With two sheets at right angles, the jet still has width when one of them is seen edge on.
    for (const Vec3& across : {engine::kRight, engine::kUp}) {
        mesh.addSheet(int(rings.size()), kOpacity.size(), [&](int row, int column) -> SurfacePoint {
            const Ring& ring = rings[row];
            // Columns 0 to 4 become -1 to 1 times the radius, so column 2 is the axis. The ring's
            // height is the distance behind the nozzle.
            return {across * (ring.radius * float(column - 2) / 2) - engine::kForward * ring.height,
                    ring.color * Color(1, 1, 1, kOpacity[column])};
        });
    }
    Template& jet = parent.addChild("jet");
    auto& renderer = jet.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = std::move(material);
    auto& flicker = jet.add<engine::Decoration>();
    flicker.pulse = 0.14f;
    flicker.period = flickerSeconds;
}

// A long blue jet holds a shorter white one. The inner uses `light`, which has a higher order than
// `veil` and so is added on top. Their flickers last 0.11 and 0.07 seconds, so they do not beat
// together.
void addFlame(Template& nozzle) {
    const EffectMaterials& materials = effectMaterials();
    addJet(nozzle,
           {{0.16f, 0, rgb(0x2a8bff)},
            {0.42f, 0.4f, rgb(0x1e8bff)},
            {0.46f, 1, rgb(0x2070ff, 0.9f)},
            {0.3f, 2.1f, rgb(0x4a50ff, 0.6f)},
            {0.04f, 3.5f, rgb(0x9a4cff, 0)}},
           materials.veil, 0.11f);
    addJet(nozzle,
           {{0.11f, 0, rgb(0xffffff)},
            {0.25f, 0.35f, rgb(0xe0faff)},
            {0.22f, 0.95f, rgb(0x70e0ff, 0.85f)},
            {0.03f, 2.3f, rgb(0x20c8ff, 0)}},
           materials.light, 0.07f);

    ParticleSystem& tongues = addEmitter(nozzle, "tongues", materials.glow, kBackwards);
    tongues.rate = 60;
    tongues.angle = 6;
    // With lifetimes of 0.14 to 0.22 seconds the tongues fly about 1.8 to 4 units, which is
    // roughly the length of the outer jet.
    tongues.speed = {13, 18};
    tongues.lifetime = {0.14f, 0.22f};
    tongues.size = {0.7f, 1};
    tongues.stretch = 0.06f;
    tongues.sizeOverLife = {1, 1, 0.75f, 0.35f};
    tongues.colorOverLife = {rgb(0x30a0ff, 0.35f), rgb(0x2070ff, 0.3f), rgb(0x6a60ff, 0.5f),
                             rgb(0xc040ff, 0)};
}

}  // namespace

Template exhaustSmoke(Vec3 exhaust) {
    Template smoke = hidden("smoke");
    for (const float side : kSides) {
        ParticleSystem& puffs =
            addBillows(addOnSide(smoke, side, exhaust), "puffs", effectMaterials().smoke, kBackwards);
        puffs.rate = 6;
        puffs.angle = 18;
        puffs.speed = {1.2f, 2};
        puffs.drag = 1.8f;
        // An upward pull, so the puffs rise as drag slows them.
        puffs.gravity = {0, 0.7f, 0};
        puffs.lifetime = {0.6f, 0.95f};
        puffs.size = {0.5f, 0.8f};
        puffs.colorOverLife = {rgb(0xffffff, 0.5f), rgb(0xf2f5fa, 0.3f), rgb(0xe8eef8, 0)};
    }
    return smoke;
}

Template nitroFlames(Vec3 exhaust) {
    Template nitro = hidden("nitro");
    Template& ignition = nitro.addChild("ignition");
    // On the centre line, because one ring serves both pipes, and 0.6 behind their mouths.
    ignition.pose.position = {0, exhaust.y, exhaust.z - 0.6f};
    addFlash(ignition, effectMaterials().ring, 6, 0.3f, 0x2090ff).faceCamera = false;
    for (const float side : kSides) addFlame(addOnSide(nitro, side, exhaust));
    return nitro;
}

Template lampTrails(Vec3 tailLamp) {
    constexpr int kRows = 5;
    constexpr float kLength = 4.2f;
    MeshBuilder mesh;
    mesh.addSheet(kRows, 3, [](int row, int column) -> SurfacePoint {
        // One at the lamp and zero at the far end. The middle row has 0.5, which gives a half
        // width of 0.18, a place 2.1 behind the lamp and an alpha of 0.5 * 0.7 = 0.35 along the
        // axis. The outer columns are clear.
        const float left = 1 - float(row) / (kRows - 1);
        const float halfWidth = glm::mix(0.1f, 0.26f, left);
        return {{float(column - 1) * halfWidth, 0, (left - 1) * kLength},
                {1, 1, 1, column == 1 ? left * (0.4f + 0.6f * left) : 0}};
    });
    const auto ribbon = mesh.build();

    Template trail = hidden("trail");
    for (const float side : kSides) {
        auto& renderer = addOnSide(trail, side, tailLamp).add<engine::MeshRenderer>();
        // Both sides share this one mesh. It is white, so the tint alone decides the colour of the
        // trail.
        renderer.mesh = ribbon;
        renderer.material = effectMaterials().veil;
        renderer.tint = {1, 0, 0, 0.6f};
        renderer.drawDistance = 70;
    }
    return trail;
}

Template hitSparks() {
    Template hit = hidden("hit", {0, 0.8f, 0.9f});
    ParticleSystem& sparks = addSparks(hit, 36, 15);
    // Adds about 33 sparks over 0.3 seconds to the 36 of the burst.
    sparks.rate = 110;
    sparks.duration = 0.3f;
    Template& impact = hit.addChild("impact");
    // Counted from the effect and not from the car, so the star appears at a height of 1.6, 1.5
    // ahead of the body's origin.
    impact.pose.position = {0, 0.8f, 0.6f};
    addFlash(impact, effectMaterials().star, 4, 0.2f, 0xffd060);
    return hit;
}

Template explosion() {
    const EffectMaterials& materials = effectMaterials();
    Template blast = hidden("explosion", {0, 1, -0.3f});

    ParticleSystem& smoke = addBillows(blast, "smoke", materials.soot, kUpwards);
    // Holds the smoke back so that the fire is seen first. The smoke also outlasts it: the last of
    // the fire is gone after about 1.2 seconds, that of the smoke after about 2.
    smoke.delay = 0.12f;
    smoke.burst = 8;
    smoke.rate = 10;
    smoke.duration = 0.6f;
    smoke.radius = 1.2f;
    smoke.angle = 65;
    smoke.speed = {3, 6};
    smoke.drag = 2.6f;
    smoke.gravity = {0, 3, 0};
    smoke.lifetime = {0.85f, 1.25f};
    smoke.size = {2.2f, 3.2f};
    smoke.colorOverLife = {rgb(0x70301a, 0.7f), rgb(0x3c363c, 0.8f), rgb(0x5c5a64, 0.45f), rgb(0x8a8a94, 0)};

    // Fire has a higher order than soot, so it is drawn over the smoke although both surround the
    // car.
    ParticleSystem& fire = addBillows(blast, "fire", materials.fire, kUpwards);
    fire.burst = 16;
    fire.rate = 24;
    fire.duration = 0.45f;
    fire.radius = 1.2f;
    fire.angle = 80;
    fire.speed = {3, 10};
    fire.drag = 5;
    fire.gravity = {0, 7, 0};
    fire.lifetime = {0.45f, 0.75f};
    fire.size = {2, 3.2f};
    fire.colorOverLife = {rgb(0xffffe8), rgb(0xffe050), rgb(0xffa01c), rgb(0xff5a14, 0.8f), rgb(0x60281c, 0)};

    // The same sparks as for a hit, but faster and with a smaller angle than the default of 68.
    addSparks(blast, 40, 24).angle = 50;
    addFlash(blast, materials.ring, 11, 0.35f, 0xc05010).faceCamera = false;

    addFlash(blast, materials.star, 12, 0.25f, 0xffc860);
    return blast;
}

Template speedLines() {
    constexpr float kAhead = 3;
    Template wind = hidden(game::resource::kWind, {0, 0, kAhead});
    for (int layer = 0; layer < game::camera_layout::kWindLayers; ++layer) {
        // Layers further out have a wider and rounder ring: the first has a radius of 0.96 and an
        // oval of 1.9, the second 1.2 and 1.55.
        const auto outwards = static_cast<float>(layer);
        ParticleSystem& lines = addEmitter(wind, std::to_string(layer), effectMaterials().streak, kBackwards);
        lines.shape = ParticleSystem::Shape::Ring;
        lines.radius = kAhead * (0.32f + 0.08f * outwards);
        lines.oval = 1.9f - 0.35f * outwards;
        lines.angle = 0;
        lines.rate = 14;
        // In a lifetime of at most 1 second a line covers no more than 1.6 of the 3 units to the
        // camera, so it ends before it gets there.
        lines.speed = {1.1f, 1.6f};
        lines.lifetime = {0.8f, 1};
        lines.size = {0.016f, 0.03f + 0.008f * outwards};
        lines.stretch = 0.7f;
        lines.colorOverLife = {rgb(0xffffff, 0), rgb(0xffffff, 0.5f), rgb(0xeaf6ff, 0.6f),
                               rgb(0xeaf6ff, 0.2f)};
    }
    return wind;
}

}  // namespace content
