// A wheel below a rigid body. Its object marks where the hub rests; the body's Suspension feels for the
// ground through it and tells it what it found.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace engine {

class WheelCollider : public Component {
public:
    static constexpr std::string_view kTypeName = "WheelCollider";

    float radius = 0.4f;
    float travel = 0.12f;  ///< How far the hub may move up or down from its rest.
    LayerMask groundLayers = kAllLayers;

    /// Wheels that hold the road never roll of their own accord, so no brake has anything left to stop.
    float brakeTorque = 0;

    /// What the wheel stands on, if anything.
    const Collider* groundHit() const { return ground_ ? ground_->collider.get() : nullptr; }

    /// The hub, moved by the suspension.
    Pose worldPose() const {
        Pose pose = object().pose();
        pose.position += pose.rotation * Vec3(0, lift_, 0);
        return pose;
    }

    void describe(Archive& archive) override { archive(radius, travel, groundLayers, brakeTorque); }

private:
    friend class Suspension;

    std::optional<RayHit> ground_;
    float lift_ = 0;  ///< Of the hub above its rest.
};

}  // namespace engine
