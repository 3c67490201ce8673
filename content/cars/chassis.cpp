/*
 * Builds the physical skeleton of a car: a rigid body with a capsule hull, four kinds of holders
 * under the body, and the sound sources. Other code reaches the children by position, so the body
 * has to be the first child of the car, and its own children have to keep this order.
 */
#include "content/cars/chassis.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "game/data/layout.h"

namespace content {
namespace {

using engine::Template;
using engine::Vec3;

constexpr float kMass = 1500;

/// Round-ended, so that cars slide off one another, and no wider than the closest lanes allow.
constexpr Vec3 kHull{1.9f, 1.9f, 4.2f};
// Shared with the ray origin, so rays start from the middle of the hull.
constexpr Vec3 kHullCentre{0, 0.7f, 0};

constexpr float kFullVolumeDistance = 6;

}  // namespace

Template chassis(std::string name, const WheelBase& wheels) {
    Template car(std::move(name));
    car.tag = game::tag::kCar;
    car.add<engine::RigidBody>().mass = kMass;
    auto& hull = car.add<engine::Collider>();
    hull.shape = engine::Collider::Shape::Capsule;
    hull.size = kHull;
    hull.centre = kHullCentre;

    Template& body = car.addChild("body");
    Template& colliders = body.addChild("wheel colliders");
    Template& groups = body.addChild("wheel groups");
    body.addChild("ray origin").pose.position = kHullCentre;
    for (int wheel = 0; wheel < game::car_layout::kWheelCount; ++wheel) {
        const bool rear = wheel >= game::car_layout::kRearWheels.front();
        const float radius = rear ? wheels.rearRadius : wheels.frontRadius;
        // Even wheels take the negative x. A hub sits one radius up, so that the tyre just reaches
        // the ground at y = 0.
        const Vec3 hub{wheel % 2 == 0 ? -wheels.halfTrack : wheels.halfTrack, radius,
                       rear ? -wheels.rear : wheels.front};

        Template& mount = colliders.addChild("wheel collider");
        mount.pose.position = hub;
        auto& collider = mount.add<engine::WheelCollider>();
        collider.radius = radius;
        collider.groundLayers = engine::layerMask(game::layer::kRoad);

        Template& group = groups.addChild("wheel");
        // The group shares the hub with its collider, but only the group is turned, so the
        // collider keeps the car's own axes.
        group.pose = {hub, engine::rotationAbout(engine::kUp, rear ? 180 : 0)};
        group.addChild("styles");
    }

    Template& audio = car.addChild("audio");
    for (int sound = 0; sound < game::car_layout::kSoundCount; ++sound) {
        // All sources sit on one child and are told apart only by their order.
        audio.add<engine::AudioSource>().fullVolumeDistance = kFullVolumeDistance;
    }
    car.setLayerBelow(game::layer::kCar);
    return car;
}

}  // namespace content
