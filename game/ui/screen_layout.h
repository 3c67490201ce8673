// The agreement between the screens and their templates: the names that are looked up, where each part lies,
// and the amounts that are both paid by the game and printed by its content. Lookups by name are global, so
// no other active object may bear one of these names.
#pragma once

#include <array>

namespace game {

enum class Goods { Money, Shield, Nitro };

struct Gift {
    Goods goods;
    int amount;
};

namespace menu_layout {
inline constexpr char kGarage[] = "Garage";
inline constexpr char kSignin[] = "Signin";
inline constexpr char kMoney[] = "money";
inline constexpr char kShield[] = "Shield";
inline constexpr char kNitro[] = "nitrogen";
inline constexpr char kSettings[] = "set";
inline constexpr char kMoneyText[] = "money_text";
inline constexpr char kShieldText[] = "Shield_text";
inline constexpr char kNitroText[] = "nitrogen_text";
inline constexpr char kLevelText[] = "Gamepass_text";

// Children of the menu.
inline constexpr int kSettingsPanel = 8;
inline constexpr int kSigninPanel = 9;
inline constexpr int kRewardPanel = 10;
}  // namespace menu_layout

/// Paths from the settings panel.
namespace settings_layout {
inline constexpr std::array kClose{0, 0, 0};
inline constexpr std::array kMusic{0, 1, 1};
inline constexpr std::array kSound{0, 2, 1};
inline constexpr std::array kVibration{0, 3, 1};

// Children of a switch.
inline constexpr int kOnMark = 0;
inline constexpr int kOffMark = 1;
}  // namespace settings_layout

/// Paths from the sign-in panel.
namespace signin_layout {
inline constexpr int kCard = 0;  ///< Its child `day` is the cell of that day.
inline constexpr std::array kClaim{0, 8};
inline constexpr std::array kClaimDouble{0, 9};
inline constexpr std::array kClose{0, 10};

// Children of a day's cell.
inline constexpr int kTodayMark = 3;
inline constexpr int kClaimedMark = 4;

/// Of days 1 to 6. The last day gives a car.
inline constexpr std::array<Gift, 6> kGifts{{{Goods::Money, 200},
                                             {Goods::Nitro, 2},
                                             {Goods::Shield, 2},
                                             {Goods::Money, 400},
                                             {Goods::Nitro, 4},
                                             {Goods::Shield, 4}}};
inline constexpr int kLastDay = 7;
inline constexpr int kGiftCar = 5;
}  // namespace signin_layout

/// Paths from the reward panel.
namespace reward_layout {
inline constexpr int kPages = 0;  ///< Its first children are the pages.
inline constexpr int kClose = 1;
inline constexpr int kLeft = 2;
inline constexpr int kRight = 3;
inline constexpr int kWatch = 2;  ///< Child of a page.

/// By page.
inline constexpr std::array<Gift, 3> kOffers{{{Goods::Money, 200}, {Goods::Shield, 2}, {Goods::Nitro, 2}}};
}  // namespace reward_layout

namespace garage_layout {
inline constexpr char kExit[] = "dropout";
inline constexpr char kBuy[] = "Buy";
inline constexpr char kTurntable[] = "Caring";
inline constexpr char kStars[] = "Showstarlevel";
inline constexpr char kCarName[] = "CarnameText";

/// A bar and a number that show one figure of a car.
struct Gauge {
    const char* bar;
    const char* number;
    float full;  ///< The figure that fills the bar.
};
inline constexpr Gauge kSpeed{"speed_v", "speedText", 350};
inline constexpr Gauge kAcceleration{"speedUp_v", "speedUpText", 50};
inline constexpr Gauge kTopSpeed{"speedMax_v", "speedMaxText", 400};

inline constexpr std::array kLock{0, 1, 0, 0};
inline constexpr std::array kMoney{4, 1};
inline constexpr std::array kCarTab{5, 0};  ///< The tabs show their grids without the game's help.
inline constexpr std::array kWheelTab{5, 1};
inline constexpr std::array kPaintTab{5, 2};
inline constexpr std::array kCarGrid{5, 3};
inline constexpr std::array kWheelGrid{5, 4};
inline constexpr std::array kPaintGrid{5, 5};
inline constexpr int kPrice = 0;  ///< Child of the buy button.

// A row of stars has a slot for each, and each slot holds its star.
inline constexpr int kStarCount = 5;
inline constexpr int kStar = 0;
}  // namespace garage_layout

/// Paths from a cell of the garage's grids.
namespace cell_layout {
inline constexpr int kOwnedMark = 1;
inline constexpr std::array kSelectedMark{1, 0};
inline constexpr int kPicture = 2;
inline constexpr int kStars = 3;
}  // namespace cell_layout

namespace race_layout {
inline constexpr char kNitroButton[] = "jiasu_bg";
inline constexpr char kVideoHint[] = "advertising";
inline constexpr char kNitroText[] = "Gameingnitrogen_text";
inline constexpr char kProgress[] = "jindu";
inline constexpr char kDial[] = "youmen";
inline constexpr char kSpeedText[] = "shudu";
inline constexpr char kRankText[] = "Ranking_Text";
inline constexpr char kLevelText[] = "GamepassText";

inline constexpr int kResult = 3;
inline constexpr int kVictory = 4;
inline constexpr std::array kRewardText{3, 0, 0, 2, 0};
inline constexpr std::array kTake{3, 0, 0, 3};
inline constexpr std::array kTakeDouble{3, 0, 0, 4};
inline constexpr std::array kBadges{3, 0, 0, 5};  ///< Holds one for each rank, from the first.
}  // namespace race_layout

}  // namespace game
