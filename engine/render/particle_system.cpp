/*
 * Emits particles by the clock and works out their flight from their age, instead of moving them
 * step by step. Advancing moves the system's clock, drops the dead and adds whatever was due since
 * the last frame, each with its exact time of birth. Adding sprites changes nothing: it derives
 * place, colour and size from what was stored at birth. So advancing comes first in a frame, and
 * enabling resets the clock, the particles and the random source.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/assets/archive.h"
#include "engine/render/ramp.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kJumpSpeed = 400;  ///< Units per second beyond which the object did not travel.
constexpr float kMinDrag = 0.01f;  ///< Less is taken as none, where the formula would lose its precision.

// Distances from the camera, in a particle's own widths. Any nearer it would fill the screen, hide the view
// and cost as much to draw as the whole sky.
constexpr float kFadesWithin = 1.6f;
constexpr float kGoneWithin = 0.9f;

struct Flight {
    Vec3 travelled;
    Vec3 velocity;
};

// The exact solution for steady gravity and drag, under which the velocity nears gravity / drag.
// Without gravity, a speed of 10 with a drag of 1 has travelled 6.32 after a second and is down to
// 3.68.
Flight fly(Vec3 velocity, Vec3 gravity, float drag, float age) {
    if (drag < kMinDrag) return {(velocity + gravity * (age / 2)) * age, velocity + gravity * age};
    const Vec3 terminal = gravity / drag;
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag),
            terminal + (velocity - terminal) * left};
}

/// Calls `visit` with each multiple of `interval` from `from` up to, but without, `to`; of too many, the
/// last.
template <class Visit>
void forEachBeat(double interval, double from, double to, Visit&& visit) {
    // As `to` is left out and `from` is not, adjoining frames neither repeat nor miss a beat. An
    // interval of 0.5 from 0.9 to 2 visits 1 and 1.5, and leaves 2 to the next frame. Nothing
    // comes before beat 0.
    const double end = std::ceil(to / interval);
    const double first = std::max(std::ceil(from / interval), 0.0);
    const double count = std::min<double>(end - first, ParticleSystem::kMaxParticles);
    for (int beat = 0; beat < count; ++beat) visit((end - count + beat) * interval);
}

}  // namespace

void ParticleSystem::onEnable() {
    particles_.clear();
    gameTime_ = scene().clock.time();
    clock_ = 0;
    // The first pose after this has no earlier one to be measured against, so it gives no
    // velocity.
    placed_ = false;

    // Twin emitters differ, and so do two runs of one, yet a replay looks the same.
    random_ = Random(std::hash<std::string>()(object().name) + scene().clock.stepCount());
}

void ParticleSystem::advance(double time, const Pose& pose) {
    // A time before the last one counts as no time passed, so neither clock runs backwards.
    const double elapsed = std::max(time - gameTime_, 0.0);
    Stride stride{clock_, clock_ + elapsed * std::max(playbackSpeed, 0.0f)};
    const Vec3 moved = pose.position - pose_.position;
    if (placed_ && stride.to > stride.from && glm::length(moved) < kJumpSpeed * elapsed) {
        // Per second of the system's clock, since ages are counted on it: at a playback speed of
        // 2, 1 unit in 0.1 seconds of game time gives 5. A paused system has no stride to divide
        // by.
        stride.velocity = moved / static_cast<float>(stride.to - stride.from);
    }
    pose_ = {pose.position, pose.rotation};
    placed_ = true;
    gameTime_ += elapsed;
    clock_ = stride.to;

    // Before emitting, so that the dead make room under the limit.
    std::erase_if(particles_, [&](const Particle& each) { return clock_ - each.born >= each.lifetime; });
    emit(stride);
}

void ParticleSystem::emit(const Stride& stride) {
    // Whatever was born before `from` has died unseen.
    const double from = std::max(stride.from, stride.to - lifetime.high) - delay;
    // Beats are counted from the end of the delay, and a birth adds the delay again to return to
    // the system's clock.
    const double to = stride.to - delay;

    const auto spawnBurst = [&](double when) {
        for (int i = 0; i < burst; ++i) spawn(when + delay, stride);
    };
    if (repeat > 0) {
        forEachBeat(repeat, from, to, spawnBurst);
    } else if (from <= 0 && to > 0) {
        spawnBurst(0);
    }
    if (rate > 0) {
        // The end is left out: a rate of 4 for 1 second gives four particles, at 0, 0.25, 0.5 and
        // 0.75.
        forEachBeat(1.0 / rate, from, duration > 0 ? std::min<double>(to, duration) : to,
                    [&](double when) { spawn(when + delay, stride); });
    }
}

void ParticleSystem::spawn(double born, const Stride& stride) {
    if (std::ssize(particles_) >= kMaxParticles) return;
    Particle particle{.born = born, .lifetime = draw(lifetime)};
    const auto age = static_cast<float>(stride.to - born);
    // It was born and died between two frames.
    if (age >= particle.lifetime) return;

    Vec3 direction;
    if (shape == Shape::Sphere) {
        const Vec3 inside = random_.insideUnitSphere();
        particle.position = inside * radius;
        direction = directionOr(inside, kUp);
    } else {
        const float around = random_.range(0.0f, glm::two_pi<float>());
        const Vec3 outwards(std::cos(around), std::sin(around), 0);
        // The root spreads particles evenly over the disc: a quarter of them fall within half the
        // radius, which is a quarter of the area.
        const float reach = shape == Shape::Ring ? 1 : std::sqrt(random_.range(0.0f, 1.0f));
        // In a cone the lean grows towards the rim: with an angle of 20, a particle halfway out
        // leans by 10 degrees.
        const float lean = glm::radians(angle) * reach;
        particle.position = outwards * Vec3(1, oval, 1) * (radius * reach);
        direction = outwards * std::sin(lean) + kForward * std::cos(lean);
    }
    particle.velocity = direction * draw(speed);
    if (worldSpace) {
        // Puts the birth where the object was at that time, or a fast emitter would leave clumps,
        // one for each frame. At 10 units per second, a particle aged 0.05 starts 0.5 units back.
        particle.position = pose_.apply(particle.position) - stride.velocity * age;
        particle.velocity = pose_.rotation * particle.velocity;
        particle.facing = pose_.rotation;
    }
    particle.size = draw(size);
    particle.rotation = glm::radians(draw(rotation));
    particle.spin = glm::radians(draw(spin));
    if (!palette.empty()) particle.color = palette[random_.range(0, static_cast<int>(palette.size()))];
    particles_.push_back(particle);
}

void ParticleSystem::addSprites(const Pose& eye, SpriteList& sprites) const {
    // Particles in world space had the pose applied at birth; the others take the object's present
    // one.
    const Pose space = worldSpace ? Pose() : pose_;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(clock_ - particle.born);
        const float life = age / particle.lifetime;
        Color color = particle.color * sampleRamp(colorOverLife, life);
        const float halfWidth = particle.size * sampleRamp(sizeOverLife, life) / 2;
        const Flight flight = fly(particle.velocity, gravity, drag, age);
        const Vec3 middle = space.apply(particle.position + flight.travelled);
        // Also keeps the division by the width below away from zero.
        if (!(halfWidth > 0)) continue;
        if (faceCamera)
            color.a *= glm::smoothstep(kGoneWithin, kFadesWithin,
                                       glm::distance(middle, eye.position) / (2 * halfWidth));
        if (!(color.a > 0)) continue;

        Vec3 right;
        Vec3 up;
        if (stretch > 0) {
            const Vec3 velocity = space.rotation * flight.velocity;
            const Vec3 along = directionOr(velocity, eye.rotation * kUp);
            // At right angles to both the flight and the line of sight, which turns the flat side
            // to the camera.
            right = directionOr(glm::cross(along, middle - eye.position), eye.rotation * kRight) * halfWidth;
            // The whole length is width times aspect, plus speed times stretch: 0.2 wide at a
            // speed of 10 with a stretch of 0.05 gives 0.2 + 0.5 = 0.7.
            up = along * (halfWidth * aspect) + velocity * (stretch / 2);
        } else {
            const Quat facing = faceCamera ? eye.rotation : space.rotation * particle.facing;
            const float turn = particle.rotation + particle.spin * age;
            const Vec2 axis = Vec2(std::cos(turn), std::sin(turn)) * halfWidth;
            right = facing * Vec3(axis.x, axis.y, 0);
            up = facing * Vec3(-axis.y, axis.x, 0) * aspect;
        }
        // The cosine squashes the height and, when negative, turns the sprite over. Starting from
        // the particle's own rotation keeps differently turned ones out of step.
        if (flutter > 0) up *= std::cos(particle.rotation + flutter * age * glm::two_pi<float>());
        sprites.addQuad({middle - right + up, middle + right + up, middle + right - up, middle - right - up},
                        color);
    }
}

void ParticleSystem::Range::describe(Archive& archive) {
    archive(low, high);
    archive.require(low <= high, "a range of particle values is out of order");
}

void ParticleSystem::describe(Archive& archive) {
    archive(playbackSpeed, material, delay, burst, rate, duration, repeat);
    archive(shape, radius, oval, angle, worldSpace, lifetime, speed, gravity, drag);
    archive(size, aspect, rotation, spin, flutter, stretch, faceCamera, palette, colorOverLife, sizeOverLife);
    // Relies on `Ring` being the last shape; one added after it would be refused here.
    archive.require(shape <= Shape::Ring, "an emitter has an unknown shape");
    archive.require(burst >= 0 && burst <= kMaxParticles, "a burst has too many particles");
}

}  // namespace engine
