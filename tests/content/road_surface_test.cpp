#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/kit/mesh_builder.h"
#include "content/tracks/map_template.h"

namespace content {
namespace {

using engine::Vec3;
using Corners = std::array<std::array<float, 3>, 3>;

/// A road 14 wide whose sections, 3.5 apart, each roll by `degrees` from the one before: as fast as the road
/// swings from one bank to the other where a course narrows.
std::vector<RoadSection> twisting(float degrees) {
    std::vector<RoadSection> sections(5);
    for (int row = 0; row < std::ssize(sections); ++row) {
        const float roll = glm::radians(degrees * static_cast<float>(row));
        const Vec3 right(std::cos(roll), std::sin(roll), 0);
        for (int k = 0; k < RoadSection::kPointCount; ++k) {
            const float offset = 14.0f * static_cast<float>(k) / (RoadSection::kPointCount - 1) - 7;
            sections[row].points[k] = Vec3(0, 0, 3.5f * static_cast<float>(row)) + right * offset;
        }
    }
    return sections;
}

Corners cornersOf(Vec3 a, Vec3 b, Vec3 c) {
    Corners corners{{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}}};
    std::ranges::sort(corners);
    return corners;
}

// Wheels follow the smooth surface that the road's triangles approximate. A twisted cell cut along the wrong
// diagonal stands a ridge above that, here 0.18 high, a quarter of its twist times its width: a car sank into
// it.
TEST(RoadSurface, StandsAboveNoWheelInATwistWhicheverWayItRollsAndIsDrawnAsItIsHeld) {
    for (const float degrees : {-25.0f, 25.0f}) {
        const std::vector<RoadSection> sections = twisting(degrees);
        const engine::CollisionMesh road = roadCollision(sections);
        float deepest = 0;
        std::set<Corners> held;
        for (int index = 0; index < std::ssize(road.triangles()); ++index) {
            const glm::ivec3 triangle = road.triangles()[index];
            const Vec3 a = road.positions()[triangle.x], b = road.positions()[triangle.y],
                       c = road.positions()[triangle.z];
            held.insert(cornersOf(a, b, c));
            const Vec3 facing = glm::normalize(glm::cross(b - a, c - a));
            for (const Vec3& share : {Vec3(1, 1, 1) / 3.0f, Vec3(0.5f, 0.5f, 0), Vec3(0, 0.5f, 0.5f),
                                      Vec3(0.5f, 0, 0.5f), Vec3(0.6f, 0.2f, 0.2f)}) {
                const Vec3 flat = share.x * a + share.y * b + share.z * c;
                const auto touch = road.walk({flat + facing, -facing, 2}, index);
                ASSERT_TRUE(touch) << degrees << " " << index;
                deepest = std::max(deepest, glm::dot(flat - touch->point, facing));
            }
        }
        EXPECT_LT(deepest, 0.05f) << degrees;

        MeshBuilder deck;
        deck.cutBehind = true;
        deck.addSheet(static_cast<int>(sections.size()), RoadSection::kPointCount,
                      [&](int row, int column) { return SurfacePoint{sections[row].points[column]}; });
        const engine::Ref<engine::Mesh> drawn = deck.build();
        std::set<Corners> shown;
        for (std::size_t i = 0; i < drawn->indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) {
                return drawn->vertices()[drawn->indices()[i + k]].position;
            };
            shown.insert(cornersOf(corner(0), corner(1), corner(2)));
        }
        EXPECT_EQ(shown, held) << degrees;
    }
}

}  // namespace
}  // namespace content
