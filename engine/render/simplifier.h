// Takes triangles out of a mesh by sliding corners onto their neighbours, the least visible change first. No
// vertex is added or moved, so every level of detail is just another list of indices.
#pragma once

#include <array>
#include <span>

#include "engine/render/mesh.h"

namespace engine {

class Simplifier {
public:
    /// The vertices must outlive it.
    Simplifier(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    /// Goes on for as long as the look moves by less than about `error` units, and returns what is left.
    std::vector<std::uint32_t> simplify(float error);

private:
    using Triangle = std::array<std::uint32_t, 3>;

    /// The vertices that share one position. They move together, so no seam opens.
    struct Point {
        Vec3 position{0};
        std::vector<std::uint32_t> vertices;
        std::vector<std::uint32_t> triangles;
        glm::dmat4 planes{
            0};  ///< Gives the sum of the squared distances to the planes that it should keep to.
        double weight = 0;
    };

    void weld();
    void addPlanes(const Triangle& triangle);
    bool isSeam(std::uint32_t from, std::uint32_t to) const;
    float cost(std::uint32_t from, std::uint32_t to) const;
    bool collapseSome(float error);
    bool wouldFold(const Point& from, const Point& to) const;
    void collapse(Point& from, Point& to);
    bool gone(const Triangle& triangle) const;
    const Point& pointOf(std::uint32_t vertex) const { return points_[pointOf_[vertex]]; }

    std::span<const Vertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<Point> points_;
    std::vector<std::uint32_t> pointOf_;
};

}  // namespace engine
