#include "engine/render/triangle_sieve.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// In samples. A smaller triangle takes longer to note down than it is likely to save.
constexpr float kLeastCoverArea = 12;

Vec3 projected(Vec4 point) {
    const float nearness = 1 / point.w;
    return {point.x * nearness, point.y * nearness, nearness};
}

Vec4 transformed(const Mat4& matrix, Vec3 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

/// Holds for corners behind the camera too.
bool clockwise(const std::array<Vec4, 3>& corners) {
    const auto ray = [&](int corner) {
        return Vec3(corners[corner].x, corners[corner].y, corners[corner].w);
    };
    return glm::dot(glm::cross(ray(1) - ray(0), ray(2) - ray(0)), ray(0)) < 0;
}

}  // namespace

void TriangleSieve::begin(const View& view) {
    occlusion_.clear(view.aspect);
    const Vec2 half = occlusion_.corner() / 2.0f;
    const Mat4 screenFromClip({half.x, 0, 0, 0}, {0, half.y, 0, 0}, {0, 0, 0, 0}, {half.x, half.y, 0, 1});
    world_ = {screenFromClip * view.clipFromWorld, view.nearPlane, view.farPlane};

    // Scaled about the camera, the backdrop looks the same but begins where the world ends.
    const float scale = view.farPlane / View::kBackdropNear;
    backdrop_ = {screenFromClip * view.clipFromBackdrop * scale, view.farPlane, View::kBackdropFar * scale};
}

std::span<const std::uint32_t> TriangleSieve::sift(const Draw& draw) {
    const Space& space = draw.inBackdrop() ? backdrop_ : world_;
    const Mat4 toScreen = space.toScreen * draw.pose.matrix();
    if (hides(draw.mesh->bounds(), toScreen, space)) return {};

    const bool solid = draw.material->blend == Blend::Opaque && draw.pass != Draw::Pass::Sky;
    const bool mirrored = draw.mirrored();
    const std::span vertices(draw.mesh->vertices());
    const std::span indices(draw.mesh->indicesAt(draw.level));
    kept_.clear();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto at = [&](int corner) {
            return transformed(toScreen, vertices[indices[first + corner]].position);
        };
        std::array corners{at(0), at(1), at(2)};
        const bool turned = !clockwise(corners);
        if (turned != mirrored && !draw.material->twoSided) continue;
        if (turned) std::swap(corners[1], corners[2]);
        if (!shows(corners, space, solid)) continue;
        for (int corner = 0; corner < 3; ++corner) kept_.push_back(indices[first + corner]);
    }
    return kept_;
}

bool TriangleSieve::hides(const Bounds& bounds, const Mat4& toScreen, const Space& space) const {
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec4 point = transformed(toScreen, bounds.center + bounds.extent * side);
        if (!(point.w > space.nearest)) return false;
        low = glm::min(low, projected(point));
        high = glm::max(high, projected(point));
    }
    return occlusion_.hides(low, high);
}

bool TriangleSieve::shows(const std::array<Vec4, 3>& corners, const Space& space, bool solid) {
    const auto& [a, b, c] = corners;
    const bool covers = solid && std::max({a.w, b.w, c.w}) < space.farthest;
    if (std::min({a.w, b.w, c.w}) >= space.nearest)
        return shows({projected(a), projected(b), projected(c)}, covers);

    // Cutting off what is nearer than the near plane leaves nothing, a triangle or a quad.
    std::array<Vec3, 4> left;
    std::size_t count = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec4 from = corners[corner];
        const Vec4 to = corners[(corner + 1) % 3];
        if (from.w >= space.nearest) left[count++] = projected(from);
        if ((from.w >= space.nearest) != (to.w >= space.nearest))
            left[count++] = projected(glm::mix(from, to, (space.nearest - from.w) / (to.w - from.w)));
    }
    bool seen = false;
    for (std::size_t corner = 2; corner < count; ++corner)
        seen |= shows({left[0], left[corner - 1], left[corner]}, covers);
    return seen;
}

bool TriangleSieve::shows(const Occlusion::Triangle& triangle, bool covers) {
    if (occlusion_.hides(triangle)) return false;
    const float area = glm::cross(triangle[2] - triangle[0], triangle[1] - triangle[0]).z / 2;
    if (covers && area >= kLeastCoverArea) occlusion_.cover(triangle);
    return true;
}

}  // namespace engine
