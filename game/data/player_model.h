// The player's saved data. The screens never change it directly: they change their working copies
// (game/ui/shared_state.h) and call one of the two saves, which writes those, reloads, and tells the
// listeners.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/layout.h"

namespace game {

namespace save_key {
inline constexpr char kMoney[] = "money";
inline constexpr char kShield[] = "shield";
inline constexpr char kNitro[] = "nitrogen";
inline constexpr char kLevel[] = "gamepass";
inline constexpr char kSignin[] = "signin";
inline constexpr char kMusic[] = "isBGmusic";
inline constexpr char kSound[] = "isvoice";
inline constexpr char kVibration[] = "isshake";
inline constexpr char kCar[] = "nowCar";
inline constexpr char kWheels[] = "nowCar_T";
inline constexpr char kPaint[] = "nowCar_M";

// Each of these is followed by an index.
inline constexpr char kOwnsCar[] = "Player_car";
inline constexpr char kOwnsWheels[] = "Player_car_t";
inline constexpr char kOwnsPaint[] = "Player_car_m";
}  // namespace save_key

class PlayerModel {
public:
    /// A method of an object: `Listener::of<&Panel::refresh>(*this)`. Remove it before the object goes.
    struct Listener {
        void* target;
        void (*call)(void*, PlayerModel&);

        template <auto Method, class Target>
        static Listener of(Target& object) {
            return {&object,
                    [](void* self, PlayerModel& model) { (static_cast<Target*>(self)->*Method)(model); }};
        }

        bool operator==(const Listener&) const = default;
    };

    int money = 0;
    int shield = 0;
    int nitrogen = 0;
    int gamepass = 0;  ///< The level, from 1.
    int signin = 0;    ///< The sign-in day to claim next; 8 once all seven are claimed.
    bool isBGmusic = false;
    bool isvoice = false;
    bool isshake = false;
    std::array<bool, kCarModelCount> playercar{};  ///< What is owned: cars, wheel styles (T) and paints (M).
    std::array<bool, kWheelStyleCount> playercar_T{};
    std::array<bool, kPaintCount> playercar_M{};
    int nowCar = 0;  ///< What is chosen.
    int nowCar_T = 0;
    int nowCar_M = 0;

    /// The one model, loaded on first use.
    static PlayerModel& Date();

    /// Loads every field. A stored value that cannot be used is logged and loads as its default.
    void Init();

    /// Saves the menu's counters and switches.
    void Datachange();

    /// Saves the money and the garage's selections.
    void DataCarChun();

    void UpdateInfo();
    void AddEventListener(Listener callback) { updateEvent.push_back(callback); }

    /// Takes out the last matching registration, if there is one.
    void RemoveEventListener(Listener callback);

    int Money() const { return money; }
    int Shield() const { return shield; }
    int Nitrogen() const { return nitrogen; }
    int Gamepass() const { return gamepass; }
    int Signin() const { return signin; }
    bool IsBGmusic() const { return isBGmusic; }
    bool Isvoice() const { return isvoice; }
    bool Isshake() const { return isshake; }
    const auto& Playercar() const { return playercar; }
    const auto& Playercar_T() const { return playercar_T; }
    const auto& Playercar_M() const { return playercar_M; }
    int NowCar() const { return nowCar; }
    int NowCar_T() const { return nowCar_T; }
    int NowCar_M() const { return nowCar_M; }

private:
    friend void resetStaticState();

    static std::optional<PlayerModel> date;  ///< Empty until the first `Date()`.

    std::vector<Listener> updateEvent;
};

}  // namespace game
