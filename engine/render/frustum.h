// The space that a camera sees, for leaving out what lies beyond it.
#pragma once

#include <algorithm>
#include <array>

#include "engine/render/mesh.h"

namespace engine {

/// A box along the world's axes that holds `bounds` at `pose`.
inline Bounds placed(const Bounds& bounds, const Pose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 extent = bounds.extent * glm::abs(pose.scale);
    return {pose.apply(bounds.center),
            glm::abs(axes[0]) * extent.x + glm::abs(axes[1]) * extent.y + glm::abs(axes[2]) * extent.z};
}

class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May err on the side of yes near the frustum's edges.
    bool touches(const Bounds& box) const {
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.extent) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;  ///< Facing inwards.
};

}  // namespace engine
