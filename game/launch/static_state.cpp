/*
 * Resets by plain assignment, taking the garage, the menu, the race and the UI sound in turn, and
 * ends with the SDK's own reset.
 */
#include "game/launch/static_state.h"

#include "game/data/player_model.h"
#include "game/launch/game_lanch.h"
#include "game/race/player_move.h"
#include "game/race/smooth_follow.h"
#include "game/ui/shared_state.h"
#include "sdk/static_state.h"

namespace game {

void resetStaticState() {
    // The garage's spans point into the model's arrays, so both go together.
    PlayerModel::date.reset();
    GarageSelections::Player_car = {};
    GarageSelections::Player_car_T = {};
    GarageSelections::Player_car_M = {};
    GarageSelections::Now_car = 0;
    GarageSelections::Now_car_T = 0;
    GarageSelections::Now_car_M = 0;

    MenuCounters::Int_money = 0;
    MenuCounters::Int_Shield = 0;
    MenuCounters::Int_nitrogen = 0;
    MenuCounters::Int_Gamepass = 0;
    MenuCounters::Int_Signin = 0;
    // While these are false the game is quiet: playUiSound returns early without IsBGmusic, and
    // the cars' sources stay disabled without Isvoice.
    MenuCounters::IsBGmusic = false;
    MenuCounters::Isvoice = false;
    MenuCounters::Isshake = false;
    NitroBoost::car_UpMoveSpeed = false;

    PlayerMove::speedup = false;
    PlayerMove::Gover = false;
    PlayerMove::PlayGame = false;
    PlayerMove::Car_cs = false;
    PlayerMove::Carsaidao = 0;
    PlayerMove::Caryibiao = 0;
    PlayerMove::Carsudu = 0;
    PlayerMove::Carpaiming = 0;
    PlayerMove::playeAudio = false;
    // Each car's onStart zeroes this too; here it is cleared for the time before any car has
    // started.
    CarMoveManager::ranking = 0;
    SmoothFollow::BG_AudSource.clear();
    SmoothFollow::Bool_GameOver = false;

    GameLanch::AudioUI = {};
    // GameLanch::onCreate raises this again at the next launch.
    GameLanch::PlayeAsource = false;

    sdk::resetStaticState();
}

}  // namespace game
