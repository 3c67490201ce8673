// Makes a wheeled body hold the road. The game shifts such a body straight at a point ahead, which would take
// it into every crest and off every loop, and springs cannot answer that at racing speed. So after each step
// the body is set to its ride height, tilted to the surface and turned towards the way it really went.
//
// It lets go where fewer than two wheels find ground, when it is put somewhere else, and off a sharp crest
// that has a landing beyond it. It then flies as any body does, until it meets a surface again.
#pragma once

#include <vector>

#include "engine/physics/wheel_collider.h"

namespace engine {

class Suspension {
public:
    Suspension(SceneObject& chassis, RigidBody& body, std::vector<Handle<WheelCollider>> wheels);

    /// Where the body ends the step. `simulated` is where forces and contacts have put it, and `travel` how
    /// far the game had moved it before that.
    Pose settle(const Pose& simulated, Vec3 travel);

    /// While it holds, the ground takes up all forces on the body.
    bool holding() const { return holding_; }

private:
    struct Wheel {
        Handle<WheelCollider> collider;
        Vec3 tread{0};  ///< Its lowest point, relative to the chassis.
        std::optional<RayHit> ground;
    };

    /// The ground that the wheels find.
    struct Footing {
        int wheels = 0;
        Vec3 normal{0};
        float depth = 0;  ///< How far the treads lie below it; negative above it.
    };

    Footing feel(Vec3 position, Quat rotation);
    bool land(const Pose& pose, Vec3 velocity);
    Pose hold(const Pose& simulated, Vec3 travel);
    bool shouldLeap(const Pose& pose, float speed, float depth);
    void letGo();

    SceneObject& chassis_;
    RigidBody& body_;
    std::vector<Wheel> wheels_;
    LayerMask groundLayers_ = 0;
    bool holding_ = false;
    Quat attitude_ = kNoRotation;  ///< The rotation it was last held in.
    Vec3 normal_ = kUp;            ///< Of the ground it was last held to.
    float rise_ = 0;  ///< Units a second at which the ground has lately been pushing the body up.
};

}  // namespace engine
