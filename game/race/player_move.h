// Drives the player's car. A held touch is the throttle and a sideways swipe changes lane; it also runs the
// nitro, the shield and what the player feels of the ride, decides when the player has finished, and
// publishes the readings that the race panel shows. The statics outlive the car, until the next one starts.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/race/car_move_manager.h"

namespace game {

class PlayerMove : public CarMoveManager {
public:
    static inline bool speedup = false;
    static inline bool Gover = false;       ///< The player has finished.
    static inline bool PlayGame = false;    ///< The race has begun.
    static inline bool Car_cs = false;      ///< The camera may follow: false around a respawn.
    static inline float Carsaidao = 0;      ///< Progress, 0 to 1.
    static inline float Caryibiao = 0;      ///< The speed dial's fill.
    static inline int Carsudu = 0;          ///< The speed as it is shown.
    static inline int Carpaiming = 0;       ///< The race position.
    static inline bool playeAudio = false;  ///< Asks for the engine sound to start again.

    float speed = 0;       ///< Units a second.
    float speedMax = 0;    ///< At full throttle.
    float speedUPMax = 0;  ///< With nitro.
    float SP_speed = 0;    ///< Gain in a step at full throttle.
    int next_path = 1;     ///< The lane.
    int distancetravelled = 0;

    // Free for a scene's own use; the game reads none of them.
    engine::Handle<engine::AudioSource> CarAudio;
    bool carpoz = false;
    int Int_Aduio = 0, Car_IntAduio = 0;

private:
    // player_move.cpp: driving.
    void onStart() override;
    void onFixedStep() override;
    void player_Move();
    void readSwipe();
    void M_moveUp();
    void Car_jiashuTX();
    void Car_rebirth();
    engine::Routine Car_resurgence();
    void testFinish();

    // player_effects.cpp: the shield, and what is seen, heard and felt.
    void findEffects();
    void showSpeed();
    void Car_Aduio();
    void Car_zhuanxiann();
    void Car_huduen();
    void setShieldedLayer(int carLayer);
    void Car_Smooth();
    void Carshake();

    float SpeedUp_Time = 0;     ///< Seconds of the running boost.
    int IsGameOver = 0;         ///< The last lane point.
    bool _activeInput = false;  ///< A touch that began outside the UI is held.
    engine::Vec2 _mousePos{0};  ///< What a swipe is measured from, in pixels,
    float tims = 0;             ///< and the seconds since that was taken.
    float timer = 0;            ///< Seconds since the swipe was last looked at,
    float offsetTime = 0.08f;   ///< and the least there must be.

    int Car_next_path = 1;  ///< The lane on which the body last settled.
    bool i = false;         ///< The body is turning back to straight.
    float timezhuan = 0;    ///< Seconds of the body's current turn.

    float Car_uptime = 0;     ///< Seconds in the air since the last landing shake.
    int CameraI = 0;          ///< Steps of the landing shake so far.
    float Car_time = 0;       ///< Seconds of the explosion shake.
    float timeCarShake = 0;   ///< Seconds since the last vibration.
    float TimeCarhudun = 0;   ///< Seconds since the shield last absorbed a blast.
    bool Carsparkle = false;  ///< The car is blinking after that.

    Object Car;     ///< The body.
    Object WindTX;  ///< The speed lines.
    std::vector<engine::Handle<engine::ParticleSystem>> Wind;
    engine::Handle<engine::Camera> MainCamera_Field;
    engine::Handle<engine::Text3D> CarInt_Shield;
    engine::Handle<engine::MeshRenderer> der01, der02;  ///< The trail's ribbons.
};

}  // namespace game
