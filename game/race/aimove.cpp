/*
 * Chooses a rival's lane and speed and leaves the motion to the base class's carRun. In each fixed
 * step the base step runs first, then the ray check, which can change the lane even before the
 * race is on. Only during the race, and until the car is parked, does Move update the rank, adjust
 * the speed and drive.
 */
#include "game/race/aimove.h"

#include <algorithm>
#include <cmath>

#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/race/player_move.h"

namespace game {
namespace {

using engine::scene;

constexpr float kLookAhead = 10;
constexpr double kDodgePeriod =
    6;  ///< Seconds: middle lanes dodge left in its first half, right in its second.
constexpr float kAirDrag = 0.05f;
constexpr float kNitroSpeed = 100;
constexpr float kSpeedPerPitch = 70;
constexpr float kIdlePitch = 0.5f;

/// The top speeds drawn from a level on: from `slowest` up to, but without, `tooFast`.
struct Pace {
    int level;
    int slowest;
    int tooFast;
};

constexpr Pace kStartingPace{0, 70, 80};
// Searched from the top for the first level reached, so the levels must descend.
constexpr Pace kPaces[] = {{100, 70, 100}, {50, 70, 90}, {5, 70, 80}, {1, 60, 70}};

}  // namespace

void Aimove::onStart() {
    // Must come first: it collects the audio sources that AiCar_Audiostate uses below.
    CarMoveManager::onStart();
    Car_idleClip = scene().random.range(0, static_cast<int>(AndioMgr::Instance().Car_idle.size()));
    next_path = scene().random.range(0, kLaneCount);
    drawPace(kStartingPace.slowest, kStartingPace.tooFast);
    AiCar_Audiostate();
}

void Aimove::onFixedStep() {
    CarMoveManager::onFixedStep();
    RayCar();
    if (!PlayerMove::PlayGame || todestination) return;
    Airanking->setActive(true);
    Move();
}

void Aimove::AiCar_Audiostate() {
    startEngine(AndioMgr::Instance().Car_idle[Car_idleClip]);
}

void Aimove::drawPace(int slowest, int tooFast) {
    speedMax = static_cast<float>(scene().random.range(slowest, tooFast));
    speedup = scene().random.range(0.5f, 0.6f);
    times = static_cast<float>(scene().random.range(5, 10));
}

void Aimove::RayCar() {
    RayTrans = bodyPart(car_layout::kRayOrigin);
    const engine::Ray ahead{RayTrans->position(), object().forward(), kLookAhead};
    if (engine::Physics::current().raycast(ahead, engine::layerMask(layer::kCar, layer::kExplosive))) dodge();
}

void Aimove::dodge() {
    const bool leftward = std::fmod(scene().clock.time(), kDodgePeriod) < kDodgePeriod / 2;
    // The outer lanes have one way out, which keeps the lane in range. A middle lane follows the
    // clock: at 7 s the remainder is 1, below 3, so lane 2 becomes 1.
    next_path += next_path == kLaneCount - 1 || (next_path > 0 && leftward) ? -1 : 1;
}

void Aimove::Move() {
    // Set before the ranking call, which looks for this progress among the cars' published values
    // and returns 0 if it is not there.
    distancetravelled = next_step;
    Carpaiming = Car_distancetravelled(next_step);
    th->text = std::to_string(Carpaiming);

    if (std::fmod(scene().clock.time(), times) == 0) {
        dodge();
        const int level = PlayerModel::Date().gamepass;
        // The last row is left out of the search and so serves as the fallback: level 60 takes the
        // row for 50, level 0 the last one.
        const Pace& pace = *std::find_if(std::begin(kPaces), std::end(kPaces) - 1,
                                         [&](const Pace& each) { return level >= each.level; });
        drawPace(pace.slowest, pace.tooFast);
    }

    // Driving needs two wheels on the road. At top speed the car swings by one speedup: with 75
    // and 0.5 it goes 75, 74.5, 75.
    if (T_underfoot() >= 2) {
        speed += speed < speedMax ? speedup : -speedup;
    } else {
        speed = std::max(0.0f, speed - kAirDrag);
    }

    if (speed >= kNitroSpeed) {
        Car_Openjiashutxiao();
    } else {
        Car_jiashutxiao->setActive(false);
    }
    // A standing car gives 0.5, one at speed 70 gives 1.5.
    sound(car_layout::kEngineSound).pitch = speed / kSpeedPerPitch + kIdlePitch;
    carRun(speed, next_path);
}

}  // namespace game
