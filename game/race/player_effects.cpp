// The part of PlayerMove that is seen, heard and felt, and the shield.

#include <cmath>

#include "game/data/managers.h"
#include "game/launch/car_assembly.h"
#include "game/race/player_move.h"
#include "game/ui/shared_state.h"
#include "sdk/core/zolt_utils.h"

namespace game {
namespace {

using engine::kFixedStep;
using engine::MeshRenderer;
using engine::scene;
using engine::Vec3;

constexpr float kWindSpeed = 42;  ///< The speed lines show above this.
constexpr float kWindPlayback = 5;
constexpr float kSetUpView = 60;  ///< Degrees of view, as are the next three.
constexpr float kRestingView = 70;
constexpr float kViewGain = 20;
constexpr float kWidestView = 120;
constexpr float kTrailOpacity = 1.5f;

constexpr float kSwerveDegrees = 30;
constexpr float kSwerveShare = 0.02f;
constexpr float kSwerveSeconds = 0.3f;
constexpr float kStraightenShare = 0.1f;
constexpr float kStraightenSeconds = 1;

constexpr float kBlinkSeconds = 3;
// Each 0.6 s of the blink starts with 0.2 s dark: at 1.3 s the remainder is 0.1, so the car is
// hidden; at 1.5 s it is 0.3, so the car shows.
constexpr double kBlinkPeriod = 0.6;
constexpr double kBlinkDark = 0.2;

constexpr float kLandingAirSeconds = 0.4f;
constexpr int kLandingShakeSteps = 40;
constexpr float kLandingShake = 0.5f;
constexpr float kExplosionShakeSeconds = 0.5f;
constexpr float kExplosionShake = 0.1f;
constexpr float kVibrationSeconds = 2;

}  // namespace

void PlayerMove::findEffects() {
    engine::SceneObject& camera = scene().find(scene_name::kCamera);
    WindTX = camera.child(camera_layout::kWind);
    MainCamera_Field = camera.get<engine::Camera>();
    MainCamera_Field->fieldOfView = kSetUpView;
    Wind = WindTX->getAllBelow<engine::ParticleSystem>(true);
    Car = object().child(car_layout::kBody);
    CarInt_Shield = Car_Shield->child(car_layout::kShieldCount).get<engine::Text3D>();
    der01 = PlaneTrail->child(car_layout::kTrailRibbons[0]).get<MeshRenderer>();
    der02 = PlaneTrail->child(car_layout::kTrailRibbons[1]).get<MeshRenderer>();
}

// At speedUPMax the view is 70 + 20 = 90 degrees, and at half of that speed 80. Playback is
// measured against speedMax instead, so nitro can take it above 5.
void PlayerMove::showSpeed() {
    const bool windy = speed > kWindSpeed && !Gover;
    WindTX->setActive(windy);
    for (int layer = 0; windy && layer < camera_layout::kWindLayers; ++layer) {
        engine::at(Wind, layer)->playbackSpeed = speed / speedMax * kWindPlayback;
    }
    if (MainCamera_Field->fieldOfView <= kWidestView)
        MainCamera_Field->fieldOfView = kRestingView + kViewGain * speed / speedUPMax;
    der01->tint = der02->tint = {255, 0, 0, kTrailOpacity * speed / speedUPMax};
}

/// The engine's sound.
void PlayerMove::Car_Aduio() {
    if (playeAudio) {
        startEngine(AndioMgr::clip(AudioType::Car_idle_f));
        playeAudio = false;
    }
    // Pitch is 0.5 at rest and 2.5 at speedMax, and climbs further under nitro.
    sound(car_layout::kEngineSound).pitch = 2 * speed / speedMax + 0.5f;
}

/// Swings the body's nose into a lane change, and back.
void PlayerMove::Car_zhuanxiann() {
    // Eases the body one step towards the given angle and returns true when the time is up. Ending
    // a turn also records the lane as settled, which is what stops the swerve.
    const auto turn = [this](float degrees, float share, float seconds) {
        timezhuan += kFixedStep;
        Car->setLocalRotation(
            engine::lerp(Car->localRotation(), engine::rotationAbout(engine::kUp, degrees), share));
        if (timezhuan < seconds) return false;
        timezhuan = 0;
        Car_next_path = next_path;
        return true;
    };
    if (Car_next_path != next_path) {
        i |= turn(Car_next_path < next_path ? kSwerveDegrees : -kSwerveDegrees, kSwerveShare, kSwerveSeconds);
    }
    // The step that ends the swerve sets i and makes the lanes equal, so straightening starts in
    // that same step. A new lane change suspends it, as the lanes then differ.
    if (i && Car_next_path == next_path) i = !turn(0, kStraightenShare, kStraightenSeconds);
}

/// The shield. A blast that it absorbs costs one, and leaves the car blinking and out of harm's way for a
/// while.
void PlayerMove::Car_huduen() {
    int& count = MenuCounters::Int_Shield;
    if (count > 0) {
        Car_Shield->setActive(true);
        CarInt_Shield->text = std::to_string(count);
    }

    TimeCarhudun += kFixedStep;
    if (Carsparkle) {
        Carsparkle = TimeCarhudun < kBlinkSeconds;
        if (!Carsparkle) setShieldedLayer(layer::kCar);
        // Lighting up reaches hidden parts too: an effect that ended in a dark moment must not stay dark.
        const bool lit = !Carsparkle || std::fmod(double{TimeCarhudun}, kBlinkPeriod) > kBlinkDark;
        for (const auto& renderer : object().getAllBelow<MeshRenderer>(lit)) renderer->setEnabled(lit);
    }

    // The flag is cleared on each step, even when the blast is then ignored. One that comes within
    // 3 s of the last absorbed blast is dropped, not saved up; as the timer starts at 0, so is one
    // in the first 3 s.
    const bool hit = std::exchange(Playerbaozha, false);
    if (TimeCarhudun < kBlinkSeconds) return;
    if (hit) {
        setShieldedLayer(layer::kBlinkingCar);
        Carsparkle = true;
        CarInt_Shield->text = std::to_string(--count);
        TimeCarhudun = 0;
        count = std::max(count, 0);
    } else if (count == 0) {
        // Reached only after the 3 s window, so a shield that has spent its last charge stays up
        // while the car blinks.
        Car_Shield->setActive(false);
        setActiveLayers(object(), layer::kCar);
    }
}

void PlayerMove::setShieldedLayer(int carLayer) {
    setActiveLayers(object(), carLayer);
    // Set after the sweep over the car, which would otherwise leave the bubble on the car's layer.
    Car_Shield->child(car_layout::kShieldBubble).setLayer(layer::kShield);
}

/// Shakes the camera after a landing and in an explosion. The camera eases itself back.
void PlayerMove::Car_Smooth() {
    engine::SceneObject& camera = scene().find(scene_name::kCamera);
    const auto nudge = [&](Vec3 offset) { camera.setLocalPosition(camera.localPosition() + offset); };

    Vec3 shake(0);
    // Air time adds up over hops: 0.25 s and then 0.2 s make 0.45 s, enough for a shake. The shake
    // takes 40 steps on the ground, and then both counters go back to 0.
    if (T_underfoot() == 0) {
        Car_uptime += kFixedStep;
    } else if (Car_uptime >= kLandingAirSeconds && CameraI < kLandingShakeSteps) {
        ++CameraI;
        nudge(shake = scene().random.insideUnitSphere() * kLandingShake);
    } else if (Car_uptime >= kLandingAirSeconds) {
        CameraI = 0;
        Car_uptime = 0;
    }

    Car_time = Car_baozha ? Car_time + kFixedStep : 0;
    // Taking shake away cancels a landing nudge made in this step, so the two shakes never add up.
    if (Car_baozha && Car_time < kExplosionShakeSeconds)
        nudge(scene().random.insideUnitSphere() * kExplosionShake - shake);
}

// Vibrates while the car waits to respawn after a fall, or has exploded. The timer also runs
// during normal driving, so the first pulse can come at once and later ones follow 2 s apart.
void PlayerMove::Carshake() {
    if (!MenuCounters::Isshake) return;
    timeCarShake += kFixedStep;
    if (timeCarShake < kVibrationSeconds || (Carbool_nextStep && !Car_baozha)) return;
    sdk::ZoltUtils::vibrate(sdk::VibrateType::Short);
    timeCarShake = 0;
}

}  // namespace game
