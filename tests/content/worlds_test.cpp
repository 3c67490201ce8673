#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtx/intersect.hpp>
#include <map>

#include "content/worlds/world.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "game/paths/mapdata.h"

namespace content {
namespace {

using engine::Bounds;
using engine::Pose;
using engine::Template;
using engine::Vec3;

/// The lines along which cars and the camera move, and the camera looks, from one section to the next.
struct Sweep {
    float distance = 0;
    std::vector<std::pair<Vec3, Vec3>> lines;
    Bounds box;
};

Bounds boxAround(std::span<const Vec3> points) {
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.extent + b.extent));
}

std::vector<Sweep> sweepsOf(const Course& course) {
    // The corners of a car, and the camera at rest and as it lags at full speed.
    const std::array<Vec3, 6> places{
        {{-1, 0.3f, 0}, {1, 0.3f, 0}, {1, 1.4f, 0}, {-1, 1.4f, 0}, {0, 6, -9}, {0, 6.5f, -12}}};
    const std::span<const RoadSection> sections = course.sections();
    std::vector<Sweep> sweeps;
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const RoadSection &from = sections[i - 1], &to = sections[i];
        Sweep& sweep = sweeps.emplace_back(Sweep{from.distance});
        std::vector<Vec3> ends;
        for (int lane = 0; lane < game::kLaneCount; ++lane) {
            const Pose before = course.surface(from.distance, from.racingLines[lane]);
            const Pose after = course.surface(to.distance, to.racingLines[lane]);
            for (const Vec3& place : places) {
                sweep.lines.emplace_back(before.apply(place), after.apply(place));
                sweep.lines.emplace_back(before.apply(place), before.apply({0, 1, 0}));
                ends.insert(ends.end(), {before.apply(place), after.apply(place)});
            }
        }
        sweep.box = boxAround(ends);
        if (to.distance > course.finishLine() && glm::distance(to.centre, course.finishSlot(0).position) < 2)
            break;
    }
    return sweeps;
}

bool crosses(const std::pair<Vec3, Vec3>& line, const std::array<Vec3, 3>& corners) {
    engine::Vec2 within;
    float share = 0;
    return glm::intersectRayTriangle(line.first, line.second - line.first, corners[0], corners[1], corners[2],
                                     within, share) &&
           share >= 0 && share <= 1;
}

/// The distance along the road at which `mesh` is in the way, if it is.
std::optional<float> obstruction(const engine::Mesh& mesh, const Pose& pose,
                                 const std::vector<Sweep>& sweeps) {
    const Bounds whole = engine::placed(mesh.bounds(), pose);
    std::vector<const Sweep*> near;
    for (const Sweep& sweep : sweeps) {
        if (overlap(sweep.box, whole)) near.push_back(&sweep);
    }
    for (std::size_t i = 0; i < mesh.indices().size() && !near.empty(); i += 3) {
        std::array<Vec3, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = pose.apply(mesh.vertices()[mesh.indices()[i + k]].position);
        const Bounds box = boxAround(corners);
        for (const Sweep* sweep : near) {
            const auto hit = [&](const auto& line) { return crosses(line, corners); };
            if (overlap(sweep->box, box) && std::ranges::any_of(sweep->lines, hit)) return sweep->distance;
        }
    }
    return std::nullopt;
}

/// Checks `object` and all below it, and returns the number of meshes.
int expectClear(const Template& object, const Pose& parent, const std::vector<Sweep>& sweeps) {
    const Pose pose = parent * object.pose;
    int meshes = 0;
    for (const Template::Prototype& component : object.components) {
        const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(component.settings.get());
        if (!renderer || renderer->backdrop) continue;
        EXPECT_EQ(obstruction(*renderer->mesh, pose, sweeps), std::nullopt);
        ++meshes;
    }
    for (const Template& child : object.children) meshes += expectClear(child, pose, sweeps);
    return meshes;
}

TEST(Worlds, NothingStandsInTheWayOfTheCarsOrTheCameraOnAnyMap) {
    // Whatever is in the way is left out, so a bare world would pass too.
    const std::map<std::string, int> leastMeshes{{"furniture", 100}, {"terrain", 40}, {"scenery", 60}};
    for (int map = 0; map < game::Mapdata::kMapCount; ++map) {
        const Course course(map);
        const std::vector<Sweep> sweeps = sweepsOf(course);
        for (const Template& group : world(course).children) {
            if (group.name == kDeckName) continue;
            SCOPED_TRACE(fmt::format("the {} of map {}", group.name, map + 1));
            const int meshes = expectClear(group, {}, sweeps);
            // Both gantries, eight stands and the podium, which the world's finish makes tall; a circuit
            // crowns its start gantry instead, and may lose a stand.
            const int venues = course.isCircuit() ? 10 : 11;
            EXPECT_GE(meshes, group.name == "venues"             ? venues
                              : leastMeshes.contains(group.name) ? leastMeshes.at(group.name)
                                                                 : 0);
        }
    }
}

}  // namespace
}  // namespace content
