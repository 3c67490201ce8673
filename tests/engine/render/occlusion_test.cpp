/*
 * Checks Occlusion against a slow computation of its own. Random covers go in, random triangles
 * are then asked about, and for each one reported hidden, every whole point inside it must lie
 * behind some cover. A visible triangle that is not recognised as hidden costs nothing, so only
 * the total number of hidden ones is held to a minimum. The fixed seed makes a failure repeatable.
 */
#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

namespace engine {
namespace {

using Triangle = Occlusion::Triangle;

// Twice the area of the triangle, signed by the direction in which its corners go round: (0,0),
// (0,1), (1,0) gives 1, and swapping two corners gives -1.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return glm::cross(Vec3(c - a, 0), Vec3(b - a, 0)).z;
}

/// 0 where the triangle is not.
float nearnessAt(const Triangle& triangle, Vec2 point) {
    const auto [a, b, c] = triangle;
    // Each corner's share of the point, adding up to 1. At corner a the shares are 1, 0, 0 and the
    // result is a.z. The small tolerance below zero counts points on an edge as inside.
    const Vec3 shares = Vec3(turn(b, c, point), turn(c, a, point), turn(a, b, point)) / turn(a, b, c);
    return std::min({shares.x, shares.y, shares.z}) < -1e-3f ? 0 : glm::dot(shares, Vec3(a.z, b.z, c.z));
}

TEST(Occlusion, HidesManyTrianglesButNoneThatShowsAnywhere) {
    Random random(1);
    Occlusion occlusion;
    occlusion.clear(0.6f);
    const Vec2 screen = occlusion.corner();
    const auto anyTriangle = [&](float size, float nearest) {
        const Vec2 middle(random.range(0.0f, screen.x), random.range(0.0f, screen.y));
        Triangle triangle;
        for (Vec3& corner : triangle) {
            corner = {middle + Vec2{random.range(-size, size), random.range(-size, size)},
                      random.range(nearest / 4, nearest)};
        }
        // Gives all triangles the same direction of turn, for covers and trials alike.
        if (turn(triangle[0], triangle[1], triangle[2]) < 0) std::swap(triangle[1], triangle[2]);
        return triangle;
    };
    std::vector<Triangle> covers(40);
    for (Triangle& cover : covers) occlusion.cover(cover = anyTriangle(150, 1));

    int hidden = 0;
    for (int trial = 0; trial < 600; ++trial) {
        // Trials are at most 0.7 near and covers up to 1, so many trials fall behind a cover.
        // Small and larger ones alternate.
        const Triangle triangle = anyTriangle(trial % 2 == 0 ? 6 : 30, 0.7f);
        if (!occlusion.hides(triangle)) continue;
        ++hidden;
        const auto [a, b, c] = triangle;
        const Vec2 low = glm::max(glm::ceil(Vec2(glm::min(a, glm::min(b, c)))), 0.0f);
        const Vec2 high = glm::min(Vec2(glm::max(a, glm::max(b, c))), screen);
        for (Vec2 point = low; point.y <= high.y; ++point.y) {
            for (point.x = low.x; point.x <= high.x; ++point.x) {
                // This is 0 at points of the bounding box outside the triangle, which any cover
                // satisfies. Different points may be hidden by different covers.
                const float own = nearnessAt(triangle, point);
                const auto inFront = [&](const Triangle& cover) { return nearnessAt(cover, point) >= own; };
                ASSERT_TRUE(std::ranges::any_of(covers, inFront)) << "trial " << trial;
            }
        }
    }
    // An Occlusion that never hid anything would pass the loop above.
    EXPECT_GT(hidden, 100);
}

}  // namespace
}  // namespace engine
