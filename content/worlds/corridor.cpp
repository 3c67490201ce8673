/*
 * Fills the space that cars and camera pass through with spheres, then tells whether a point,
 * mesh, model or template stays out of it. The constructor lays rows of spheres across the road,
 * one slice per section, and nothing changes them afterwards. Each query first gathers the spheres
 * that come near the object's turned bounding box. A mesh is then tested triangle by triangle
 * against those few, while models and templates pass each of their meshes through that same test.
 */
#include "content/worlds/corridor.h"

#include <algorithm>
#include <array>

namespace content::worlds {
namespace {

constexpr float kRadius = 2.5f;
constexpr float kSpacing = 3;
// Places in the frame of the road surface. The car's sphere reaches down to 2.8 - 2.5 = 0.3 above
// the road, so flat things lying on it do not count as in the way.
constexpr Vec3 kCar{0, 2.8f, 0};
constexpr Vec3 kCamera{0, 6, -9};
constexpr Vec3 kLaggingCamera{0, 6.3f, -12};  ///< At full speed.
constexpr float kBeyondWinner = 4;  ///< No car goes farther than this past the farthest finish slot.

float distanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    return glm::distance(point, engine::lerp(from, to, glm::dot(point - from, way) / glm::dot(way, way)));
}

// Over the face the distance is that to the plane, on either side; elsewhere the nearest edge
// decides. A triangle without area has a zero normal, so `above` turns false and that normal is
// never normalised.
float distanceToTriangle(Vec3 point, const std::array<Vec3, 3>& corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    bool above = true;
    float nearest = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 3];
        above = above && glm::dot(glm::cross(to - from, point - from), normal) > 0;
        nearest = std::min(nearest, distanceToSegment(point, from, to));
    }
    return above ? std::abs(glm::dot(point - corners[0], glm::normalize(normal))) : nearest;
}

}  // namespace

Corridor::Corridor(const Course& course) {
    const float end =
        course.finishLine() + kBeyondWinner +
        glm::distance(course.surface(course.finishLine(), 0).position, course.finishSlot(0).position);
    for (const RoadSection& section : course.sections()) {
        // Stopping at the first section past the end relies on sections sorted by distance. A
        // circuit keeps them all.
        if (section.distance > end && !course.isCircuit()) break;
        Slice& slice = slices_.emplace_back(Slice{section.centre});
        const float left = section.leftEdge + kRadius, right = section.rightEdge - kRadius;
        // Rounding up keeps the spheres at most `kSpacing` apart, so they overlap across the road.
        // A road 15 wide leaves 10 between the outer centres: 4 steps of 2.5, hence 5 columns.
        const float steps = std::ceil((right - left) / kSpacing);
        for (float step = 0; step <= steps; ++step) {
            const Pose car = course.surface(section.distance, std::lerp(left, right, step / steps));
            for (const Vec3& place : {kCar, kCamera, kLaggingCamera}) {
                slice.spheres.push_back(car.apply(place));
                // Measured to the centres of the spheres; `gap` takes off `kRadius` itself.
                slice.radius = std::max(slice.radius, glm::distance(slice.centre, car.apply(place)));
            }
        }
    }
}

std::vector<Vec3> Corridor::spheresNear(const Pose& pose, const engine::Bounds& bounds, float margin) const {
    const Vec3 centre = pose.apply(bounds.center);
    const Vec3 extent = glm::abs(bounds.extent * pose.scale);
    // The conjugate undoes a unit rotation, which turns the point into the box's own axes.
    const glm::mat3 toBox = glm::mat3_cast(glm::conjugate(pose.rotation));
    const auto gap = [&](Vec3 point) {
        return glm::length(glm::max(glm::abs(toBox * (point - centre)) - extent, 0.0f)) - kRadius - margin;
    };
    std::vector<Vec3> near;
    for (const Slice& slice : slices_) {
        // No sphere centre is farther than `radius` from the slice's centre, so none can be nearer
        // to the box than this gap less `radius`. With a gap of 40 and a radius of 15, all have at
        // least 25 to spare.
        if (gap(slice.centre) > slice.radius) continue;
        std::ranges::copy_if(slice.spheres, std::back_inserter(near), [&](Vec3 at) { return gap(at) < 0; });
    }
    return near;
}

bool Corridor::admits(Vec3 point, float margin) const {
    return spheresNear({point}, {}, margin).empty();
}

bool Corridor::admits(const engine::Mesh& mesh, const Pose& pose, float margin) const {
    const std::vector<Vec3> spheres = spheresNear(pose, mesh.bounds(), margin);
    const float reach = kRadius + margin;
    for (std::size_t i = 0; i < mesh.indices().size() && !spheres.empty(); i += 3) {
        std::array<Vec3, 3> corners;
        for (int k = 0; k < 3; ++k) corners[k] = pose.apply(mesh.vertices()[mesh.indices()[i + k]].position);
        // The triangle's own box, grown by `reach`, cheaply rules out most spheres before the
        // exact distance is worked out.
        const Vec3 low = glm::min(corners[0], glm::min(corners[1], corners[2])) - reach;
        const Vec3 high = glm::max(corners[0], glm::max(corners[1], corners[2])) + reach;
        for (const Vec3& sphere : spheres) {
            if (glm::clamp(sphere, low, high) == sphere && distanceToTriangle(sphere, corners) < reach)
                return false;
        }
    }
    return true;
}

bool Corridor::admits(const Model& model, const Pose& pose) const {
    const auto clear = [&](const Template& fitting) { return admits(fitting, pose); };
    return admits(*model.mesh, pose) && std::ranges::all_of(model.fittings, clear);
}

bool Corridor::admits(const Template& object, const Pose& parent) const {
    const Pose pose = parent * object.pose;
    for (const Template::Prototype& component : object.components) {
        // Components that draw no mesh take up no room and are passed over.
        const auto* drawn = dynamic_cast<const engine::MeshRenderer*>(component.settings.get());
        if (drawn && drawn->mesh && !admits(*drawn->mesh, pose)) return false;
    }
    return std::ranges::all_of(object.children, [&](const Template& child) { return admits(child, pose); });
}

}  // namespace content::worlds
