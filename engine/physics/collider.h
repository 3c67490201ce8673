// The components that give an object a place in the physics world. A Collider alone stands still unless its
// object is moved; with a RigidBody on the same object it is moved by forces and contacts too. Neither
// follows its object's scale.
#pragma once

#include <memory>

#include "engine/physics/collision_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct PhysicsProxy;

class Collider : public Component {
public:
    static constexpr std::string_view kTypeName = "Collider";

    enum class Shape : std::uint8_t { Box, Sphere, Capsule, Mesh };

    Shape shape = Shape::Box;
    Vec3 centre{0};           ///< Of a simple shape, from the object's origin.
    Vec3 size{1};             ///< Overall. A sphere's diameter is x; a capsule is x across and lies along z.
    Ref<CollisionMesh> mesh;  ///< A mesh is never moved by physics.

    /// Whether a simple shape holds a point given relative to the object.
    bool contains(Vec3 point) const;

    void describe(Archive& archive) override;

private:
    friend class Physics;

    void onDisable() override { proxy_.reset(); }

    std::shared_ptr<PhysicsProxy> proxy_;
};

/// The game may also move a body by setting its object's pose; physics acts on top of that.
class RigidBody : public Component {
public:
    static constexpr std::string_view kTypeName = "RigidBody";

    float mass = 1;
    bool useGravity = true;
    Vec3 velocity{0};  ///< Units a second.

    /// Above 0, the body stands where it was put, whatever the slope, and gives no resistance, until
    /// something hits it. It is then thrown up and aside at this speed, in units a second.
    float knockAwaySpeed = 0;

    /// A force along the object's own axes that acts during the coming step.
    void addRelativeForce(Vec3 force) { force_ += object().rotation() * force; }

    void describe(Archive& archive) override;

private:
    friend class Physics;

    Vec3 force_{0};
};

/// Which layers collide. Without one in the scene, all do.
class LayerMatrix : public Component {
public:
    static constexpr std::string_view kTypeName = "LayerMatrix";

    void allow(int layer, int other);
    bool allows(int layer, int other) const { return (partners_[layer] & layerMask(other)) != 0; }

    /// Objects on a layer that collides with nothing are only on show: physics leaves them alone.
    bool simulates(int layer) const { return partners_[layer] != 0; }

    void describe(Archive& archive) override { archive(partners_); }

private:
    std::array<LayerMask, kLayerCount> partners_{};
};

}  // namespace engine
