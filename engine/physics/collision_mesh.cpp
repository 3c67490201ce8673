/*
 * Derives smooth corner normals and a table of neighbouring triangles from positions and indices,
 * then uses both to follow a ray from a known triangle to the one it crosses. connect has to run
 * whenever the positions or triangles are filled, because walk indexes the tables it builds.
 */
#include "engine/physics/collision_mesh.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kLongestWalk = 8;
constexpr float kEdgeTolerance = 1e-3f;
constexpr float kLargestCoordinate = 1e5f;

// The key is directed: 2 to 5 and 5 to 2 differ, which connect relies on to pair edges.
std::uint64_t edgeKey(int from, int to) {
    return std::uint64_t(from) << 32 | std::uint32_t(to);
}

}  // namespace

CollisionMesh::CollisionMesh(std::vector<Vec3> positions, std::vector<Triangle> triangles)
    : positions_(std::move(positions)), triangles_(std::move(triangles)) {
    connect();
}

void CollisionMesh::describe(Archive& archive) {
    archive(positions_, triangles_);
    const auto hasCorners = [&](Triangle triangle) {
        // The unsigned cast turns a negative index into a huge one, so one comparison rejects both
        // ends of the range.
        return glm::all(glm::lessThan(glm::uvec3(triangle), glm::uvec3(positions_.size())));
    };
    const auto inWorld = [](Vec3 position) { return glm::length(position) < kLargestCoordinate; };
    archive.require(!triangles_.empty() && std::ranges::all_of(triangles_, hasCorners),
                    "a corner is missing");
    archive.require(std::ranges::all_of(positions_, inWorld), "a corner lies outside the world");
    if (archive.reading()) connect();
}

void CollisionMesh::connect() {
    normals_.assign(positions_.size(), Vec3(0));
    neighbours_.assign(triangles_.size(), Triangle(-1));
    std::unordered_map<std::uint64_t, std::pair<int, int>> openEdges;
    for (int index = 0; index < std::ssize(triangles_); ++index) {
        const Triangle corners = triangles_[index];
        // Not normalized: its length is twice the triangle's area, so larger triangles weigh more
        // in the corner normals.
        const Vec3 area = glm::cross(positions_[corners.y] - positions_[corners.x],
                                     positions_[corners.z] - positions_[corners.x]);
        for (int corner = 0; corner < 3; ++corner) {
            normals_[corners[corner]] += area;
            const int from = corners[(corner + 1) % 3], to = corners[(corner + 2) % 3];
            // Neighbours with the same winding run along their shared edge in opposite directions,
            // so the reversed key is sought. With triangles (0, 1, 2) and (2, 1, 3), the first
            // leaves edge 1 to 2 open; the second meets it as 2 to 1 and the two are linked. Edges
            // that find no partner keep -1.
            if (const auto twin = openEdges.extract(edgeKey(to, from))) {
                neighbours_[index][corner] = twin.mapped().first;
                neighbours_[twin.mapped().first][twin.mapped().second] = index;
            } else {
                openEdges[edgeKey(from, to)] = {index, corner};
            }
        }
    }
    for (Vec3& normal : normals_) normal = directionOr(normal, kUp);
}

std::optional<CollisionMesh::Touch> CollisionMesh::walk(const Ray& ray, int triangle) const {
    for (int step = 0; step < kLongestWalk && triangle >= 0; ++step) {
        const Triangle corners = triangles_[triangle];
        const Vec3 a = positions_[corners.x] - ray.origin;
        const Vec3 b = positions_[corners.y] - ray.origin;
        const Vec3 c = positions_[corners.z] - ray.origin;
        // Each weight is the direction's dot product with one column, which is proportional to the
        // barycentric share of the opposite corner. Their sum is positive only when the ray runs
        // against the triangle's facing, so rays from behind or parallel to it are turned away
        // below.
        Vec3 weights = ray.direction * glm::mat3(glm::cross(c, b), glm::cross(a, c), glm::cross(b, a));
        const float facing = weights.x + weights.y + weights.z;
        if (facing <= 0) return std::nullopt;
        weights /= facing;

        const int farthest =
            weights.x < weights.y ? (weights.x < weights.z ? 0 : 2) : (weights.y < weights.z ? 1 : 2);
        // A negative weight means that the ray's line passes outside the edge opposite that
        // corner, so the walk crosses there; at the rim the neighbour is -1 and the loop ends. The
        // tolerance keeps a ray on a shared edge from hopping between two triangles.
        if (weights[farthest] < -kEdgeTolerance) {
            triangle = neighbours_[triangle][farthest];
            continue;
        }

        const Vec3 flat = glm::mat3(a, b, c) * weights;
        const float distance = glm::dot(flat, ray.direction);
        if (distance < 0 || distance > ray.length) return std::nullopt;

        // Half way from the flat triangle to its corners' tangent planes lies the arc that they were cut
        // from.
        Touch touch{ray.origin + flat, Vec3(0), triangle};
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 normal = normals_[corners[corner]];
            const Vec3 toCorner = positions_[corners[corner]] - ray.origin - flat;
            touch.point += normal * (weights[corner] * glm::dot(toCorner, normal) / 2);
            touch.normal += normal * weights[corner];
        }
        touch.normal = directionOr(touch.normal, -ray.direction);
        return touch;
    }
    return std::nullopt;
}

}  // namespace engine
