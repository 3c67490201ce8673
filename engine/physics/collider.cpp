/*
 * Answers point queries on simple shapes, checks loaded components for values that physics cannot
 * use, and fills the layer table.
 */
#include "engine/physics/collider.h"

#include <algorithm>

namespace engine {

bool Collider::contains(Vec3 point) const {
    point -= centre;
    const float radius = size.x / 2;
    switch (shape) {
        case Shape::Box:
            return glm::all(glm::lessThanEqual(glm::abs(point), size / 2.0f));
        case Shape::Sphere:
            return glm::length(point) <= radius;
        case Shape::Capsule:
            // Reduces z to the distance beyond the core segment: with size (2, 2, 6) the segment
            // reaches 2 each way, so z = 2.5 leaves 0.5.
            point.z = std::max(0.0f, std::abs(point.z) - (size.z / 2 - radius));
            return glm::length(point) <= radius;
        case Shape::Mesh:
            break;
    }
    return false;
}

void Collider::describe(Archive& archive) {
    archive(shape, centre, size, mesh);
    archive.require(shape <= Shape::Mesh && (shape != Shape::Mesh || mesh), "a collider has no shape");
    archive.require(glm::all(glm::greaterThan(size, Vec3(0))), "a collider has no size");
}

void RigidBody::describe(Archive& archive) {
    archive(mass, useGravity, knockAwaySpeed);
    archive.require(mass > 0, "a body has no mass");
}

void LayerMatrix::allow(int layer, int other) {
    // Set in both directions, so allows gives the same answer whichever layer comes first.
    at(partners_, layer) |= layerMask(other);
    at(partners_, other) |= layerMask(layer);
}

}  // namespace engine
