// The physics world. After the components' callbacks of each fixed step it takes over the poses that the game
// has set, simulates one step, hands the new poses back, and only then reports the contacts that have begun.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace engine {

struct PhysicsWorld;

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    int triangle = -1;  ///< Of a mesh collider.
};

class Physics : public Service<Physics> {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// The scene's colliders must be gone before this is.
    Physics();
    ~Physics();

    void step();

    /// The nearest collider on one of `layers`, as things stood after the last step. A ray meets neither the
    /// back of a mesh nor a shape that it starts in.
    std::optional<RayHit> raycast(const Ray& ray, LayerMask layers) const;

private:
    using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

    void takePose(Collider& collider);
    void returnPose(Collider& collider);
    void reportContacts();

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<Contact> touching_;
};

void registerPhysicsComponents();

}  // namespace engine
