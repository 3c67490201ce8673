/*
 * Moves the camera once per fixed step and runs the audio sources on the same object. The start
 * records the camera's pose relative to the car; after that the static flags of PlayerMove decide:
 * no movement before PlayGame, following while Car_cs is set, a still camera while it is not, and
 * the flight once Gover is set. The music and the two finish sounds share one list, which onStart
 * must fill before source() is used.
 */
#include "game/race/smooth_follow.h"

#include "game/data/managers.h"
#include "game/launch/game.h"
#include "game/launch/game_lanch.h"
#include "game/race/player_move.h"
#include "game/ui/shared_state.h"

namespace game {
namespace {

using engine::kFixedStep;
using engine::lerp;
using engine::Vec3;
using namespace camera_layout;

constexpr Vec3 kGridOffset{0, 6, -13};
constexpr float kTurnShare = 0.1f;
constexpr float kEaseInShare = 0.1f;
constexpr float kEaseInSeconds = 0.5f;

engine::AudioSource& source(int index) {
    return *engine::at(SmoothFollow::BG_AudSource, index);
}

}  // namespace

void SmoothFollow::onStart() {
    BG_AudSource = object().getAll<engine::AudioSource>();
    startMusic();
    Bool_GameOver = false;

    G_Game = Game::map().child(map_layout::kFinishCamera);
    const Vec3 slot = Game::map().child({map_layout::kStartSlots, 0}).position();
    Car_m = engine::scene().find(scene_name::kPlayerCar).child(0);
    object().setPosition(slot + kGridOffset);
    object().setRotation(engine::lookRotation(Car_m->position() - object().position()));
    shakePos = glm::conjugate(Car_m->rotation()) * (object().position() - Car_m->position());
    // For unit quaternions the conjugate is the inverse, so the car's rotation times Q4 gives back
    // the starting view. The camera must already be placed and turned here.
    Q4 = glm::conjugate(Car_m->rotation()) * object().rotation();
}

void SmoothFollow::onFixedStep() {
    if (PlayerMove::PlayGame) Camera_Move();
    for (const auto& each : BG_AudSource) each->setEnabled(MenuCounters::IsBGmusic);
    PlayerAuid();
}

void SmoothFollow::Camera_Move() {
    if (PlayerMove::Gover) return flyToFinish();
    if (PlayerMove::Car_cs) follow();
    source(kWinSound).stop();
    source(kOverSound).stop();
}

void SmoothFollow::follow() {
    const Vec3 forward = Car_m->forward(), up = Car_m->up();
    const Vec3 aim = Car_m->position() + forward * smoothCar + up * smoothCar2;
    target = Car_m;
    // With the default offsets the camera heads for 6 above the car, 1 for the aim point plus 5
    // for distance, and 9 behind it.
    V_Vector3 = aim + up * distance - forward * distanceAway;
    object().setRotation(lerp(object().rotation(), Car_m->rotation() * Q4, kTurnShare));
    object().setPosition(
        lerp(object().position(), V_Vector3, BoolCamera ? kEaseInShare : kFixedStep * smoothSpeed));
    if (BoolCamera) {
        distime += kFixedStep;
        BoolCamera = distime <= kEaseInSeconds;
    }
}

void SmoothFollow::flyToFinish() {
    // With sound effects off the flag stays set, so the finish sounds wait and play if the setting
    // is turned on during the flight.
    if (Bool_AudioSource && MenuCounters::Isvoice) {
        source(kWinSound).clip = AndioMgr::clip(AudioType::BG_WinAudioClip);
        source(kOverSound).clip = AndioMgr::clip(AudioType::BG_OverAudioClip);
        source(kMusic).stop();
        source(kWinSound).play();
        source(kOverSound).play();
        Bool_AudioSource = false;
    }
    target = G_Game;
    // The share is the step's own length, so about 63% of the way is covered in the first second
    // and the rest ever more slowly.
    object().setPosition(lerp(object().position(), G_Game->position(), kFixedStep));
    object().setRotation(lerp(object().rotation(), G_Game->rotation(), kFixedStep));
    Bool_GameOver = true;
}

/// Serves a request to start the music again. It waits while sound effects are off.
void SmoothFollow::PlayerAuid() {
    if (!GameLanch::PlayeAsource || !MenuCounters::Isvoice) return;
    startMusic();
    GameLanch::PlayeAsource = false;
}

void SmoothFollow::startMusic() {
    engine::AudioSource& music = source(kMusic);
    music.clip = AndioMgr::clip(AudioType::BG_AudioClip);
    music.volume = 1;
    music.loop = true;
    music.play();
    if (!MenuCounters::IsBGmusic) music.stop();
}

}  // namespace game
