#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/render/frustum.h"

namespace engine {
namespace {

constexpr float kSamples = 10000;      ///< On the whole screen.
constexpr float kDepthMargin = 1.03f;  ///< Keeps decals, and whatever else lies close to a surface.
constexpr float kEdgeSlack = 1e-3f;    ///< Keeps rounding from opening the edge between two triangles.

constexpr std::size_t kMaxOccluderTriangles = 5000;

/// A mesh is worth entering if each triangle's share of its squared size, in radians, is at least this.
constexpr float kOccluderCoarseness = 0.0005f;

/// Column, row, and one over the depth, all of which are linear on the screen.
Vec3 projected(Vec3 point) {
    return Vec3(point.x, point.y, 1) / point.z;
}

/// A coarse depth map of the screen.
class Occlusion {
public:
    /// Nothing nearer than `nearPlane` is drawn, so nothing there hides anything.
    Occlusion(const Mat4& clipFromWorld, float nearPlane, float aspect);

    /// Enters the faces of a solid mesh that look at the camera.
    void add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Pose& pose);

    /// Whether what was added lies in front of all of the box.
    bool hides(const Bounds& bounds, const Pose& pose) const;

    /// Whether what was added covers all of the box on the screen, however near the box is.
    bool covers(const Bounds& bounds, const Pose& pose) const;

private:
    void addTriangle(const std::array<Vec3, 3>& corners);
    void fill(Vec3 a, Vec3 b, Vec3 c);
    bool behind(const Bounds& bounds, const Pose& pose, bool atAnyDepth) const;

    glm::ivec2 last_;               ///< The highest column and row.
    glm::mat4x3 latticeFromWorld_;  ///< Gives column and row, each times the depth, and the depth.
    float nearPlane_;
    std::vector<float> nearness_;  ///< One over the depth; 0 where there is nothing.
    std::vector<Vec3> transformed_;
};

Occlusion::Occlusion(const Mat4& clipFromWorld, float nearPlane, float aspect)
    : last_(glm::max(glm::sqrt(Vec2(kSamples * aspect, kSamples / aspect)), 1.0f)),
      nearPlane_(nearPlane),
      nearness_((last_.x + 1) * (last_.y + 1)) {
    for (int column = 0; column < 4; ++column) {
        const Vec4 clip = clipFromWorld[column];
        latticeFromWorld_[column] = Vec3((Vec2(clip) + clip.w) * Vec2(last_) / 2.0f, clip.w);
    }
}

void Occlusion::add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                    const Pose& pose) {
    if (pose.scale.x * pose.scale.y * pose.scale.z <= 0) return;
    const glm::mat4x3 toLattice = latticeFromWorld_ * pose.matrix();
    transformed_.clear();
    for (const Vertex& vertex : vertices) transformed_.push_back(toLattice * Vec4(vertex.position, 1));
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        addTriangle({transformed_[indices[first]], transformed_[indices[first + 1]],
                     transformed_[indices[first + 2]]});
    }
}

/// Cuts off what is nearer than the near plane, which leaves nothing, a triangle or a quad.
void Occlusion::addTriangle(const std::array<Vec3, 3>& corners) {
    if (glm::dot(glm::cross(corners[0], corners[1]), corners[2]) >= 0) return;  // Seen from behind.
    std::array<Vec3, 4> kept;
    std::size_t count = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec3 from = corners[corner];
        const Vec3 to = corners[(corner + 1) % 3];
        if (from.z >= nearPlane_) kept[count++] = projected(from);
        if ((from.z >= nearPlane_) != (to.z >= nearPlane_)) {
            kept[count++] = projected(glm::mix(from, to, (nearPlane_ - from.z) / (to.z - from.z)));
        }
    }
    for (std::size_t corner = 2; corner < count; ++corner) fill(kept[0], kept[corner - 1], kept[corner]);
}

