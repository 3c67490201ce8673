// Vectors and rotations. The world is left-handed: x points right, y up and z forward. Angles in this header
// are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and opacity as they are displayed, each from 0 to 1; drawing clamps anything beyond.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A colour from its 0xRRGGBB form.
constexpr Color rgb(unsigned hex, float opacity = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, opacity};
}

/// Where something is, relative to its parent or to the world.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 apply(Vec3 point) const { return position + rotation * (scale * point); }
    Mat4 matrix() const;

    /// `local`, given relative to this pose, in this pose's own frame of reference.
    Pose operator*(const Pose& local) const {
        return {apply(local.position), rotation * local.rotation, scale * local.scale};
    }
};

/// The unit vector along `vector`, or `fallback` if it is too short to have a direction.
Vec3 directionOr(Vec3 vector, Vec3 fallback);

/// The part of `vector` that lies along `axis`.
Vec3 project(Vec3 vector, Vec3 axis);

Quat rotationAbout(Vec3 axis, float degrees);

/// Rolls about z, then pitches about x, then yaws about y.
Quat euler(Vec3 degrees);

/// Forward along `forward`, up as near to `up` as can be. A zero `forward` gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that takes one unit vector to another.
Quat rotationBetween(Vec3 from, Vec3 to);

/// Blends with `t` held to 0..1. Rotations go the short way, and a zero quaternion as `to` changes nothing.
Vec3 lerp(Vec3 from, Vec3 to, float t);
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);

}  // namespace engine
