/*
 * Assembles the scene tree of one map from a single Course, which every builder here reads and
 * none changes. The slots and the finish camera become bare poses, while the road, the explosives
 * and the low bridges also get the components that physics and the race work with. The road's
 * collision mesh is built from the same sections that place everything else, so poses and surface
 * agree.
 */
#include "content/tracks/map_template.h"

#include "content/kit/mesh_builder.h"
#include "content/tracks/course.h"
#include "content/tracks/explosives.h"
#include "content/tracks/spine.h"
#include "content/worlds/world.h"
#include "engine/physics/collider.h"
#include "game/race/camera_clearance.h"

namespace content {
namespace {

using engine::Collider;
using engine::CollisionMesh;
using engine::Template;

constexpr float kExplosiveMass = 40;
constexpr float kExplosiveKnock = 26;
constexpr engine::Vec3 kExplosiveSize{1.3f, 1.8f,
                                      1.3f};  ///< A little smaller than it looks, in the player's favour.

// The difference between these two heights, 6 - 1.6 = 4.4, is how far a clearance zone lowers the
// camera.
constexpr float kCameraHeight = 6;
constexpr float kDuckedHeight = 1.6f;  ///< Just over a car's roof: any bridge that lets a car through.
constexpr float kOtherStretch = 120;   ///< Along the road.
constexpr float kBridgeHalfWidth = 7;

// The member pointer lets one function serve both the grid and the finish. The children share one
// name, so only their order tells which slot is which.
Template slots(std::string name, const Course& course, engine::Pose (Course::*slotPose)(int) const) {
    Template group(std::move(name));
    for (int slot = 0; slot < game::kCarCount; ++slot) group.addChild("slot").pose = (course.*slotPose)(slot);
    return group;
}

Template roadSurface(const Course& course) {
    Template road("road surface");
    road.tag = game::tag::kRoad;
    road.layer = game::layer::kRoad;
    Collider& collider = road.add<Collider>();
    collider.shape = Collider::Shape::Mesh;
    collider.mesh = engine::share(roadCollision(course.sections()));
    return road;
}

Template explosives(const Course& course) {
    // One model is set up in full and then added once for each site, so explosives differ only in
    // their pose.
    Template model("explosive");
    model.tag = game::tag::kExplosive;
    model.layer = game::layer::kExplosive;
    auto& body = model.add<engine::RigidBody>();
    body.mass = kExplosiveMass;
    body.knockAwaySpeed = kExplosiveKnock;
    Collider& collider = model.add<Collider>();
    collider.size = kExplosiveSize;
    collider.centre = {0, 1, 0};
    model.addChild(explosiveLook(course));

    Template group("explosives");
    for (const ExplosiveSite& site : explosiveSites(course)) group.addChild(model).pose = site.pose;
    return group;
}

/// The least height at which another stretch of the road lies over `section`.
float headroom(const Course& course, const RoadSection& section) {
    // Stays at the largest float where nothing lies overhead, which callers can compare like any
    // other height.
    float least = std::numeric_limits<float>::max();
    for (const RoadSection& other : course.sections()) {
        if (std::abs(other.distance - section.distance) < kOtherStretch) continue;
        for (const engine::Vec3& point : other.points) {
            // A vector times a matrix takes the dot product with each column, so x, y and z are
            // the distances to the right, up and forward of the section.
            const engine::Vec3 place =
                (point - section.centre) * glm::mat3(section.right, section.up, section.forward);
            // Road no more than 1 above does not count as a bridge. Otherwise the end of a
            // circuit, which lies on its beginning at another distance, would seem to be a bridge
            // of no height.
            const bool over = place.y > 1 && place.x > section.leftEdge && place.x < section.rightEdge;
            if (over && std::abs(place.z) < kSpineStep) least = std::min(least, place.y);
        }
    }
    return least;
}

Template cameraClearances(const Course& course) {
    Template group("camera clearances");
    float clearFrom = 0;
    for (const RoadSection& section : course.sections()) {
        // Leaves out the lead-in and the run-out, and after a find also the next 120 units, so
        // that a bridge low over several sections gets one zone.
        if (section.distance < clearFrom || section.distance > course.finishLine()) continue;
        if (headroom(course, section) > kCameraHeight) continue;
        Template& zone = group.addChild("low bridge");
        // The first low section is where the bridge begins, so half its width farther on is about
        // its middle.
        zone.pose = course.surface(section.distance + kBridgeHalfWidth, 0);
        zone.add<game::CameraClearance>().drop = kCameraHeight - kDuckedHeight;
        clearFrom = section.distance + kOtherStretch;
    }
    return group;
}

}  // namespace

CollisionMesh roadCollision(std::span<const RoadSection> sections) {
    constexpr int kAcross = RoadSection::kPointCount;
    std::vector<engine::Vec3> positions;
    std::vector<CollisionMesh::Triangle> triangles;
    for (const RoadSection& section : sections) {
        // The index of this section's first point. For the second section it is 9, so far runs
        // from 9 to 16 and near from 0 to 7: eight cells between nine points. The first section
        // has no row behind it and adds only points.
        const int row = static_cast<int>(positions.size());
        positions.insert(positions.end(), section.points.begin(), section.points.end());
        for (int far = row; row > 0 && far < row + kAcross - 1; ++far) {
            const int near = far - kAcross;
            // The four corners need not lie in one plane, so the choice of diagonal changes the
            // surface. Either way the corners keep the same turning sense, and both triangles face
            // up from the road.
            if (cutsFromSecondCorner(positions[near], positions[far], positions[far + 1],
                                     positions[near + 1])) {
                triangles.insert(triangles.end(), {{near, far, near + 1}, {far, far + 1, near + 1}});
            } else {
                triangles.insert(triangles.end(), {{near, far, far + 1}, {near, far + 1, near + 1}});
            }
        }
    }
    return {std::move(positions), std::move(triangles)};
}

Template mapTemplate(int mapIndex) {
    const Course course(mapIndex);
    // The name counts from 1 with two digits, so index 0 becomes Map01.
    Template map(fmt::format("Map{:02}", mapIndex + 1));
    map.addChild(slots("start slots", course, &Course::startSlot));
    map.addChild(slots("finish slots", course, &Course::finishSlot));
    map.addChild("finish camera").pose = course.finishCamera();
    // Starts switched off, unlike the other children added here.
    map.addChild(victoryMarker(course)).active = false;
    map.addChild(roadSurface(course));
    map.addChild(explosives(course));
    map.addChild(cameraClearances(course));
    map.addChild(world(course));
    return map;
}

}  // namespace content
