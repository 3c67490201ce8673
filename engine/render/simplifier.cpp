/*
 * Welds the vertices into points by position, gives each point the planes of the faces round it,
 * and then collapses edges in rounds until none that costs less than the allowed error can go.
 * Triangles stay in their list throughout; one counts as gone once two of its corners lie on the
 * same point. Planes, weights and corners carry over from call to call, so a second `simplify`
 * goes on from where the first stopped: ask for levels in order of rising error.
 */
#include "engine/render/simplifier.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

// Positions that round to the same 1/4096 of a unit become one point.
constexpr float kWeldGrid = 4096;  ///< Cells to the unit.
constexpr double kSeamWeight = 3;  ///< Of an open edge or a change of colour, against a face.
constexpr float kSeamContrast = 0.08f;
// 0.3 is the cosine of about 73 degrees.
constexpr float kMinFacing = 0.3f;  ///< The cosine of the most that a collapse may turn a triangle.

/// Light and fog are blended between vertices, so even on a plane this share of a slide counts as error.
constexpr float kSlideShare = 0.02f;

/// From 0 for vertices that are painted alike to about 1 for black against white.
float contrast(const Vertex& a, const Vertex& b) {
    return glm::length(toColor(a.color) - toColor(b.color)) / 2 +
           std::abs(a.normalAndGlow.w - b.normalAndGlow.w) / 255.0f;
}

// Only ranks the vertices of one point against each other in `collapse`; the sum has no unit.
float unlikeness(const Vertex& a, const Vertex& b) {
    return 4 * contrast(a, b) + glm::distance(a.normal(), b.normal()) + glm::distance(a.uv, b.uv);
}

// A triangle without area yields a zero vector, which adds no error as a plane and fails the test
// in `wouldFold`.
Vec3 facing(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    return length > 0 ? normal / length : normal;
}

}  // namespace

// Expects three indices to a triangle. Welding comes first because `gone` and the triangle lists
// look points up through `pointOf_`.
Simplifier::Simplifier(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
    : vertices_(vertices) {
    weld();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Triangle triangle{indices[first], indices[first + 1], indices[first + 2]};
        if (gone(triangle)) continue;
        for (std::uint32_t corner : triangle)
            points_[pointOf_[corner]].triangles.push_back(triangles_.size());
        triangles_.push_back(triangle);
    }
    // A loop of its own, since `isSeam` searches the neighbours and so needs the whole list of
    // triangles.
    for (const Triangle& triangle : triangles_) addPlanes(triangle);
}

// Fills `pointOf_` with one entry for each vertex, in order, so that a vertex index looks up its
// point. The first vertex to reach a cell sets the position of the point.
void Simplifier::weld() {
    std::map<std::array<float, 3>, std::uint32_t> known;
    for (std::uint32_t index = 0; index < vertices_.size(); ++index) {
        const Vec3 cell = glm::round(vertices_[index].position * kWeldGrid);
        const auto [entry, fresh] = known.try_emplace({cell.x, cell.y, cell.z}, points_.size());
        if (fresh) points_.push_back({vertices_[index].position});
        points_[entry->second].vertices.push_back(index);
        pointOf_.push_back(entry->second);
    }
}

void Simplifier::addPlanes(const Triangle& triangle) {
    const auto keepTo = [&](std::uint32_t vertex, glm::dvec3 normal, double weight) {
        Point& point = points_[pointOf_[vertex]];
        // For a plane p and a place q with 1 as its fourth part, dot(p, q) is the distance between
        // them, so q * (p pᵀ) * q is its square. Such matrices add up, which lets one matrix stand
        // for many planes.
        const glm::dvec4 plane(normal, -glm::dot(normal, glm::dvec3(point.position)));
        point.planes += glm::outerProduct(plane, plane) * weight;
        point.weight += weight;
    };
    const auto at = [&](std::uint32_t vertex) { return vertices_[vertex].position; };
    const Vec3 normal = facing(at(triangle[0]), at(triangle[1]), at(triangle[2]));
    for (int corner = 0; corner < 3; ++corner) {
        const std::uint32_t from = triangle[corner];
        const std::uint32_t to = triangle[(corner + 1) % 3];
        keepTo(from, normal, 1);
        if (!isSeam(from, to)) continue;
        // This plane stands upright on the face along the edge. Sliding along a straight border is
        // therefore free of this error, while pulling the border inwards costs.
        for (std::uint32_t end : {from, to})
            keepTo(end, facing(at(from), at(to), at(to) + normal), kSeamWeight);
    }
}

