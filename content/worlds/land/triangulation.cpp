/*
 * Sweeps over the points in order of x, starting from one huge triangle that must enclose them
 * all. Each point cuts a hole into the open triangles and fills it with a fan around itself.
 * Triangles that touch a corner of the huge one are dropped as they finish, so fewer than three
 * points give none.
 */
#include "content/worlds/land/triangulation.h"

#include <algorithm>
#include <numeric>

namespace content::worlds {
namespace {

using Point = glm::dvec2;

struct Triangle {
    std::array<int, 3> corners;
    Point centre;  ///< Of the circle through the corners.
    double radius;
};

// Works relative to the first corner: (0, 0), (0, 2) and (2, 0) give the centre (1, 1). The
// corners must not lie in one line, which would make the divisor 0.
Triangle circumscribed(const std::vector<Point>& points, std::array<int, 3> corners) {
    const Point a = points[corners[0]], b = points[corners[1]] - a, c = points[corners[2]] - a;
    const Point centre = (Point(c.y, -c.x) * glm::dot(b, b) - Point(b.y, -b.x) * glm::dot(c, c)) /
                         (2 * (b.x * c.y - b.y * c.x));
    return {corners, a + centre, glm::length(centre)};
}

}  // namespace

// Points are added from left to right, each in place of the triangles whose circles hold it. A triangle whose
// circle lies wholly to the left is final.
std::vector<std::array<int, 3>> triangulate(const std::vector<engine::Vec2>& given) {
    constexpr double kFar = 1e5;
    // Points this close to a circle count as outside it, so that rounding doesn't decide between
    // the two ways to split a square.
    constexpr double kOnCircle = 1e-7;
    const int count = static_cast<int>(given.size());
    std::vector<Point> points(given.begin(), given.end());
    points.insert(points.end(), {{-kFar, -kFar}, {0, kFar}, {kFar, -kFar}});
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return points[index].x; });

    std::vector<std::array<int, 3>> finished;
    const auto finish = [&](const Triangle& triangle) {
        if (std::ranges::max(triangle.corners) < count) finished.push_back(triangle.corners);
    };
    std::vector<Triangle> open{circumscribed(points, {count, count + 1, count + 2})};
    for (const int index : order) {
        std::vector<std::pair<int, int>> rim;
        std::erase_if(open, [&](const Triangle& triangle) {
            if (points[index].x > triangle.centre.x + triangle.radius) {
                finish(triangle);
                return true;
            }
            if (glm::distance(points[index], triangle.centre) > triangle.radius - kOnCircle) return false;
            for (int k = 0; k < 3; ++k) {
                const int from = triangle.corners[k], to = triangle.corners[(k + 1) % 3];
                // An edge between two removed triangles turns up once in each direction and
                // cancels out. What is left is the rim of the hole, with its winding kept.
                if (std::erase(rim, std::pair(to, from)) == 0) rim.emplace_back(from, to);
            }
            return true;
        });
        for (const auto& [from, to] : rim) open.push_back(circumscribed(points, {from, to, index}));
    }
    std::ranges::for_each(open, finish);
    return finished;
}

}  // namespace content::worlds
