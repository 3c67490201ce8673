#include "engine/physics/suspension.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_clock.h"

namespace engine {
namespace {

constexpr float kReach = 2;  ///< A wheel feels this far above and below its tread.
constexpr int kWheelsToHold = 2;
constexpr float kLongestStride = 4;  ///< A body that moves farther in one step was put there.
constexpr float kTouchDown = 0.05f;
constexpr float kSteep = 0.6f;  ///< Gravity brings nobody down on ground whose normal's y is below this.

constexpr float kSteering =
    0.15f;  ///< The share of the way to its direction of travel that the nose turns in a step.
constexpr float kCreep = 0.002f;                    ///< Less travel than this in a step has no direction.
constexpr float kTyreGrip = glm::radians(1.5f);     ///< A smaller twist in one step does not move the tyres.
constexpr float kFastestTilt = glm::radians(7.0f);  ///< In one step.

constexpr float kRiseMemory = 0.1f;
constexpr float kLeapRise = 11;       ///< Units a second.
constexpr float kLeapEasing = 0.75f;  ///< The push has fallen to this share of what it lately was.
constexpr float kLeapLevel = 0.9f;    ///< The least y of the normal at take-off.
constexpr float kLandingSeconds[] = {0.4f, 0.8f, 1.2f};
constexpr float kLandingHeight = 60;

float angleBetween(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

Vec3 flatten(Vec3 vector, Vec3 normal) {
    return vector - normal * glm::dot(vector, normal);
}

/// Follows a mesh from where the wheel last stood, which is quick and gives the smooth surface.
std::optional<RayHit> follow(const RayHit& last, const Ray& ray) {
    const Collider* collider = last.collider.get();
    if (!collider || !collider->running() || last.triangle < 0) return std::nullopt;
    const Pose pose = collider->object().pose();
    const Vec3 origin = pose.position + pose.rotation * collider->centre;
    const Quat toMesh = glm::conjugate(pose.rotation);
    const auto touch = collider->mesh->walk(
        {toMesh * (ray.origin - origin), toMesh * ray.direction, ray.length}, last.triangle);
    if (!touch) return std::nullopt;
    return RayHit{last.collider, origin + pose.rotation * touch->point, pose.rotation * touch->normal,
                  touch->triangle};
}

std::optional<RayHit> findGround(const Ray& ray, LayerMask layers, const std::optional<RayHit>& last) {
    if (auto near = last ? follow(*last, ray) : std::nullopt) return near;
    const auto hit = Physics::current().raycast(ray, layers);
    const auto smooth = hit ? follow(*hit, ray) : std::nullopt;
    return smooth ? smooth : hit;
}

Ray through(Vec3 point, Vec3 direction) {
    return {point - direction * kReach, direction, 2 * kReach};
}

}  // namespace

Suspension::Suspension(SceneObject& chassis, RigidBody& body, std::vector<Handle<WheelCollider>> wheels)
    : chassis_(chassis), body_(body) {
    for (const Handle<WheelCollider>& wheel : wheels) {
        const Vec3 hub =
            glm::conjugate(chassis.rotation()) * (wheel->object().position() - chassis.position());
        wheels_.push_back({wheel, hub - kUp * wheel->radius});
        groundLayers_ |= wheel->groundLayers;
    }
}

Pose Suspension::settle(const Pose& simulated, Vec3 travel) {
    if (glm::length(travel) > kLongestStride) {
        letGo();
        travel = body_.velocity = Vec3(0);
    }
    if (!holding_ && !land(simulated, body_.velocity + travel / kFixedStep)) return simulated;
    return hold(simulated, travel);
}

Suspension::Footing Suspension::feel(Vec3 position, Quat rotation) {
    Footing footing;
    for (Wheel& wheel : wheels_) {
        const Vec3 tread = position + rotation * wheel.tread;
        wheel.ground = findGround(through(tread, -normal_), groundLayers_, wheel.ground);
        if (!wheel.ground) continue;
        ++footing.wheels;
        footing.normal += wheel.ground->normal;
        footing.depth += glm::dot(wheel.ground->point - tread, normal_);
    }
    footing.normal = directionOr(footing.normal, normal_);
    footing.depth /= static_cast<float>(std::max(footing.wheels, 1));
    return footing;
}

bool Suspension::land(const Pose& pose, Vec3 velocity) {
    // A flying body may meet the road with any side.
    for (const Vec3& side : {-kUp, kForward, kRight, -kRight, -kForward, kUp}) {
        const auto hit =
            Physics::current().raycast(through(pose.position, pose.rotation * side), groundLayers_);
        if (!hit) continue;
        const float gap = glm::dot(pose.position - hit->point, hit->normal);
        const bool rising = glm::dot(velocity, hit->normal) > 0;
        if (hit->normal.y >= kSteep && gap > (rising ? -kTouchDown : kTouchDown)) return false;
        normal_ = hit->normal;
        attitude_ = pose.rotation;
        return holding_ = true;
    }
    return false;
}

Pose Suspension::hold(const Pose& simulated, Vec3 travel) {
    const Vec3 held = flatten(attitude_ * kForward, normal_);
    const Vec3 twisted = flatten(simulated.rotation * kForward, normal_);
    Vec3 heading = directionOr(angleBetween(held, twisted) < kTyreGrip ? held : twisted, attitude_ * kUp);
    const Vec3 along = flatten(travel, normal_);
    if (glm::length(along) > kCreep) heading = glm::mix(heading, glm::normalize(along), kSteering);

    const Quat flat = lookRotation(heading, normal_);
    Vec3 position = simulated.position;
    Footing footing = feel(position, flat);
    if (footing.wheels < std::ssize(wheels_)) {
        // The tyres do not let a shove take them over the edge.
        const Vec3 unshoved = chassis_.position();
        if (feel(unshoved, flat).wheels > footing.wheels) position = unshoved;
        footing = feel(position, flat);
    }
    if (footing.wheels < kWheelsToHold) {
        letGo();
        return simulated;
    }

    position += normal_ * footing.depth;
    normal_ = footing.normal;
    const Vec3 lean = attitude_ * kUp;
    const Vec3 up = slerp(kNoRotation, rotationBetween(lean, normal_),
                          kFastestTilt / std::max(angleBetween(lean, normal_), kFastestTilt)) *
                    lean;
    attitude_ = lookRotation(rotationBetween(flat * kUp, up) * (flat * kForward), up);
    body_.velocity = Vec3(0);

    for (Wheel& wheel : wheels_) {
        if (!wheel.collider) continue;
        const float gap =
            wheel.ground ? glm::dot(wheel.ground->point - position - attitude_ * wheel.tread, up) : -kReach;
        wheel.collider->lift_ = std::min(std::max(gap, -wheel.collider->travel), wheel.collider->travel);
        wheel.collider->ground_ = wheel.ground;
    }

    const Pose pose{position, attitude_};
    if (shouldLeap(pose, glm::length(along) / kFixedStep, footing.depth)) {
        body_.velocity = kUp * rise_;
        letGo();
    }
    return pose;
}

/// A crest pushes the body up for as long as it lasts. Where it stops pushing, the body goes on rising.
bool Suspension::shouldLeap(const Pose& pose, float speed, float depth) {
    const float push = std::min(depth / kFixedStep, speed / 2);
    rise_ = std::lerp(rise_, push, kRiseMemory);
    if (rise_ < kLeapRise || push > rise_ * kLeapEasing || normal_.y < kLeapLevel) return false;

    const Vec3 ahead = glm::normalize(flatten(pose.rotation * kForward, kUp)) * speed;
    return std::ranges::all_of(kLandingSeconds, [&](float seconds) {
        const Vec3 above = pose.position + ahead * seconds + kUp * kReach;
        const auto landing = Physics::current().raycast({above, -kUp, kLandingHeight}, groundLayers_);
        return landing && landing->normal.y >= kSteep;
    });
}

void Suspension::letGo() {
    holding_ = false;
    rise_ = 0;
    for (Wheel& wheel : wheels_) {
        wheel.ground.reset();
        if (!wheel.collider) continue;
        wheel.collider->ground_.reset();
        wheel.collider->lift_ = -wheel.collider->travel;
    }
}

}  // namespace engine
