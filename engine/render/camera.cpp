/*
 * Builds a perspective matrix for a view along +z, and checks the planes and the clear mode when a
 * camera is described.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/assets/archive.h"

namespace engine {

Mat4 Camera::projection(float aspect, float nearest, float farthest) const {
    float halfHeight = std::tan(glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f)) / 2);
    // With a `minAspect` of 1 and an aspect of 0.5 the height doubles, which keeps the width that
    // an aspect of 1 would give.
    if (aspect < minAspect) halfHeight *= minAspect / aspect;

    Mat4 matrix(0);
    matrix[0].x = 1 / (halfHeight * aspect);
    matrix[1].y = 1 / halfHeight;
    // The 1 makes w the depth, so after the division `lensShift` is the same offset at every
    // depth.
    matrix[2] = Vec4(lensShift, (farthest + nearest) / (farthest - nearest), 1);
    matrix[3].z = -2 * farthest * nearest / (farthest - nearest);
    return matrix;
}

void Camera::describe(Archive& archive) {
    archive(fieldOfView, nearPlane, farPlane, layers, order, clear, clearColor, atmosphere, minAspect, detail,
            lensShift);
    archive.require(nearPlane > 0 && nearPlane < farPlane, "a camera's planes are out of order");
    archive.require(clear <= Clear::Color, "a camera clears in an unknown way");
}

}  // namespace engine
