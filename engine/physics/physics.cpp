/*
 * Runs the fixed step around a Bullet world. Poses, forces and velocities go from the objects into
 * their proxies, Bullet advances, the results come back, and only then are new contacts reported,
 * since callbacks may destroy or disable objects. A collider's proxy is its presence in that
 * world, made on the first step that simulates its layer and dropped when the layer is no longer
 * simulated. Raycasts query the same world.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/ground_shadow.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// A body that has fallen this low has left the world, and is left to lie there.
constexpr float kWorldFloor = -5000;

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    LayerMask layers;
    int triangle = -1;

    NearestHit(const Ray& ray, LayerMask mask)
        : ClosestRayResultCallback(toBullet(ray.origin), toBullet(ray.origin + ray.direction * ray.length)),
          layers(mask) {
        // Keeps mesh hits one-sided, in line with CollisionMesh::walk.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* entry) const override {
        const PhysicsProxy& proxy = PhysicsProxy::of(*entry);
        // A simple shape that holds the ray's start is skipped, so a ray begun inside a body does
        // not hit that body. The start is first turned into the proxy's frame, as contains
        // expects; meshes are never skipped this way.
        return (layers & layerMask(proxy.layer)) != 0 &&
               !proxy.collider.contains(glm::conjugate(proxy.pose.rotation) *
                                        (fromBullet(m_rayFromWorld) - proxy.pose.position));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
        // Bullet passes on only hits nearer than the closest so far, so the last index stored
        // belongs to the final hit. It stays -1 for shapes without triangle information.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, inWorldSpace);
    }
};

// A manifold can hold points of shapes that are merely close, with a positive distance; only zero
// or less counts as touching.
bool overlaps(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

}  // namespace

void registerPhysicsComponents() {
    registerComponent<Collider, RigidBody, LayerMatrix, WheelCollider, GroundShadow>();
}

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

void Physics::step() {
    const auto colliders = scene().running<Collider>();
    const auto matrices = scene().running<LayerMatrix>();
    for (Collider& collider : colliders) {
        // Only the first matrix counts, and without one every layer is simulated.
        if (matrices.empty() || matrices.front().simulates(collider.object().layer())) {
            takePose(collider);
        } else {
            collider.proxy_.reset();
        }
    }
    // With 0 substeps Bullet advances once by exactly kFixedStep, without splitting or
    // interpolating the time.
    world_->bullet.stepSimulation(kFixedStep, 0);
    for (Collider& collider : colliders) {
        if (collider.proxy_) returnPose(collider);
    }
    reportContacts();
}

void Physics::takePose(Collider& collider) {
    if (!collider.proxy_) collider.proxy_ = std::make_shared<PhysicsProxy>(*world_, collider);
    PhysicsProxy& proxy = *collider.proxy_;
    const SceneObject& object = collider.object();
    if (object.layer() != proxy.layer) proxy.changeLayer(object.layer());

    const Pose pose = object.pose();
    proxy.travel = pose.position - proxy.pose.position;
    const bool moved = pose.position != proxy.pose.position || pose.rotation != proxy.pose.rotation;
    if (moved) proxy.place(pose);
    if (!proxy.moves() || !proxy.rigidBody) return;

    RigidBody& body = *proxy.rigidBody;
    // Emptied as it is read, so a force acts for a single step.
    const Vec3 force = std::exchange(body.force_, Vec3(0));
    // Stops the fall before the coordinates grow without bound. Gravity is not switched on again
    // here, even if the body is later moved back up.
    if (pose.position.y < kWorldFloor) {
        body.velocity = Vec3(0);
        body.useGravity = false;
    }
    // Bullet lets resting bodies sleep, so whatever the game changed has to wake them. The exact
    // velocity comparison works because returnPose copied the value from Bullet unchanged.
    if (moved || force != Vec3(0) || body.velocity != fromBullet(proxy.body->getLinearVelocity()))
        proxy.body->activate();
    if (!proxy.body->isActive()) return;
    proxy.body->setLinearVelocity(toBullet(body.velocity));
    // While the suspension holds the body, neither gravity nor the game's force is applied.
    if (proxy.suspension && proxy.suspension->holding()) return;
    proxy.body->applyCentralForce(toBullet(force + (body.useGravity ? kGravity * body.mass : Vec3(0))));
}

void Physics::returnPose(Collider& collider) {
    PhysicsProxy& proxy = *collider.proxy_;
    if (!proxy.moves() || !proxy.rigidBody) return;
    // Copied before the activity check, so a body that has just fallen asleep does not look
    // changed to takePose and get woken again.
    proxy.rigidBody->velocity = fromBullet(proxy.body->getLinearVelocity());
    if (!proxy.body->isActive()) return;

    Pose pose = proxy.simulatedPose();
    if (proxy.suspension) pose = proxy.suspension->settle(pose, proxy.travel);
    SceneObject& object = collider.object();
    object.setPosition(pose.position);
    object.setRotation(pose.rotation);
    // Read back from the object instead of using pose, so that rounding in the setters is not
    // taken for a move by the exact comparison in the next takePose.
    proxy.place(object.pose());
}

void Physics::reportContacts() {
    std::vector<Contact> now, begun;
    for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(i);
        const Contact contact{PhysicsProxy::of(*manifold.getBody0()).collider,
                              PhysicsProxy::of(*manifold.getBody1()).collider};
        // Looks for the pair in either order, since the order of a manifold's two bodies carries
        // no meaning here.
        const bool known = std::ranges::any_of(touching_, [&](const Contact& old) {
            return old == contact || old == Contact{contact.second, contact.first};
        });
        // A contact begins with an overlap but lasts while the two stay close, so that leaning is one
        // contact.
        if (known ? manifold.getNumContacts() == 0 : !overlaps(manifold)) continue;
        now.push_back(contact);
        if (!known) begun.push_back(contact);
    }
    // Stored before any callback runs, so the next step's comparison starts from the full list.
    touching_ = std::move(now);

    for (const auto& [first, second] : begun) {
        for (const auto& [self, other] : {Contact{first, second}, Contact{second, first}}) {
            // An earlier callback may have destroyed or disabled either.
            if (!self || !other || !self->proxy_ || !other->proxy_) continue;
            // Each side takes its turn as self, so either or both can be knocked away, before the
            // scene is notified.
            if (self->proxy_->knockedBy(*other->proxy_)) self->proxy_->knockAway(*other->proxy_);
            scene().notifyCollision(self->object(), other->object());
        }
    }
}

std::optional<RayHit> Physics::raycast(const Ray& ray, LayerMask layers) const {
    NearestHit nearest(ray, layers);
    world_->bullet.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // Should Bullet's normal have no usable length, one facing back along the ray stands in, so
    // callers get a unit vector.
    return RayHit{PhysicsProxy::of(*nearest.m_collisionObject).collider, fromBullet(nearest.m_hitPointWorld),
                  directionOr(fromBullet(nearest.m_hitNormalWorld), -ray.direction), nearest.triangle};
}

}  // namespace engine
