// Drives a computer car. It starts on a random lane, dodges what is close ahead, and every few seconds draws
// a new lane, top speed and acceleration; the top speeds rise with the player's level.
#pragma once

#include "game/race/car_move_manager.h"

namespace game {

class Aimove : public CarMoveManager {
public:
    float speed = 0;  ///< Units a second.
    float speedMax = 0;
    float speedup = 0;  ///< Change of speed in a step.
    int next_path = 0;  ///< The lane.
    int distancetravelled = 0;
    int Carpaiming = 0;  ///< The race position.
    float times = 3;     ///< It draws anew whenever the game time is a multiple of this many seconds.
    int Car_idleClip = 0;

private:
    void onStart() override;
    void onFixedStep() override;

    void AiCar_Audiostate();
    void RayCar();
    void Move();
    void dodge();
    void drawPace(int slowest, int tooFast);

    Object RayTrans;
};

}  // namespace game
