// What every race car does, whoever drives it. It heads for the first point of its lane that lies more than
// 15 ahead, notices when it has fallen off or been blown up and puts itself back, shows its effects, and
// parks on a finish slot. A subclass decides the speed and the lane, and calls `carRun` once in each fixed
// step.
//
// The lane motion sets the car's pose directly; the wheels and the physics world act on top of that.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/text3d.h"
#include "game/data/layout.h"

namespace game {

class Aimove;
class PlayerMove;

class CarMoveManager : public engine::Component {
public:
    using Object = engine::Handle<engine::SceneObject>;

    static inline int ranking = 0;  ///< Cars that have begun their finish approach.

    int next_map = 0;
    int next_step = 0;               ///< The lane point it heads for, and so its progress.
    bool isWalking = true;           ///< Still following its lane.
    bool Move_Todestination = true;  ///< The finish approach has not begun.
    bool todestination = false;      ///< Parked.
    bool Car_baozha = false;         ///< Has hit an explosive and waits to be put back.
    bool Carbool_nextStep = true;    ///< False while it has fallen off and waits to be put back.
    bool Carbool_nextStep01 = true;  ///< False while the wait after an explosion runs.
    bool Playerbaozha = false;       ///< The shield has met an explosive.

    /// The number of wheels on the road.
    int T_underfoot() const;

    /// The race position, 1 to 6, of a car with that progress. Cars that are level share the worse one.
    int Car_distancetravelled(int distancetravelled) const;

protected:
    void onStart() override;
    void onFixedStep() override;
    void onCollision(const engine::Collision& collision) override;

    /// One step along lane `next_path`, at `speed` units a second.
    void carRun(float speed, int next_path);

    /// Shows the nitro effect, with a flame for each rear wheel that is on the road.
    void Car_Openjiashutxiao();

    std::span<const engine::Vec3> lanePoints(int lane) const;
    bool respawnPending() const { return !Carbool_nextStep || !Carbool_nextStep01; }
    engine::SceneObject& bodyPart(int child) const { return object().child({car_layout::kBody, child}); }
    engine::AudioSource& sound(int source) const { return *engine::at(Car_AudioSources, source); }
    void startEngine(engine::Ref<engine::AudioClip> clip);

    std::vector<engine::Handle<engine::AudioSource>> Car_AudioSources;
    Object Car_jiashutxiao;             ///< The nitro effect.
    Object Airanking;                   ///< The rank label,
    engine::Handle<engine::Text3D> th;  ///< and its text.
    Object victory;
    Object PlaneTrail;
    Object Car_Shield;

private:
    // car_move_manager.cpp: wheels, sounds and effects.
    void T_synchronization();
    void T_move();
    void turnFrontWheels(engine::Vec3 toTarget);
    void Car_AdSour();
    void forceDown();
    void Car_AudioSources_open();
    void playSound(int source, engine::Ref<engine::AudioClip> clip, float volume);
    void playCrash(int type);
    engine::Routine pozhuangtxiao();
    engine::Routine baozhatxiao();

    // lane_motion.cpp.
    void walkTonext(float speed, int next_path);
    bool waitToRespawn(int pointsBack);
    void moveTowards(engine::Vec3 offset, float speed);
    void turnAlong(int lane, engine::Vec3 toTarget);
    void approachFinishSlot(float speed);

    int weizhi = 0;        ///< The lane point at which the pending respawn puts the car.
    float walkTime = 0;    ///< Seconds to the target at the current speed.
    float passedTime = 0;  ///< Seconds counted against that.
    float vx = 0, vy = 0, vz = 0;
    float Car_uptime = 0;              ///< Seconds in the air since the last landing.
    engine::Quat dstQuat{0, 0, 0, 0};  ///< Facing the finish slot; zero, which turns nothing, until then.
    bool Car_shache = false;           ///< A collision asks for the brake sound.
    float timeBrake = 0;               ///< Seconds since the last brake sound.
    float timesdie = 0;                ///< Seconds of the current wait for a respawn.
    engine::Vec3 v3_1, v3_2, v3_3;     ///< The last respawn's outer lane points, and where it put the car.

    engine::Handle<engine::RigidBody> rig;
    std::vector<engine::Handle<engine::WheelCollider>> wheel;
    std::vector<Object> wheelMaesh;
    std::vector<Object> Cardestination;  ///< The finish slots.
    std::vector<engine::Handle<Aimove>> Aicar;
    engine::Handle<PlayerMove> playercar;
    Object Car_pozhuangtxiao;  ///< The hit effect.
    Object Car_baozhatxiao;    ///< The explosion effect.
    Object Car_smoke;
};

}  // namespace game
