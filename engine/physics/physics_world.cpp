/*
 * Sets up the Bullet world and gives each collider a body in it, converting between an object's
 * pose and the body's centre of mass. The user pointer leads from a body back to its PhysicsProxy,
 * and the pair filter follows it to find layers and kinds. Bullet files a body as static or moving
 * when it enters the world, so a change of kind or layer takes the body out and puts it back.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Of the depth by which two bodies overlap, the share that one step takes away.
constexpr float kSeparationShare = 0.8f;

constexpr float kKnockCarry = 0.7f;  ///< The share of its hitter's speed that a knocked body takes along.
constexpr float kKnockSpin = 9;      ///< Radians a second.

/// The pools grow beyond this on demand; the defaults would hold several megabytes for a handful of contacts.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : configuration(smallPools()) {
    bullet.setGravity({0, 0, 0});  // Each body asks for gravity itself.
    // Bullet then refreshes the bounding boxes of active bodies only, which is why place() updates
    // the box itself.
    bullet.setForceUpdateAllAabbs(false);
    bullet.getSolverInfo().m_erp2 = kSeparationShare;
    // Contacts that overlap are pushed apart by a split impulse, which moves the bodies without
    // adding to their velocity. An overlap of 0.1 shrinks to about 0.02 in a step.
    bullet.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

// Replaces Bullet's own test of groups and masks. Two static bodies never pair, and without a
// running LayerMatrix every layer meets every other.
bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const PhysicsProxy& first = PhysicsProxy::of(*a);
    const PhysicsProxy& second = PhysicsProxy::of(*b);
    const auto matrices = scene().running<LayerMatrix>();
    return (first.moves() || second.moves()) &&
           (matrices.empty() || matrices.front().allows(first.layer, second.layer));
}

PhysicsProxy::PhysicsProxy(PhysicsWorld& owner, Collider& source)
    : world(owner), collider(source), layer(source.object().layer()) {
    makeShape();
    body = std::make_unique<btRigidBody>(0, nullptr, shape.get());
    // Must precede addRigidBody(), which can already call the filter.
    body->setUserPointer(this);
    place(collider.object().pose());

    // A mesh stays static even beside a RigidBody, as Bullet's triangle mesh shape does not
    // support moving bodies.
    if (collider.shape != Collider::Shape::Mesh) rigidBody = collider.object().tryGet<RigidBody>();
    // A loose body starts static and without contact response, so its first hitter passes through
    // unchecked; knockAway() makes it dynamic.
    if (isLoose()) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else if (rigidBody) {
        makeDynamic();
        if (auto wheels = collider.object().getAllBelow<WheelCollider>(); !wheels.empty()) {
            suspension.emplace(collider.object(), *rigidBody, std::move(wheels));
            // The suspension decides the rotation, so contacts may not turn the body. It must not
            // fall asleep either.
            body->setAngularFactor(0);
            body->setFriction(0);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
    }
    world.bullet.addRigidBody(body.get());
}

// The body leaves while it still exists; the members then go in reverse order: body, shape,
// triangles.
PhysicsProxy::~PhysicsProxy() {
    world.bullet.removeRigidBody(body.get());
}

void PhysicsProxy::makeShape() {
    const Vec3 size = collider.size;
    switch (collider.shape) {
        case Collider::Shape::Box:
            shape = std::make_unique<btBoxShape>(toBullet(size / 2.0f));
            break;
        case Collider::Shape::Sphere:
            shape = std::make_unique<btSphereShape>(size.x / 2);
            break;
        case Collider::Shape::Capsule:
            // The length includes the round ends: a size of x 1 and z 3 gives radius 0.5 and a
            // straight part of 2. A z below x leaves a sphere.
            shape = std::make_unique<btCapsuleShapeZ>(size.x / 2, std::max(0.0f, size.z - size.x));
            break;
        case Collider::Shape::Mesh:
            // Bullet only reads the arrays, though it asks for them writable.
            const CollisionMesh& mesh = *collider.mesh;
            // The arrays are shared, not copied, so the mesh must outlive the shape.
            triangles = std::make_unique<btTriangleIndexVertexArray>(
                mesh.triangles().size(), const_cast<int*>(&mesh.triangles()[0].x),
                sizeof(CollisionMesh::Triangle), mesh.positions().size(),
                const_cast<float*>(&mesh.positions()[0].x), sizeof(Vec3));
            shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            break;
    }
}

void PhysicsProxy::makeDynamic() {
    btVector3 inertia;
    shape->calculateLocalInertia(rigidBody->mass, inertia);
    body->setCollisionFlags(0);
    body->setMassProps(rigidBody->mass, inertia);
    body->updateInertiaTensor();
    // Bullet puts static bodies to sleep on entry, so one that becomes dynamic has to be woken.
    body->forceActivationState(ACTIVE_TAG);
}

void PhysicsProxy::place(const Pose& objectPose) {
    pose = objectPose;
    const Quat& turn = pose.rotation;
    body->setCenterOfMassTransform(
        btTransform({turn.x, turn.y, turn.z, turn.w}, toBullet(pose.position + turn * collider.centre)));
    if (body->isInWorld()) world.bullet.updateSingleAabb(body.get());
}

// Undoes the offset of place(). With a suspension the rotation is the one last placed, not
// Bullet's.
Pose PhysicsProxy::simulatedPose() const {
    const btQuaternion turn = body->getOrientation();
    const Quat rotation = suspension ? pose.rotation : Quat(turn.w(), turn.x(), turn.y(), turn.z());
    return {fromBullet(body->getCenterOfMassPosition()) - rotation * collider.centre, rotation};
}

// Pairs already found would keep the old layer's answer. Removal drops them, and re-entry asks the
// filter again.
void PhysicsProxy::changeLayer(int newLayer) {
    world.bullet.removeRigidBody(body.get());
    layer = newLayer;
    world.bullet.addRigidBody(body.get());
}

// Needs a rigidBody, as knockedBy() ensures. The throw goes to the side of the hitter on which the
// body lies, right if dead centre, and equally far upwards. A hitter at 100 units a second and a
// knockAwaySpeed of 10 give 70 along its way and about 7.1 each aside and up.
void PhysicsProxy::knockAway(const PhysicsProxy& hitter) {
    const Vec3 right = hitter.pose.rotation * kRight;
    const Vec3 aside = glm::dot(pose.position - hitter.pose.position, right) < 0 ? -right : right;
    const Vec3 carried =
        hitter.travel / kFixedStep + (hitter.rigidBody ? hitter.rigidBody->velocity : Vec3(0));
    rigidBody->velocity = carried * kKnockCarry +
                          glm::normalize(aside + hitter.pose.rotation * kUp) * rigidBody->knockAwaySpeed;

    world.bullet.removeRigidBody(body.get());
    makeDynamic();
    body->setAngularVelocity(toBullet(right * kKnockSpin));
    world.bullet.addRigidBody(body.get());
}

}  // namespace engine