/// Whether no triangle on the other side of this edge carries on in the same colours.
bool Simplifier::isSeam(std::uint32_t from, std::uint32_t to) const {
    // A neighbour with the same winding runs along the shared edge the other way, from `to` to
    // `from`. That is also why the triangle that asks does not match itself.
    const auto matches = [&](std::uint32_t a, std::uint32_t b) {
        return pointOf_[a] == pointOf_[b] && contrast(vertices_[a], vertices_[b]) < kSeamContrast;
    };
    return std::ranges::none_of(pointOf(from).triangles, [&](std::uint32_t index) {
        const auto [a, b, c] = triangles_[index];
        return (matches(a, to) && matches(b, from)) || (matches(b, to) && matches(c, from)) ||
               (matches(c, to) && matches(a, from));
    });
}

// The root of the mean squared distance from the target to the planes of `from`, plus a share of
// the slide. On a plane of one colour a slide of 1 unit costs 0.02, so an error of 0.01 allows
// slides of up to half a unit.
float Simplifier::cost(std::uint32_t from, std::uint32_t to) const {
    const Point& point = pointOf(from);
    const glm::dvec4 target(pointOf(to).position, 1);
    // Rounding can leave the sum a little below zero, which the root could not take.
    const double strayed = std::sqrt(std::max(glm::dot(target, point.planes * target), 0.0) / point.weight);
    const float slide = glm::distance(point.position, pointOf(to).position);
    return static_cast<float>(strayed) + slide * (kSlideShare + contrast(vertices_[from], vertices_[to]) / 2);
}

std::vector<std::uint32_t> Simplifier::simplify(float error) {
    for (bool changed = true; changed;) changed = collapseSome(error);
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : triangles_) {
        if (!gone(triangle)) indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
    return indices;
}

/// One round, in which each point takes part at most once, so that the costs stay true.
bool Simplifier::collapseSome(float error) {
    std::vector<std::tuple<float, std::uint32_t, std::uint32_t>> candidates;
    const auto consider = [&](std::uint32_t from, std::uint32_t to) {
        if (const float price = cost(from, to); price < error)
            candidates.emplace_back(price, pointOf_[from], pointOf_[to]);
    };
    for (const Triangle& triangle : triangles_) {
        if (gone(triangle)) continue;
        // Each triangle offers its edges in its own winding; the other direction comes from the
        // neighbour, so an open edge is offered one way only.
        for (int corner = 0; corner < 3; ++corner) consider(triangle[corner], triangle[(corner + 1) % 3]);
    }
    // Equal prices fall back on the point numbers, which keeps the result repeatable.
    std::ranges::sort(candidates);

    std::vector<bool> used(points_.size());
    bool changed = false;
    for (const auto& [price, from, to] : candidates) {
        if (used[from] || used[to] || wouldFold(points_[from], points_[to])) continue;
        collapse(points_[from], points_[to]);
        used[from] = used[to] = changed = true;
    }
    return changed;
}

// Compares the facing of each live triangle round `from` before and after the move.
bool Simplifier::wouldFold(const Point& from, const Point& to) const {
    return std::ranges::any_of(from.triangles, [&](std::uint32_t index) {
        if (gone(triangles_[index])) return false;
        std::array<Vec3, 3> before;
        std::array<Vec3, 3> after;
        for (int corner = 0; corner < 3; ++corner) {
            const Point& point = pointOf(triangles_[index][corner]);
            // A triangle that touches both points vanishes in the collapse, so it cannot fold.
            if (&point == &to) return false;
            before[corner] = point.position;
            after[corner] = &point == &from ? to.position : point.position;
        }
        return glm::dot(std::apply(facing, before), std::apply(facing, after)) < kMinFacing;
    });
}

void Simplifier::collapse(Point& from, Point& to) {
    for (std::uint32_t index : from.triangles) {
        Triangle& triangle = triangles_[index];
        if (gone(triangle)) continue;
        for (std::uint32_t& corner : triangle) {
            if (&pointOf(corner) != &from) continue;
            // Of the vertices at the target, takes the one most like the old corner, so that each
            // side of a colour or texture border keeps its own look.
            corner = std::ranges::min(to.vertices, {}, [&](std::uint32_t each) {
                return unlikeness(vertices_[each], vertices_[corner]);
            });
        }
        // What survives did not touch `to` before, so no triangle is listed there twice.
        if (!gone(triangle)) to.triangles.push_back(index);
    }
    // The target inherits the planes, so later costs still measure against the original faces and
    // not against the last round.
    to.planes += from.planes;
    to.weight += from.weight;
}

bool Simplifier::gone(const Triangle& triangle) const {
    const auto [a, b, c] = triangle;
    return pointOf_[a] == pointOf_[b] || pointOf_[b] == pointOf_[c] || pointOf_[c] == pointOf_[a];
}

}  // namespace engine
