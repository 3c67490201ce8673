/*
 * Handles what surrounds a car's lane motion: road contact, the visible wheels, down force, sounds
 * and effects. onStart collects handles from the car and from the built world, so the map, the
 * rivals and the player's car must already be in the scene. Each fixed step then puts the wheels
 * on the suspension, looks for a landing and, during the race, presses the car down. Collisions
 * leave their result in flags and start routines that show an effect and hide it after a wait.
 */
#include "game/race/car_move_manager.h"

#include <algorithm>

#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/launch/game.h"
#include "game/launch/teko_extension.h"
#include "game/race/aimove.h"
#include "game/race/player_move.h"
#include "game/ui/shared_state.h"

namespace game {
namespace {

using engine::at;
using engine::kFixedStep;
using engine::scene;
using engine::SceneObject;
using engine::Vec3;
using namespace car_layout;

constexpr double kLandingAirSeconds = 0.4;
constexpr float kRespawnAirSeconds = -5;  ///< Far enough below 0 that the drop after a respawn is no landing.
constexpr float kGroundDownforce = 50000;
constexpr float kAirDownforce = 10000;
constexpr float kHitEffectSeconds = 1;
constexpr float kExplosionEffectSeconds = 2;
constexpr float kEngineVolume = 0.7f;

constexpr float kWheelSpin = 1000;   ///< Degrees a step.
constexpr float kSteeringLock = 20;  ///< Degrees.
constexpr float kSteeringSlack = 5;  ///< A steering value within this leaves the front wheels alone.
constexpr float kSteeringPerDegree = 2;
constexpr float kLeftSteerShare = 0.1f;
constexpr float kRightSteerShare = 0.05f;

bool isRoad(const engine::Collider* ground) {
    return ground && (ground->object().tag == std::string_view(tag::kRoad) ||
                      ground->object().tag == std::string_view(tag::kTwistingRoad));
}

/// Degrees to the right of straight ahead.
float yawOf(Vec3 direction) {
    // x comes first because the angle is measured from z, which is ahead: (0, 0, 1) gives 0 and
    // (1, 0, 1) gives 45.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

void CarMoveManager::onStart() {
    // The count is shared by all cars, so a car that starts in mid-race sets it back for everyone.
    ranking = 0;
    next_map = MapMgr::Instance().mapOf(PlayerModel::Date().gamepass);
    rig = object().get<engine::RigidBody>();
    rig->useGravity = true;

    wheel = bodyPart(kWheelColliders).getAllBelow<engine::WheelCollider>();
    wheelMaesh = TEKOExtension::GetComponentsInRealChildren<SceneObject>(bodyPart(kWheelGroups));
    Cardestination =
        TEKOExtension::GetComponentsInRealChildren<SceneObject>(Game::map().child(map_layout::kFinishSlots));
    Car_AudioSources = object().child(kAudio).getAllBelow<engine::AudioSource>();

    const auto part = [this](int child, bool shown) {
        bodyPart(child).setActive(shown);
        return Object(bodyPart(child));
    };
    Car_jiashutxiao = part(kNitro, false);
    Car_pozhuangtxiao = part(kHit, false);
    Car_baozhatxiao = bodyPart(kExplosion);
    Car_smoke = part(kSmoke, true);

    Aicar = scene().find(scene_name::kRivals).getAllBelow<Aimove>();
    playercar = scene().find(scene_name::kPlayerCar).child(0).get<PlayerMove>();
    Airanking = part(kRankLabel, false);
    th = Airanking->child(kRankText).get<engine::Text3D>();
    victory = Game::map().child(map_layout::kVictory);

    Car_AudioSources_open();
    PlaneTrail = part(kTrail, false);
    Car_Shield = part(kShield, false);
    for (const auto& each : wheel) each->brakeTorque = 1;
}

void CarMoveManager::onFixedStep() {
    T_synchronization();
    Car_AdSour();
    if (PlayerMove::PlayGame) {
        forceDown();
        PlaneTrail->setActive(true);
    }
    Car_AudioSources_open();
}

void CarMoveManager::onCollision(const engine::Collision& collision) {
    if (collision.other.tag == tag::kCar) {
        playCrash(AudioType::Car_pozhuang);
        // Takes away the speed the impact gave the body. The drive along the lane does not depend
        // on it, since that sets the pose directly.
        rig->velocity = Vec3(0);
        startRoutine(pozhuangtxiao());
        Car_shache = true;
    }
    // An active shield reduces an explosive to the Playerbaozha flag: no explosion is shown, and
    // Car_baozha, which has the car put back, is not set.
    if (collision.other.tag == tag::kExplosive && Car_Shield->activeSelf()) {
        Playerbaozha = true;
    } else if (collision.other.tag == tag::kExplosive) {
        playCrash(AudioType::Car_explode);
        startRoutine(baozhatxiao());
        Car_shache = true;
        Car_baozha = true;
    }
}

int CarMoveManager::T_underfoot() const {
    return static_cast<int>(
        std::ranges::count_if(wheel, [](const auto& each) { return isRoad(each->groundHit()); }));
}

int CarMoveManager::Car_distancetravelled(int distancetravelled) const {
    std::array<int, kCarCount> progress{};
    for (int rival = 0; rival < kRivalCount; ++rival) progress[rival] = at(Aicar, rival)->distancetravelled;
    progress.back() = playercar->distancetravelled;
    // A progress that no car has published has no rank and gives 0.
    if (std::ranges::find(progress, distancetravelled) == progress.end()) return 0;
    // Counts the cars level with or ahead of this one, itself included. With 40, 38, 38, 30, 25
    // and 20, the car at 40 is 1st, both at 38 are 3rd and the one at 20 is 6th.
    return static_cast<int>(
        std::ranges::count_if(progress, [&](int other) { return other >= distancetravelled; }));
}

/// Keeps the wheels that are seen on the suspension.
void CarMoveManager::T_synchronization() {
    // Mesh i follows collider i, so both lists must be in the same order. Only the position is
    // copied; the rotation belongs to T_move and turnFrontWheels.
    for (int i = 0; i < std::ssize(wheelMaesh); ++i)
        wheelMaesh[i]->setPosition(at(wheel, i)->worldPose().position);
}

/// Spins the wheels. The rear groups face backwards, so they turn the other way.
void CarMoveManager::T_move() {
    // The conjugate of a unit quaternion is the opposite turn, so this one constant serves both
    // axles.
    static const engine::Quat spin = engine::rotationAbout(engine::kRight, kWheelSpin);
    for (int group : kFrontWheels) at(wheelMaesh, group)->rotate(spin);
    for (int group : kRearWheels) at(wheelMaesh, group)->rotate(glm::conjugate(spin));
}

/// The steering value is how far the front wheels point to the right of the target, so they are always
/// brought round towards it, and straighten again after a bend.
void CarMoveManager::turnFrontWheels(Vec3 toTarget) {
    // T_move spins the wheel about this axle, so the wheel's own forward vector tumbles. The axle
    // crossed with up gives a heading that the spin does not disturb.
    const Vec3 axle = at(wheelMaesh, kFrontWheels.front())->localRotation() * engine::kRight;
    // The conjugate brings the target into the car's frame. A target 35 degrees to the right
    // counts as 20, the most the wheels can turn.
    const float wanted =
        std::clamp(yawOf(glm::conjugate(object().rotation()) * toTarget), -kSteeringLock, kSteeringLock);
    // Positive means the wheels point too far right. Straight wheels and a target 10 degrees to
    // the right give (0 - 10) * 2 = -20, so they turn right; an error of up to 2.5 degrees falls
    // within the slack.
    const float steering = (yawOf(glm::cross(axle, engine::kUp)) - wanted) * kSteeringPerDegree;
    if (std::abs(steering) <= kSteeringSlack) return;

    const engine::Quat lock =
        engine::rotationAbout(engine::kUp, steering > 0 ? -kSteeringLock : kSteeringLock);
    for (int group : kFrontWheels) {
        SceneObject& front = *at(wheelMaesh, group);
        // Each step covers a share of the way to full lock, not to the wanted angle; the slack
        // test above is what stops the turn near the target.
        front.setLocalRotation(
            engine::lerp(front.localRotation(), lock, steering > 0 ? kLeftSteerShare : kRightSteerShare));
    }
}

/// Notices a landing.
void CarMoveManager::Car_AdSour() {
    const bool grounded = T_underfoot() > 0;
    if (!grounded) Car_uptime += kFixedStep;
    // Held at this value for as long as the respawn is pending, whatever was added above.
    if (respawnPending()) Car_uptime = kRespawnAirSeconds;
    // The air time is cleared only when a landing counts, so short hops add up: after two of 0.25
    // s the second touchdown is a landing.
    if (!grounded || Car_uptime < kLandingAirSeconds) return;
    Car_uptime = 0;
    if (MenuCounters::Isvoice) playSound(kLandingSound, AndioMgr::clip(AudioType::Car_floor), 1);
    startRoutine(pozhuangtxiao());
}

void CarMoveManager::forceDown() {
    // A car that has left its lane motion and also waits after a fall gets plain gravity and no
    // extra force.
    if (!isWalking && !Carbool_nextStep) {
        rig->useGravity = true;
        return;
    }
    const bool grounded = T_underfoot() > 0;
    // On the road the press along the car's own down axis replaces gravity, so the car is held to
    // a tilted surface too. In the air gravity returns, with a weaker press.
    rig->useGravity = !grounded;
    rig->addRelativeForce(-engine::kUp * (grounded ? kGroundDownforce : kAirDownforce));
}

void CarMoveManager::Car_AudioSources_open() {
    // Evaluated again in each fixed step, so a change of the sound switch or the end of the race
    // takes effect on the next one.
    for (const auto& source : Car_AudioSources)
        source->setEnabled(MenuCounters::Isvoice && PlayerMove::PlayGame);
}

void CarMoveManager::playSound(int source, engine::Ref<engine::AudioClip> clip, float volume) {
    sound(source).clip = std::move(clip);
    sound(source).volume = volume;
    sound(source).play();
}

void CarMoveManager::playCrash(int type) {
    // One source serves both crash sounds, so an explosion just after a bump does not cut in while
    // the bump is still heard.
    if (!sound(kCrashSound).playing() && MenuCounters::Isvoice)
        playSound(kCrashSound, AndioMgr::clip(type), 1);
}

void CarMoveManager::startEngine(engine::Ref<engine::AudioClip> clip) {
    sound(kEngineSound).loop = true;
    playSound(kEngineSound, std::move(clip), kEngineVolume);
}

/// Shows the hit effect for a second of game time.
engine::Routine CarMoveManager::pozhuangtxiao() {
    Car_pozhuangtxiao->setActive(true);
    co_await engine::seconds(kHitEffectSeconds);
    Car_pozhuangtxiao->setActive(false);
}

/// Shows the explosion.
engine::Routine CarMoveManager::baozhatxiao() {
    Car_baozhatxiao->setActive(true);
    co_await engine::seconds(kExplosionEffectSeconds);
    Car_baozhatxiao->setActive(false);
}

void CarMoveManager::Car_Openjiashutxiao() {
    Car_jiashutxiao->setActive(true);
    for (std::size_t side = 0; side < kRearWheels.size(); ++side) {
        const engine::Collider* ground = at(wheel, kRearWheels[side])->groundHit();
        // There are three cases: in the air the flame goes out, on plain road it is lit, and on
        // any other surface, the twisting road included, it stays as it was.
        if (!ground || ground->object().tag == tag::kRoad)
            Car_jiashutxiao->child(kNitroFlames[side]).setActive(ground != nullptr);
    }
}

}  // namespace game
