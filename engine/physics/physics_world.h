// The Bullet side of the physics world, and of each collider in it. Only engine/physics includes this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/suspension.h"

namespace engine {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

struct PhysicsWorld : btOverlapFilterCallback {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};

    PhysicsWorld();
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// A collider's body in the world. It enters the world when it is made and leaves when it goes.
struct PhysicsProxy {
    PhysicsWorld& world;
    Collider& collider;
    Handle<RigidBody> rigidBody;
    std::optional<Suspension> suspension;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    int layer = 0;
    Pose pose;       ///< The object's, as the body last had it.
    Vec3 travel{0};  ///< How far the game moved the object before this step.

    PhysicsProxy(PhysicsWorld& owner, Collider& source);
    ~PhysicsProxy();

    static PhysicsProxy& of(const btCollisionObject& object) {
        return *static_cast<PhysicsProxy*>(object.getUserPointer());
    }
    static PhysicsProxy& of(const btBroadphaseProxy& entry) {
        return of(*static_cast<btCollisionObject*>(entry.m_clientObject));
    }

    bool moves() const { return !body->isStaticObject(); }
    void place(const Pose& objectPose);
    Pose simulatedPose() const;
    void changeLayer(int newLayer);

    /// Whether a hit throws this body clear: it waits for its first hit, and is thrown again by each later
    /// one, so that one that comes to rest in a lane is never met for ever.
    bool isLoose() const { return rigidBody && rigidBody->knockAwaySpeed > 0; }
    /// Throws a loose body clear of a hitter that moves and is not loose itself.
    bool knockedBy(const PhysicsProxy& hitter) const {
        return isLoose() && hitter.moves() && !hitter.isLoose();
    }
    void knockAway(const PhysicsProxy& hitter);

private:
    void makeShape();
    void makeDynamic();
};

}  // namespace engine
