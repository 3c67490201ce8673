// The working state that the screens and the race share. It outlives every screen, so it is static; each
// group is a base of the screen that owns it (`UIGameMenuPanel::Int_money` is `MenuCounters::Int_money`),
// which lets the race and the save use it without knowing the screens.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace game {

/// Working copies of the saved counters and switches. Every menu start overwrites them from the save, and
/// `PlayerModel::Datachange` saves them.
struct MenuCounters {
    static inline int Int_money = 0;
    static inline int Int_Shield = 0;
    static inline int Int_nitrogen = 0;
    static inline int Int_Gamepass = 0;    ///< The level, from 1.
    static inline int Int_Signin = 0;      ///< The sign-in day to claim next; 8 once all seven are claimed.
    static inline bool IsBGmusic = false;  ///< Music.
    static inline bool Isvoice = false;    ///< Sound effects.
    static inline bool Isshake = false;    ///< Vibration.
};

/// What the player owns and has chosen: car models, wheel styles (T) and paints (M). Empty until the garage
/// first opens; from then on the spans are the save model's own arrays. `PlayerModel::DataCarChun` saves
/// them.
struct GarageSelections {
    static inline std::span<bool> Player_car;
    static inline std::span<bool> Player_car_T;
    static inline std::span<bool> Player_car_M;
    static inline int Now_car = 0;
    static inline int Now_car_T = 0;
    static inline int Now_car_M = 0;
};

struct NitroBoost {
    static inline bool car_UpMoveSpeed = false;  ///< A boost is requested or running.
};

/// Raises a counter, which stops at the largest number it can hold.
inline void addTo(int& counter, int amount) {
    counter = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{counter} + amount, std::numeric_limits<int>::max()));
}

}  // namespace game
