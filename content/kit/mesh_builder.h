// Collects triangles for a mesh. Whatever is added is placed by `pose` and glows by `glow`, so a model is
// built part by part in its own frame. Faces are seen from the side on which their corners run clockwise.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace content {

/// A point of a surface that is yet to get its normal.
struct SurfacePoint {
    engine::Vec3 position{0};
    engine::Color color{1};
    engine::Vec2 uv{0};
};

/// Whether the cell a, b, c, d, its corners in turn, is to be cut into two triangles along b-d rather than
/// a-c. A cell that twists does not lie flat: one cut stands in front of the smooth surface through its
/// corners, which is the surface that a wheel follows, and the other lies behind it. This picks the one
/// behind, so that nothing that rests on the surface sinks into the triangles.
bool cutsFromSecondCorner(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d);

enum class Finish {
    Smooth,
    Faceted,  ///< Each cell has one normal, and the colours of its corners.
    Banded,   ///< As Faceted, but each cell has the one colour of its first corner.
};

class MeshBuilder {
public:
    engine::Pose pose;
    float glow = 0;  ///< See `engine::Vertex`.

    /// Positions are rounded to this step, unless it is 0. A power of two makes a large mesh store far
    /// smaller.
    float precision = 0;

    /// Cells of sheets are cut as `cutsFromSecondCorner` says, not always from their first corner.
    bool cutBehind = false;

    std::uint32_t addVertex(const SurfacePoint& point, engine::Vec3 normal);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// A flat, convex polygon. One without an area is dropped.
    void addFace(std::span<const SurfacePoint> corners);
    void addFace(std::initializer_list<engine::Vec3> corners, engine::Color color);

    /// A sheet through `rows` by `columns` points, seen from the side on which rows go up and columns go
    /// right. Points that coincide share their normal, so a seam or a pole does not show.
    void addSheet(int rows, int columns, const std::function<SurfacePoint(int row, int column)>& point,
                  Finish finish = Finish::Smooth);

    /// Keeps the glow of the mesh's own vertices.
    void addMesh(const engine::Mesh& mesh, engine::Color tint = engine::Color(1));

    /// Gives every vertex so far the colour that `color` returns for it.
    void repaint(const std::function<engine::Color(const engine::Vertex&)>& color);

    /// Makes every vertex so far glow and forget its normal, which then takes no room in a bundle.
    void makeUnlit();

    bool empty() const { return indices_.empty(); }
    engine::Ref<engine::Mesh> build() const;

private:
    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace content
