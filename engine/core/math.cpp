/*
 * Builds rotations and blends on glm, guarding the inputs that would otherwise divide by zero.
 * directionOr is the base: project and lookRotation pass it a zero fallback and read a zero result
 * as "no direction".
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTinySquared = 1e-12f;

Vec3 anyPerpendicular(Vec3 unit) {
    // The helper axis must not be nearly parallel to the input: for (0, 0, 1), kForward would give
    // a zero cross product, so kRight is taken.
    return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? kForward : kRight));
}

bool isZero(Quat rotation) {
    return glm::dot(rotation, rotation) < kTinySquared;
}

}  // namespace

Mat4 Pose::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Vec3 directionOr(Vec3 vector, Vec3 fallback) {
    const float squared = glm::dot(vector, vector);
    return squared > kTinySquared ? vector / std::sqrt(squared) : fallback;
}

Vec3 project(Vec3 vector, Vec3 axis) {
    const Vec3 unit = directionOr(axis, Vec3(0));
    return unit * glm::dot(vector, unit);
}

Quat rotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat euler(Vec3 degrees) {
    return rotationAbout(kUp, degrees.y) * rotationAbout(kRight, degrees.x) *
           rotationAbout(kForward, degrees.z);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = directionOr(forward, Vec3(0));
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = directionOr(glm::cross(up, z), Vec3(0));
    if (x == Vec3(0)) x = anyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const float cosine = glm::dot(from, to);
    // For opposite vectors both the cross product and 1 + cosine vanish, so any perpendicular axis
    // is turned about by half a turn.
    if (cosine < -0.99999f) return rotationAbout(anyPerpendicular(from), 180);
    // Normalizing halves the angle: at 90 degrees (1, axis) becomes (0.707, 0.707 * axis), which
    // is the quarter turn.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

Quat lerp(Quat from, Quat to, float t) {
    if (isZero(to)) return from;
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation, so flipping the weight's sign picks the
    // shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat slerp(Quat from, Quat to, float t) {
    if (isZero(to)) return from;
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

}  // namespace engine
