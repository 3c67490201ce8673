#include "engine/render/triangle_sieve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// In samples. A smaller triangle takes longer to note down than it is likely to save.
constexpr float kLeastCoverArea = 20;

Vec3 projected(Vec4 point) {
    const float nearness = 1 / point.w;
    return {point.x * nearness, point.y * nearness, nearness};
}

Vec4 transformed(const Mat4& matrix, Vec3 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

/// Of a pixel. The driver places corners to a 256th of one, and its sums round differently from these.
constexpr float kSampleMargin = 1.0f / 16;

/// Negative if the corners run anticlockwise.
float areaOf(const Occlusion::Triangle& corners) {
    return glm::cross(corners[2] - corners[0], corners[1] - corners[0]).z / 2;
}

/// Whether no pixel's centre lies within reach of the triangle, so that drawing it would change nothing: the
/// world is drawn with one sample to a pixel. In a race about one in twenty of the triangles that face the
/// camera is such a sliver, and the driver finds that out only after shading its corners.
bool missesEveryCentre(const Occlusion::Triangle& triangle, Vec2 pixelsPerColumn) {
    for (int axis = 0; axis < 2; ++axis) {
        const auto [low, high] = std::minmax({triangle[0][axis], triangle[1][axis], triangle[2][axis]});
        // The centres lie at half a pixel past each whole one.
        const float first = low * pixelsPerColumn[axis] - 0.5f - kSampleMargin;
        const float last = high * pixelsPerColumn[axis] - 0.5f + kSampleMargin;
        if (std::ceil(first) > std::floor(last)) return true;
    }
    return false;
}

}  // namespace

void TriangleSieve::begin(const View& view) {
    occlusion_.clear(view.aspect);
    const Vec2 half = occlusion_.corner() / 2.0f;
    const Mat4 screenFromClip({half.x, 0, 0, 0}, {0, half.y, 0, 0}, {0, 0, 0, 0}, {half.x, half.y, 0, 1});
    pixelsPerColumn_ = view.pixels / occlusion_.corner();
    world_ = {screenFromClip * view.clipFromWorld, view.nearPlane, view.farPlane};

    // Scaled about the camera, the backdrop looks the same but begins where the world ends.
    const float scale = view.farPlane / View::kBackdropNear;
    backdrop_ = {screenFromClip * view.clipFromBackdrop * scale, view.farPlane, View::kBackdropFar * scale};
}

// Flattened, because this loop is a third of what the main thread does in a frame.
[[gnu::flatten]] std::span<const std::uint32_t> TriangleSieve::sift(const Draw& draw) {
    const Space& space = draw.inBackdrop() ? backdrop_ : world_;
    const Mat4 toScreen = space.toScreen * draw.pose.matrix();
    if (hides(draw.mesh->bounds(), toScreen, space)) return {};

    const Faces faces{.front = !draw.mirrored() || draw.material->twoSided,
                      .back = draw.mirrored() || draw.material->twoSided,
                      .solid = draw.material->blend == Blend::Opaque && draw.pass != Draw::Pass::Sky};
    const std::span vertices(draw.mesh->vertices());
    const std::span indices(draw.mesh->indicesAt(draw.level));
    points_.resize(std::max(points_.size(), vertices.size()));
    kept_.resize(std::max(kept_.size(), indices.size()));
    std::ranges::transform(vertices, points_.begin(), [&](const Vertex& vertex) {
        const Vec4 point = transformed(toScreen, vertex.position);
        return point.w >= space.nearest && point.w < space.farthest ? projected(point) : Vec3(0);
    });

    auto end = kept_.begin();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corners = indices.subspan(first).first<3>();
        const Occlusion::Triangle triangle{points_[corners[0]], points_[corners[1]], points_[corners[2]]};
        const auto placed = [&](int corner) {
            return transformed(toScreen, vertices[corners[corner]].position);
        };
        const bool whole = triangle[0].z > 0 && triangle[1].z > 0 && triangle[2].z > 0;
        if (whole ? shows(triangle, faces) : showsInPart({placed(0), placed(1), placed(2)}, space, faces)) {
            for (const std::uint32_t corner : corners) *end++ = corner;
        }
    }
    return {kept_.begin(), end};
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

bool TriangleSieve::showsInPart(const std::array<Vec4, 3>& corners, const Space& space, Faces faces) {
    if (std::max({corners[0].w, corners[1].w, corners[2].w}) >= space.farthest) faces.solid = false;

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
        seen |= shows({left[0], left[corner - 1], left[corner]}, faces);
    return seen;
}

bool TriangleSieve::shows(Occlusion::Triangle triangle, Faces faces) {
    const float area = areaOf(triangle);
    if (!(area > 0 ? faces.front : faces.back)) return false;
    if (area < 0) std::swap(triangle[1], triangle[2]);
    if (pixelsPerColumn_.x > 0 && missesEveryCentre(triangle, pixelsPerColumn_)) return false;
    if (occlusion_.hides(triangle)) return false;
    if (faces.solid && std::abs(area) >= kLeastCoverArea) occlusion_.cover(triangle);
    return true;
}

}  // namespace engine
