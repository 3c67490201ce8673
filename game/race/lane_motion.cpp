// The part of CarMoveManager that moves the car: along its lane, back onto the road, and to its finish slot.

#include "game/data/managers.h"
#include "game/paths/mapdata.h"
#include "game/race/car_move_manager.h"
#include "game/ui/shared_state.h"

namespace game {
namespace {

using engine::at;
using engine::kFixedStep;
using engine::lookRotation;
using engine::Vec3;

constexpr float kSmokeSpeed = 10;
constexpr float kBrakeSoundSpeed = 30;
constexpr float kBrakeSoundSeconds = 3;
constexpr float kBrakeVolume = 0.6f;

constexpr float kReachedDistance = 15;
constexpr float kFallenDistance = 60;
constexpr int kFallSetback = 60;  ///< Lane points, as are the next two.
constexpr int kExplosionSetback = 16;
constexpr int kMissSetback = 10;
constexpr float kTumbleSeconds = 0.5f;
constexpr float kRespawnSeconds = 1.5f;
constexpr Vec3 kRespawnLift{0, 2, 0};
constexpr float kRespawnProbe = 10;
constexpr int kRespawnLane = 2;

constexpr int kHeadingLookAhead = 5;  ///< Lane points beyond the target.
constexpr int kLastStretch = 10;      ///< Lane points.
constexpr float kLastStretchTurn = 0.1f;
constexpr float kGroundTurn = 0.006f;
constexpr float kAirTurn = 0.5f;

constexpr float kApproachSpeed = 30;
constexpr float kApproachTurnRate = 5;

}  // namespace

std::span<const Vec3> CarMoveManager::lanePoints(int lane) const {
    return at(at(Mapdata::mapPaths(), next_map).roads, lane).data;
}

void CarMoveManager::carRun(float speed, int next_path) {
    Car_smoke->setActive(speed <= kSmokeSpeed);

    timeBrake += kFixedStep;
    if (speed > kBrakeSoundSpeed && std::exchange(Car_shache, false) && timeBrake >= kBrakeSoundSeconds &&
        MenuCounters::Isvoice) {
        const auto& clips = AndioMgr::Instance().Car_brake;
        playSound(car_layout::kBrakeSound,
                  clips[engine::scene().random.range(0, static_cast<int>(clips.size()))], kBrakeVolume);
        timeBrake = 0;
    }

    walkTonext(speed, next_path);
    if (speed > 0 && isWalking) T_move();
    if (!isWalking && todestination) return;

    passedTime += kFixedStep;
    const float step = passedTime > walkTime ? kFixedStep - (passedTime - walkTime) : kFixedStep;
    object().setPosition(object().position() + step * Vec3(vx, vy, vz));

    const bool arrived = passedTime >= walkTime;
    if (!isWalking && arrived) {
        todestination = true;
        Car_jiashutxiao->setActive(false);
        Airanking->setActive(false);
    }
    if (isWalking && arrived) {
        ++next_step;
    } else if (!isWalking && Move_Todestination) {
        walkTonext(kApproachSpeed, next_path);
        ++ranking;
        Move_Todestination = false;
    }
    object().setRotation(engine::slerp(object().rotation(), dstQuat, step * kApproachTurnRate));
}

/// Picks the target and sets the velocity and the heading for it.
void CarMoveManager::walkTonext(float speed, int next_path) {
    if (!isWalking && !Move_Todestination) return;

    const std::span<const Vec3> points = lanePoints(next_path);
    Vec3 toTarget;
    for (;; ++next_step) {
        if (next_step >= std::ssize(points)) return approachFinishSlot(speed);
        toTarget = at(points, next_step) - object().position();
        turnFrontWheels(toTarget);
        if (glm::length(toTarget) > kReachedDistance) break;
    }

    if (Carbool_nextStep && glm::length(toTarget) >= kFallenDistance) {
        Carbool_nextStep = false;
        weizhi = next_step - kFallSetback;
    }
    if (!Carbool_nextStep) {
        speed = 0;
        if (waitToRespawn(kFallSetback)) {
            Carbool_nextStep = true;
            next_path = kRespawnLane;
        }
    }

    if (Car_baozha && Carbool_nextStep01) {
        Carbool_nextStep01 = false;
        weizhi = next_step - kExplosionSetback;
    }
    if (!Carbool_nextStep01) {
        speed = 0;
        if (waitToRespawn(kExplosionSetback)) {
            Car_baozha = false;
            Carbool_nextStep01 = true;
            next_path = kRespawnLane;
        }
    }

    moveTowards(toTarget, speed);
    isWalking = true;
    turnAlong(next_path, toTarget);
}

/// One step of the wait. Once that is over the car is put back on the road, and farther back on each later
/// step until there is ground below it; the result says whether there was.
bool CarMoveManager::waitToRespawn(int pointsBack) {
    timesdie += kFixedStep;
    if (timesdie >= kTumbleSeconds) rig->velocity = Vec3(0);
    if (timesdie < kRespawnSeconds) return false;

    if (weizhi <= pointsBack) weizhi = 0;
    next_step = weizhi;
    v3_1 = at(lanePoints(0), weizhi);
    v3_2 = at(lanePoints(kLaneCount - 1), weizhi);
    v3_3 = (v3_1 + v3_2) / 2.0f + kRespawnLift;
    object().setPosition(v3_3);

    const engine::Ray probe{bodyPart(car_layout::kRayOrigin).position(), -object().up(), kRespawnProbe};
    if (!engine::Physics::current().raycast(probe, engine::layerMask(layer::kRoad))) {
        weizhi -= kMissSetback;
        return false;
    }
    timesdie = 0;
    return true;
}

/// At speed 0 the car holds still and never arrives; with no way to go it has arrived already.
void CarMoveManager::moveTowards(Vec3 offset, float speed) {
    const float distance = glm::length(offset);
    const Vec3 velocity = distance > 0 ? offset * speed / distance : Vec3(0);
    walkTime = speed > 0 ? distance / speed : std::numeric_limits<float>::infinity();
    passedTime = 0;
    vx = velocity.x;
    vy = velocity.y;
    vz = velocity.z;
}

void CarMoveManager::turnAlong(int lane, Vec3 toTarget) {
    const std::span<const Vec3> points = lanePoints(lane);
    const engine::Quat rotation = object().rotation();
    if (next_step + kLastStretch > std::ssize(points)) {
        return object().setRotation(engine::slerp(rotation, lookRotation(toTarget), kLastStretchTurn));
    }
    const Vec3 ahead = at(points, next_step + kHeadingLookAhead) - object().position();
    if (!respawnPending() && T_underfoot() > 0) {
        object().setRotation(
            engine::slerp(rotation, lookRotation(engine::project(ahead, object().right())), kGroundTurn));
    } else {
        object().setRotation(engine::lerp(rotation, lookRotation(ahead), kAirTurn));
    }
}

void CarMoveManager::approachFinishSlot(float speed) {
    isWalking = false;
    if (!Move_Todestination) return;
    const Vec3 toSlot = at(Cardestination, ranking)->position() - object().position();
    moveTowards(toSlot, speed);
    // A car that already stands on its slot has no way to face, and keeps the rotation it has.
    dstQuat = engine::directionOr(toSlot, Vec3(0)) == Vec3(0) ? object().rotation() : lookRotation(toSlot);
    sound(car_layout::kEngineSound).stop();
}

}  // namespace game
