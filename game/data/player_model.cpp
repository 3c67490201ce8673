/*
 * Loads the player's data from the key-value store into one shared model and saves it back. Both
 * saves write the screens' working copies, run Init to read the store again, and then call
 * UpdateInfo, so listeners see what was actually loaded. Init leaves the listeners registered.
 */
#include "game/data/player_model.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/data/value_store.h"
#include "game/ui/shared_state.h"

namespace game {
namespace {

constexpr int kAnyLow = std::numeric_limits<int>::min();
constexpr int kAnyHigh = std::numeric_limits<int>::max();
constexpr int kStartingNitro = 2;

// A missing key reads as the fallback without a log entry, provided the fallback lies in the
// range. A saved car of 7, with 7 models and so a highest index of 6, is logged and loads as 0.
int loadInt(std::string_view key, int fallback, int lowest, int highest = kAnyHigh) {
    const int value = M_ValueStore::GetInt(key, fallback);
    if (value >= lowest && value <= highest && !M_ValueStore::holdsOtherThanInt(key)) return value;
    engine::logError(fmt::format("the saved \"{}\" cannot be used and loads as {}", key, fallback));
    return fallback;
}

bool loadBool(std::string_view key, bool fallback) {
    // Accepts the whole int range, so any stored number but 0 is true.
    return loadInt(key, fallback, kAnyLow) != 0;
}

/// The first item of each kind is owned from the start.
void loadOwned(std::string_view prefix, std::span<bool> owned) {
    // Wheel style 3 is kept under Player_car_t3, so reordering the items would change what a
    // player owns.
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = loadBool(fmt::format("{}{}", prefix, i), i == 0);
}

void saveOwned(std::string_view prefix, std::span<const bool> owned) {
    for (std::size_t i = 0; i < owned.size(); ++i)
        M_ValueStore::SetBool(fmt::format("{}{}", prefix, i), owned[i]);
}

}  // namespace

std::optional<PlayerModel> PlayerModel::date;

PlayerModel& PlayerModel::Date() {
    if (!date) date.emplace().Init();
    return *date;
}

void PlayerModel::Init() {
    money = loadInt(save_key::kMoney, 0, 0);
    shield = loadInt(save_key::kShield, 0, 0);
    nitrogen = loadInt(save_key::kNitro, kStartingNitro, 0);
    gamepass = loadInt(save_key::kLevel, 1, 1);
    signin = loadInt(save_key::kSignin, 1, 1);
    isBGmusic = loadBool(save_key::kMusic, true);
    isvoice = loadBool(save_key::kSound, true);
    isshake = loadBool(save_key::kVibration, true);
    nowCar = loadInt(save_key::kCar, 0, 0, kCarModelCount - 1);
    nowCar_T = loadInt(save_key::kWheels, 0, 0, kWheelStyleCount - 1);
    nowCar_M = loadInt(save_key::kPaint, 0, 0, kPaintCount - 1);
    loadOwned(save_key::kOwnsCar, playercar);
    loadOwned(save_key::kOwnsWheels, playercar_T);
    loadOwned(save_key::kOwnsPaint, playercar_M);
}

// Writes every counter, changed or not, so they must all match the model beforehand or old values
// replace newer ones.
void PlayerModel::Datachange() {
    M_ValueStore::SetInt(save_key::kMoney, MenuCounters::Int_money);
    M_ValueStore::SetInt(save_key::kShield, MenuCounters::Int_Shield);
    M_ValueStore::SetInt(save_key::kNitro, MenuCounters::Int_nitrogen);
    M_ValueStore::SetInt(save_key::kLevel, MenuCounters::Int_Gamepass);
    M_ValueStore::SetInt(save_key::kSignin, MenuCounters::Int_Signin);
    M_ValueStore::SetBool(save_key::kMusic, MenuCounters::IsBGmusic);
    M_ValueStore::SetBool(save_key::kSound, MenuCounters::Isvoice);
    M_ValueStore::SetBool(save_key::kVibration, MenuCounters::Isshake);
    Init();
    UpdateInfo();
}

// The money comes from the menu's counters, so a purchase must lower Int_money before this saves
// it with the goods.
void PlayerModel::DataCarChun() {
    M_ValueStore::SetInt(save_key::kMoney, MenuCounters::Int_money);
    M_ValueStore::SetInt(save_key::kCar, GarageSelections::Now_car);
    M_ValueStore::SetInt(save_key::kWheels, GarageSelections::Now_car_T);
    M_ValueStore::SetInt(save_key::kPaint, GarageSelections::Now_car_M);
    saveOwned(save_key::kOwnsCar, GarageSelections::Player_car);
    saveOwned(save_key::kOwnsWheels, GarageSelections::Player_car_T);
    saveOwned(save_key::kOwnsPaint, GarageSelections::Player_car_M);
    Init();
    UpdateInfo();
}

void PlayerModel::UpdateInfo() {
    // With the copy, a listener removed during the round is still called in it, and an added one
    // waits for the next.
    const std::vector<Listener> listeners = updateEvent;  // A listener may add or remove listeners.
    for (const Listener& listener : listeners) listener.call(listener.target, *this);
}

void PlayerModel::RemoveEventListener(Listener callback) {
    const auto last = std::find(updateEvent.rbegin(), updateEvent.rend(), callback);
    // base() lies one past the match, hence the step back: removing A from A, B, A leaves A, B.
    if (last != updateEvent.rend()) updateEvent.erase(std::prev(last.base()));
}

}  // namespace game
