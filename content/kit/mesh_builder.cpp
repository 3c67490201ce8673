/*
 * Turns points, polygons and grids into the vertex and index lists from which `build` makes a
 * mesh. Vertices go through `addVertex` and triangles through `addTriangle`, so the pose, the
 * rounding and the mirroring are dealt with in these two places. Polygons get vertices of their
 * own with one normal, while smooth sheets share vertices between cells and average their normals.
 */
#include "content/kit/mesh_builder.h"

#include <array>
#include <map>

namespace content {
namespace {

using engine::Vec3;

constexpr float kNoArea = 1e-9f;

/// Along the normal, and twice as long as the polygon is large.
Vec3 areaOf(std::span<const SurfacePoint> corners) {
    Vec3 area(0);
    // A fan of triangles from the first corner. A unit square sums to a length of 2, and fewer
    // than three corners leave zero, which `addFace` drops.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - corners[0].position,
                           corners[i].position - corners[0].position);
    }
    return area;
}

bool hasArea(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    return glm::length(areaOf(std::array{a, b, c})) > kNoArea;
}

/// The same for points that coincide.
std::array<long, 3> weldKey(Vec3 position) {
    // Rounding to 1/4096 of a unit lets points that differ by a tiny arithmetic error share a key:
    // 0.5 and 0.50001 both give 2048.
    constexpr float kStepsPerUnit = 4096;
    const Vec3 steps = position * kStepsPerUnit;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

}  // namespace

bool cutsFromSecondCorner(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The first factor points from the middle of b-d towards the middle of a-c, the second along
    // the cell's normal. If a and c are raised, the result is positive and the cut goes along b-d;
    // a flat cell gives 0 and keeps a-c.
    return glm::dot((a + c) - (b + d), glm::cross(c - a, d - b)) > 0;
}

std::uint32_t MeshBuilder::addVertex(const SurfacePoint& point, Vec3 normal) {
    const Vec3 position = pose.apply(point.position);
    // Dividing the normal by the scale keeps it at right angles to a surface that is stretched
    // unevenly; a scale of 0 would divide by zero.
    vertices_.emplace_back(precision > 0 ? glm::round(position / precision) * precision : position,
                           pose.rotation * (normal / pose.scale), point.uv, point.color, glow);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // An odd number of negative scales turns the winding round, so two corners are swapped to keep
    // the front of the face in front.
    const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    indices_.insert(indices_.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

void MeshBuilder::addFace(std::span<const SurfacePoint> corners) {
    const Vec3 area = areaOf(corners);
    if (glm::length(area) <= kNoArea) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const SurfacePoint& corner : corners) addVertex(corner, glm::normalize(area));
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        // Corners in one line or one place make no triangle, but their vertices stay, so the
        // indices still fit.
        if (hasArea(corners[0], corners[i - 1], corners[i])) addTriangle(first, first + i - 1, first + i);
    }
}

void MeshBuilder::addFace(std::initializer_list<Vec3> corners, engine::Color color) {
    std::vector<SurfacePoint> points;
    for (const Vec3& corner : corners) points.push_back({corner, color});
    addFace(points);
}

void MeshBuilder::addSheet(int rows, int columns, const std::function<SurfacePoint(int, int)>& point,
                           Finish finish) {
    std::vector<SurfacePoint> points;
    for (int i = 0; i < rows * columns; ++i) points.push_back(point(i / columns, i % columns));

    // Smooth triangles are indexed before their vertices exist. This works because no vertex is
    // added in between and the points follow at the end in the same order.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    std::map<std::array<long, 3>, Vec3> normals;
    for (int i = 0; i + columns < rows * columns; ++i) {
        if (i % columns == columns - 1) continue;
        const std::array cell{i, i + columns, i + columns + 1, i + 1};
        std::array corners{points[cell[0]], points[cell[1]], points[cell[2]], points[cell[3]]};
        if (finish != Finish::Smooth) {
            for (SurfacePoint& corner : corners) {
                if (finish == Finish::Banded) corner.color = points[i].color;
            }
            addFace(corners);
            continue;
        }
        // The area is not normalised, so large cells weigh more in the shared normal.
        for (const SurfacePoint& corner : corners) normals[weldKey(corner.position)] += areaOf(corners);
        const bool fromSecond = cutBehind && cutsFromSecondCorner(corners[0].position, corners[1].position,
                                                                  corners[2].position, corners[3].position);
        // The two halves are 0-1-2 and 0-2-3, or 1-2-3 and 1-3-0 when cut from the second corner.
        for (int k : {1, 2}) {
            const std::array<int, 3> half{fromSecond, (fromSecond + k) % 4, (fromSecond + k + 1) % 4};
            if (hasArea(corners[half[0]], corners[half[1]], corners[half[2]])) {
                addTriangle(first + cell[half[0]], first + cell[half[1]], first + cell[half[2]]);
            }
        }
    }
    if (finish != Finish::Smooth) return;
    for (const SurfacePoint& corner : points) {
        const Vec3 sum = normals[weldKey(corner.position)];
        // Where the areas round a point are nothing or cancel out, there is no direction to
        // normalise, hence up.
        addVertex(corner, glm::length(sum) > kNoArea ? glm::normalize(sum) : engine::kUp);
    }
}

void MeshBuilder::addMesh(const engine::Mesh& mesh, engine::Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const engine::Vertex& vertex : mesh.vertices()) {
        addVertex({vertex.position, engine::toColor(vertex.color) * tint, vertex.uv}, vertex.normal());
        // `addVertex` has just stored the builder's own glow here.
        vertices_.back().normalAndGlow.w = vertex.normalAndGlow.w;
    }
    const std::vector<std::uint32_t>& indices = mesh.indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        addTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

void MeshBuilder::repaint(const std::function<engine::Color(const engine::Vertex&)>& color) {
    for (engine::Vertex& vertex : vertices_) vertex.color = engine::toPixel(color(vertex));
}

void MeshBuilder::makeUnlit() {
    const engine::Vertex unlit({}, engine::kUp, {}, {}, 1);
    for (engine::Vertex& vertex : vertices_) vertex.normalAndGlow = unlit.normalAndGlow;
}

engine::Ref<engine::Mesh> MeshBuilder::build() const {
    return engine::share(engine::Mesh(vertices_, indices_));
}

}  // namespace content
