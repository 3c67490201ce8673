/*
 * Derives the drawn pose from the resting one by formulas of time and camera alone, keeping no
 * state between calls.
 */
#include "engine/render/decoration.h"

#include <cmath>
#include <numbers>

#include "engine/assets/archive.h"

namespace engine {

Pose Decoration::apply(Pose rest, double time, const Pose& eye) const {
    if (faceCamera) rest.rotation = eye.rotation;
    rest.scale *= 1 + growth * glm::distance(rest.position, eye.position);
    time += phase;
    const auto swing = static_cast<float>(std::sin(time / period * 2 * std::numbers::pi));
    // Wrapped while still a double, so that a long game does not coarsen the angle: 90 degrees a
    // second after 10 seconds is 900, drawn as 180.
    const auto turned = static_cast<float>(std::fmod(time * glm::length(spin), 360));
    return rest * Pose{bob * swing, rotationAbout(directionOr(spin, kUp), turned), Vec3(1 + pulse * swing)};
}

void Decoration::describe(Archive& archive) {
    archive(faceCamera, growth, spin, bob, pulse, period, phase);
    archive.require(period > 0, "a decoration has no period");
}

}  // namespace engine
