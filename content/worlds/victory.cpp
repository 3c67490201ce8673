/*
 * Builds the celebration around the first finishing slot: four confetti cannons, a falling shower
 * and five fireworks in the theme's festive colours. victoryMarker places them in that slot's
 * frame, and addConfetti and addFirework both start from addEmitter. Confetti emitters come back
 * by reference so that victoryMarker can add timing and rate.
 */
#include "content/worlds/patterns.h"
#include "content/worlds/road/road.h"
#include "content/worlds/world.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

using namespace worlds;
using engine::ParticleSystem;

ParticleSystem& addEmitter(Template& root, const char* name, Vec3 position, Vec3 aim) {
    Template& emitter = root.addChild(name);
    // Fireworks aim along kUp and the shower along -kUp, where an up hint would be parallel to the
    // aim, so kForward is the hint.
    emitter.pose = {position, engine::lookRotation(aim, kForward)};
    auto& particles = emitter.add<ParticleSystem>();
    particles.worldSpace = true;
    return particles;
}

ParticleSystem& addConfetti(Template& root, Vec3 position, Vec3 aim, const Palette& colors) {
    ParticleSystem& confetti = addEmitter(root, "confetti", position, aim);
    confetti.material = paintedMaterial();
    confetti.lifetime = {3, 4};
    confetti.gravity = -kUp * 6.0f;
    confetti.drag = 1.6f;
    confetti.size = {0.22f, 0.36f};
    confetti.aspect = 1.7f;
    confetti.rotation = {0, 360};
    confetti.spin = {-200, 200};
    confetti.flutter = 1.6f;
    confetti.palette = colors;
    // Pieces keep full size until the last key, then shrink away instead of popping out.
    confetti.sizeOverLife = {1, 1, 1, 1, 1, 0};
    return confetti;
}

void addFirework(Template& root, Vec3 position, Color color, float delay) {
    engine::Material glow;
    glow.blend = engine::Blend::Alpha;
    glow.texture = softSpot();
    // Keeps distance haze from dulling the sparks.
    glow.fog = false;
    ParticleSystem& stars = addEmitter(root, "firework", position, kUp);
    stars.material = engine::share(glow);
    stars.delay = delay;
    stars.burst = 70;
    stars.repeat = 2;
    stars.shape = ParticleSystem::Shape::Sphere;
    stars.radius = 0.2f;
    stars.lifetime = {1, 1.3f};
    stars.speed = {19, 23};
    stars.gravity = -kUp * 4.0f;
    stars.drag = 2.6f;
    stars.size = {0.7f, 1};
    stars.stretch = 0.25f;
    stars.colorOverLife = {kWhite, color, color, color, faded(color, 0)};
}

}  // namespace

engine::Template victoryMarker(const Course& course) {
    // The reference stays valid because themeOf returns an entry of a static table.
    const Palette& colors = themeOf(course.mapIndex()).festive;
    const Pose winner = course.finishSlot(0);
    Template root("victory");
    for (const float side : {-1.0f, 1.0f}) {
        for (const float back : {0.0f, 14.0f}) {
            // The aim leans inwards: at side 1 its x is -0.4, towards the centre.
            ParticleSystem& cannon = addConfetti(root, winner.apply({side * 7, 0.5f, -back}),
                                                 winner.rotation * Vec3(-side * 0.4f, 1, 0), colors);
            // The rear pair fires 14 / 20 = 0.7 after the front pair.
            cannon.delay = back / 20;
            cannon.burst = 32;
            cannon.repeat = 1.5f;
            cannon.speed = {12, 26};
        }
    }
    ParticleSystem& shower = addConfetti(root, winner.apply({0, 13, -14}), -kUp, colors);
    shower.rate = 30;
    shower.radius = 11;

    constexpr std::array<Vec3, 5> kShells{
        {{-9, 19, 8}, {7, 23, 12}, {-3, 27, 20}, {10, 16, 2}, {-14, 24, 18}}};
    // Delays run 0, 0.4, 0.8, 1.2 and 1.6, so the shells burst in turn.
    for (int i = 0; i < static_cast<int>(kShells.size()); ++i)
        addFirework(root, winner.apply(kShells[i]), cycle(colors, i), 0.4f * float(i));
    return root;
}

}  // namespace content
