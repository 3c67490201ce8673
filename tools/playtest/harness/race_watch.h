// Watches a race step by step: what became of each car, whether the driving and the camera were sound, and a
// hash of it all. It only reads the game.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "game/race/car_move_manager.h"

namespace playtest {

/// Counts over all six cars, unless they say otherwise.
struct RaceFigures {
    int steps = 0;
    int playerSteps = 0;  ///< Until the player finished.
    int playerFalls = 0;
    int playerExplosions = 0;
    int explosions = 0;
    int falls = 0;
    int unprovokedFalls = 0;  ///< With no hit in the seconds before.
    int mostRespawns = 0;     ///< Of any one car.
    int landings = 0;
    int racingSteps = 0;
    int stepsUnderRoad = 0;
    int stepsNoseAstray = 0;      ///< More than 30 degrees off the direction of travel.
    int stepsOutOfView = 0;       ///< The camera was following, but the player's car was off the screen,
    int stepsBehindRoad = 0;      ///< or had a stretch of road between it and the camera.
    int passesThroughRoad = 0;    ///< By the camera.
    float fastestCameraTurn = 0;  ///< Degrees in one step of steady following.
    float worstParking = 0;       ///< How far a car came to rest from the nearest finish slot.
    float shoving = 0;            ///< How far cars were moved after they had parked.
    std::uint64_t hash = 0xcbf29ce484222325;  ///< Of each car's looks on the grid and path in each step.
};

class RaceWatch {
public:
    /// Of the world that stands in the scene now. `trace`, if any, gets a CSV row for each car in each step.
    explicit RaceWatch(std::ostream* trace = nullptr);

    void step();
    bool allParked() const;
    const RaceFigures& figures() const { return figures_; }

private:
    enum class State { Racing, Fallen, Exploded, Finishing, Parked };

    struct Car {
        engine::Handle<game::CarMoveManager> mover;
        const float* speed;
        const int* lane;
        engine::Vec3 position;
        State state = State::Racing;
        int lastHitStep = -1000;
        int airSteps = 0;
        int respawns = 0;
    };

    static State stateOf(const game::CarMoveManager& mover);
    void noteChange(Car& car, State state);
    void judgeDriving(Car& car);
    void judgeCamera();
    void record(int index, const Car& car);
    void mix(std::uint32_t value);

    std::ostream* trace_;
    std::vector<Car> cars_;
    RaceFigures figures_;
    engine::Pose camera_;
    int followedSteps_ = 0;
};

}  // namespace playtest
