#include "game/race/player_move.h"

#include <algorithm>

#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/ui/shared_state.h"

namespace game {
namespace {

using engine::kFixedStep;
using engine::scene;

constexpr int kShownPerUnit = 3;  ///< The speedometer reads this many for each unit a second.
constexpr float kShownPerGain = 200;
constexpr float kDialAtFullThrottle = 0.58f;

constexpr float kSwipePixels = 100;
constexpr float kSwipeMemorySeconds = 0.5f;
constexpr float kCoastDrag = 0.1f;  ///< Speed lost or gained in a step, as are the next two.
constexpr float kAirDrag = 0.01f;
constexpr float kNitroGain = 0.5f;
constexpr float kNitroSeconds = 3;

constexpr int kRespawnLane = 1;
constexpr float kCameraHoldSeconds = 1.5f;
constexpr float kFinishDistance = 10;

}  // namespace

void PlayerMove::onStart() {
    CarMoveManager::onStart();
    playeAudio = true;
    NitroBoost::car_UpMoveSpeed = false;

    const Car_Date& model = engine::at(CarDateMgr::Instance().CarDateMgrlist, PlayerModel::Date().nowCar);
    speedMax = model.speed / kShownPerUnit;
    speedUPMax = model.speedMax / kShownPerUnit;
    SP_speed = model.speedUp / kShownPerGain;

    PlayGame = false;
    Car_cs = true;
    Gover = false;
    speedup = false;
    Carpaiming = 0;
    victory->setActive(false);
    IsGameOver = static_cast<int>(lanePoints(next_path).size()) - 1;
    findEffects();
}

void PlayerMove::onFixedStep() {
    CarMoveManager::onFixedStep();
    Car_Smooth();
    if (!todestination || Car_baozha) {
        player_Move();
        Carpaiming = Car_distancetravelled(distancetravelled);
    } else {
        sound(car_layout::kEngineSound).stop();
    }
    if (PlayGame) Car_zhuanxiann();
    testFinish();
    Car_huduen();
}

void PlayerMove::testFinish() {
    // A swipe in the last metres can take the lane's end out of reach, so a parked car has finished too.
    const engine::Vec3 laneEnd = engine::at(lanePoints(next_path), IsGameOver);
    if (!todestination && glm::distance(object().position(), laneEnd) > kFinishDistance) return;
    Gover = true;
    if (Carpaiming <= kPodiumPlaces) victory->setActive(true);
}

void PlayerMove::player_Move() {
    distancetravelled = next_step;
    Carsaidao = static_cast<float>(next_step) / static_cast<float>(IsGameOver);
    Caryibiao = speed / speedMax * kDialAtFullThrottle;
    Carsudu = kShownPerUnit * static_cast<int>(speed);
    if (PlayGame) {
        Car_rebirth();
        Car_Aduio();
    }

    const engine::Pointer& pointer = scene().pointer;
    if (pointer.pressed() && !pointer.overUi()) {
        _activeInput = true;
        _mousePos = pointer.position();
    }
    if (pointer.released()) _activeInput = false;

    if (NitroBoost::car_UpMoveSpeed) Car_jiashuTX();
    if (_activeInput) {
        readSwipe();
        PlayGame = true;
        M_moveUp();
    } else if (isWalking) {
        speed = std::max(0.0f, speed - kCoastDrag);
    }

    showSpeed();
    Carshake();
    if (PlayGame) carRun(speed, next_path);
}

/// A finger that stays to one side moves a lane at every look, until the point it is measured from catches
/// up.
void PlayerMove::readSwipe() {
    const engine::Vec2 position = scene().pointer.position();
    tims += kFixedStep;
    timer += kFixedStep;
    if (tims >= kSwipeMemorySeconds) {
        _mousePos = position;
        tims = 0;
    }
    if (timer <= offsetTime) return;
    const float swipe = position.x - _mousePos.x;
    if (swipe > kSwipePixels) next_path = std::min(next_path + 1, kLaneCount - 1);
    if (swipe < -kSwipePixels) next_path = std::max(next_path - 1, 0);
    timer = 0;
}

/// The throttle.
void PlayerMove::M_moveUp() {
    if (T_underfoot() < 2) {
        speed = std::max(speed - kAirDrag, 0.0f);
    } else {
        speed += speed < speedMax ? SP_speed : -kCoastDrag;
    }
}

/// The nitro boost.
void PlayerMove::Car_jiashuTX() {
    Car_Openjiashutxiao();
    PlayGame = true;
    speed = std::min(speed + kNitroGain, speedUPMax);
    SpeedUp_Time += kFixedStep;
    if (SpeedUp_Time < kNitroSeconds) return;
    NitroBoost::car_UpMoveSpeed = false;
    Car_jiashutxiao->setActive(false);
    SpeedUp_Time = 0;
}

/// Holds the car and the camera from the moment a respawn is due until all four wheels are back on the road.
void PlayerMove::Car_rebirth() {
    if (respawnPending()) {
        speed = 0;
        next_path = kRespawnLane;
        startRoutine(Car_resurgence());
    } else if (T_underfoot() == car_layout::kWheelCount) {
        Car_cs = true;
    }
}

engine::Routine PlayerMove::Car_resurgence() {
    Car_cs = false;
    co_await engine::seconds(kCameraHoldSeconds);
    if (T_underfoot() == car_layout::kWheelCount) Car_cs = true;
}

}  // namespace game