void Occlusion::fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec2 low = glm::max(Vec2(glm::min(a, glm::min(b, c))), 0.0f);
    const Vec2 high = glm::min(Vec2(glm::max(a, glm::max(b, c))), Vec2(last_));
    const Vec3 normal = glm::cross(b - a, c - a);
    if (!(low.x <= high.x && low.y <= high.y && normal.z < 0)) return;

    const Vec2 slope = -Vec2(normal) / normal.z;
    for (int row = static_cast<int>(std::ceil(low.y)); row <= high.y; ++row) {
        // The corners run clockwise, so rising edges bound the row on the left and falling ones on the right.
        float left = low.x;
        float right = high.x;
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            if (from.y == to.y) continue;
            const float x = from.x + (to.x - from.x) * (row - from.y) / (to.y - from.y);
            if (to.y > from.y) {
                left = std::max(left, x - kEdgeSlack);
            } else {
                right = std::min(right, x + kEdgeSlack);
            }
        }
        if (!(left <= right)) continue;
        float* samples = &nearness_[row * (last_.x + 1)];
        const float start = a.z + slope.y * (row - a.y) - slope.x * a.x;
        for (int column = static_cast<int>(std::ceil(left)); column <= right; ++column) {
            samples[column] = std::max(samples[column], start + slope.x * column);
        }
    }
}

bool Occlusion::hides(const Bounds& bounds, const Pose& pose) const {
    return behind(bounds, pose, false);
}

bool Occlusion::covers(const Bounds& bounds, const Pose& pose) const {
    return behind(bounds, pose, true);
}

bool Occlusion::behind(const Bounds& bounds, const Pose& pose, bool atAnyDepth) const {
    const glm::mat4x3 toLattice = latticeFromWorld_ * pose.matrix();
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec3 point = toLattice * Vec4(bounds.center + bounds.extent * side, 1);
        if (!(point.z > nearPlane_)) return false;
        low = glm::min(low, projected(point));
        high = glm::max(high, projected(point));
    }

    const float nearest = atAnyDepth ? 0 : high.z * kDepthMargin;
    const glm::ivec2 first = glm::clamp(Vec2(low), Vec2(0), Vec2(last_));
    const glm::ivec2 final = glm::ceil(glm::clamp(Vec2(high), Vec2(0), Vec2(last_)));
    for (int row = final.y; row >= first.y; --row) {
        const float* samples = &nearness_[row * (last_.x + 1)];
        if (std::any_of(samples + first.x, samples + final.x + 1,
                        [&](float each) { return each <= nearest; }))
            return false;
    }
    return true;
}

}  // namespace

void dropHidden(View& view, float nearPlane, float aspect) {
    Occlusion occlusion(view.clipFromWorld, nearPlane, aspect);
    std::size_t triangles = 0;
    for (const Draw& draw : view.draws) {
        if (draw.pass != Draw::Pass::Solid || !draw.mesh) continue;
        const std::vector<std::uint32_t>& indices = draw.mesh->indicesAt(draw.level);
        const Bounds box = placed(draw.mesh->bounds(), draw.pose);
        const float radius = glm::length(box.extent);
        const float apparent = std::min(radius / glm::length(box.center), 1.0f);
        if (apparent * apparent < kOccluderCoarseness * indices.size() / 3) continue;
        triangles += indices.size() / 3;
        if (triangles > kMaxOccluderTriangles) break;
        occlusion.add(draw.mesh->vertices(), indices, draw.pose);
    }
    const Frustum backdrop(view.clipFromBackdrop);
    std::erase_if(view.draws, [&](const Draw& draw) {
        if (!draw.mesh) return false;
        const Bounds& bounds = draw.mesh->bounds();
        if (!draw.inBackdrop()) return occlusion.hides(bounds, draw.pose);
        return !backdrop.touches(placed(bounds, draw.pose)) || occlusion.covers(bounds, draw.pose);
    });
}

}  // namespace engine
