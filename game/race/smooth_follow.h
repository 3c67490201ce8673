// The race camera, and the music. It waits behind the player's start slot, follows the car from behind and
// above in the car's own frame, and flies to the map's finish pose once the player has finished.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace game {

class SmoothFollow : public engine::Component {
public:
    static inline std::vector<engine::Handle<engine::AudioSource>> BG_AudSource;
    static inline bool Bool_GameOver = false;  ///< The flight to the finish pose has begun.

    float distance = 5;        ///< Of the camera above the aim point,
    float distanceAway = 9;    ///< and behind it.
    float smoothSpeed = 30;    ///< The share of the way to its place that it covers, for each second.
    float smoothCar = 0;       ///< Of the aim point ahead of the car,
    float smoothCar2 = 1;      ///< and above it.
    engine::Vec3 shakePos{0};  ///< Where it began, in the car's frame.

private:
    void onStart() override;
    void onFixedStep() override;

    void Camera_Move();
    void follow();
    void flyToFinish();
    void PlayerAuid();
    static void startMusic();

    engine::Quat Q4 = engine::kNoRotation;  ///< The camera's rotation relative to the car's.
    engine::Vec3 V_Vector3{0};              ///< Where it is heading in this step.
    engine::Handle<engine::SceneObject> Car_m;
    engine::Handle<engine::SceneObject> target;
    engine::Handle<engine::SceneObject> G_Game;  ///< The finish pose.
    bool Bool_AudioSource = true;                ///< The finish sounds are still to be played.
    bool BoolCamera = true;                      ///< It is still easing in from the grid,
    float distime = 0;                           ///< and has been for this many seconds.
};

}  // namespace game
