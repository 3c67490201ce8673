/*
 * Records the resting pose, tint and wheels at the start, then works out each frame from that
 * record rather than from the last result, so shrinking never accumulates. In flight, a ray cast
 * down from the body finds the ground, and one share drives both size and opacity.
 */
#include "engine/physics/ground_shadow.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kVanishingHeight = 14;
constexpr float kClearance = 0.12f;

}  // namespace

void GroundShadow::onStart() {
    rest_ = object().localPose();
    drawn_ = object().tryGet<MeshRenderer>();
    if (drawn_) restTint_ = drawn_->tint;
    if (SceneObject* body = object().parent()) wheels_ = body->getAllBelow<WheelCollider>();
}

void GroundShadow::onFrame() {
    const bool grounded =
        std::ranges::any_of(wheels_, [](const auto& wheel) { return wheel->groundHit() != nullptr; });
    everGrounded_ |= grounded;
    Pose pose = rest_;
    float share = 1;  ///< Of the shadow's size and depth that the gap leaves.
    // everGrounded_ is set only by a wheel found below a parent, so wheels_ is not empty here.
    if (!grounded && everGrounded_) {
        const Pose body = object().parent()->drawnPose();
        const Quat toBody = glm::conjugate(body.rotation);
        const Vec3 up = body.rotation * kUp;
        const auto hit = Physics::current().raycast({body.position + up, -up, kVanishingHeight},
                                                    wheels_.front()->groundLayers);
        // Ground 7 below the body leaves 1 - 7 / 14 = 0.5. The ray starts one unit above the body,
        // so it reaches 13 below it; a miss gives 0.
        share = hit ? 1 - glm::distance(body.position, hit->point) / kVanishingHeight : 0;
        pose.scale *= share;
        if (hit) {
            // The world offset is turned into the body's frame, because the shadow's pose is local
            // to it.
            pose.position += toBody * (hit->point + hit->normal * kClearance - body.position);
            pose.rotation = rotationBetween(kUp, toBody * hit->normal) * pose.rotation;
        }
    }
    object().setLocalPosition(pose.position);
    object().setLocalRotation(pose.rotation);
    object().setLocalScale(pose.scale);
    // A car high in the air casts a faint shadow, not a small dark slab.
    if (drawn_) drawn_->tint.a = restTint_.a * share;
}

}  // namespace engine
