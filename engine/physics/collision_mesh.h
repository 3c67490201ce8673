// A one-sided triangle mesh to collide with. A triangle a, b, c faces along cross(b - a, c - a), and rays
// pass through it from behind. Only positions and indices are stored; the rest is worked out when it is
// loaded.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< A unit vector.
    float length = 0;
};

class CollisionMesh : public Asset {
public:
    static constexpr std::string_view kTypeName = "CollisionMesh";

    using Triangle = glm::ivec3;

    /// A point on the smooth surface that the triangles approximate.
    struct Touch {
        Vec3 point;
        Vec3 normal;
        int triangle = 0;
    };

    CollisionMesh() = default;
    CollisionMesh(std::vector<Vec3> positions, std::vector<Triangle> triangles);

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Triangle>& triangles() const { return triangles_; }

    /// Finds where `ray` meets the mesh by walking from `triangle` to its neighbours. That takes a step or
    /// two for a ray that has moved little since it met `triangle`, and gives up at an edge or after a long
    /// way.
    std::optional<Touch> walk(const Ray& ray, int triangle) const;

    void describe(Archive& archive) override;

private:
    void connect();

    std::vector<Vec3> positions_;
    std::vector<Triangle> triangles_;
    std::vector<Vec3> normals_;
    std::vector<Triangle> neighbours_;  ///< Across the edge opposite each corner; -1 at the rim.
};

}  // namespace engine
