// The garage: three grids of cells (cars, wheel styles and paints) and a turntable. A click on something
// owned chooses it and saves; a click on anything else shows it on the turntable and offers it for sale.
#pragma once

#include <array>
#include <optional>

#include "game/ui/shared_state.h"
#include "game/ui/widgets.h"

namespace game {

class PlayerModel;

class GarageingPanel : public engine::Component, public GarageSelections {
public:
    static constexpr int kWheelPrice = 300;
    static constexpr int kPaintPrice = 500;

    int select_car = 0, select_car_T = 0, select_car_M = 0;  ///< Free for a scene's own use.

    void getComponentStrart();
    void garageinstantiation(PlayerModel& data);

    /// Takes over what is owned and chosen, and shows it. Runs again after every save.
    void StartInfo(PlayerModel& date);

    /// Gives every cell its click.
    void knapsack_but();

    /// Puts a car on the turntable. The first of a visit is the chosen model, whatever `car` says.
    void Car_nowmodel(int car, int car_t, int car_m);
    void showCarDate(int car);
    void Car_move();
    void drop_outBut();

private:
    enum Kind { kCars, kWheels, kPaints, kKindCount };

    /// A grid with the shared state that belongs to it.
    struct Shelf {
        engine::SceneObject& grid;
        std::span<bool> owned;
        int& chosen;
    };

    struct Item {
        Kind kind;
        int index;
    };

    void onStart() override;
    void onFrame() override { Car_move(); }
    void onDestroy() override;

    Shelf shelf(Kind kind) const;
    static int priceOf(Item item);
    void pick(Item item);
    void buyOffer();

    ButtonHandle drop_out;
    ObjectHandle Buy;
    ObjectHandle Caring;  ///< The turntable.
    TextHandle money;
    ObjectHandle Car, Car_T, Car_M;  ///< The grids of cars, wheel styles and paints.
    ObjectHandle NowCar_Model;
    std::vector<ObjectHandle> NowCar_T;  ///< The styles of the shown car's last wheel.
    std::optional<Item> offer_;          ///< What the buy button sells.
};

}  // namespace game
