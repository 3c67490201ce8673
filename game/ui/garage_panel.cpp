/*
 * Builds the garage's three grids of cells, shows a car on a turntable and handles choosing and
 * buying. Touching an owned cell changes the panel's selection and calls DataCarChun; touching one
 * that is not owned only dresses the model and records an offer for the Buy button. StartInfo is
 * both the first fill and the listener on PlayerModel: it copies the model's state into the panel,
 * redraws the marks and rebuilds the car. Cells, owned lists and pictures are matched by index.
 */
#include "game/ui/garage_panel.h"

#include "engine/platform/value_text.h"
#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/launch/car_assembly.h"
#include "game/launch/game.h"
#include "game/launch/game_lanch.h"
#include "game/ui/screen_layout.h"
#include "sdk/core/zolt_utils.h"

namespace game {
namespace {

using engine::scene;
using engine::SceneObject;
using engine::UiImage;
using engine::UiText;
using sdk::ZoltUtils;
using namespace garage_layout;

constexpr float kTurnDegreesPerFrame = 1;

const Car_Date& carData(int model) {
    return engine::at(CarDateMgr::Instance().CarDateMgrlist, model);
}

// A count of 3 lights slots 0, 1 and 2. The other slots are switched off, so the same row can be
// reused for another car.
void showStars(SceneObject& row, int count) {
    for (int slot = 0; slot < kStarCount; ++slot) row.child({slot, kStar}).setActive(slot < count);
}

void showGauge(const Gauge& gauge, float figure) {
    findWidget<UiImage>(gauge.bar).fillAmount = figure / gauge.full;
    findWidget<UiText>(gauge.number).text = engine::floatText(figure);
}

/// Cells without their rows of stars.
void addCells(SceneObject& grid, std::ptrdiff_t count, SpriteSpan pictures) {
    const auto source = engine::at(GameUIMgr::Instance().GameUI, UIType::GameImage).load();
    for (int i = 0; i < count; ++i) {
        SceneObject& cell = scene().instantiate(*source, &grid);
        auto& picture = cell.child(cell_layout::kPicture).get<UiImage>();
        picture.sprite = engine::at(pictures, i);
        // Must follow the sprite, whose size it takes.
        picture.setNativeSize();
        cell.child(cell_layout::kStars).setActive(false);
    }
}

}  // namespace

// The order matters: the widgets must be found before StartInfo fills them, and knapsack_but binds
// as many cells as the owned lists hold, which StartInfo copies.
void GarageingPanel::onStart() {
    getComponentStrart();
    StartInfo(PlayerModel::Date());
    knapsack_but();
    PlayerModel::Date().AddEventListener(PlayerModel::Listener::of<&GarageingPanel::StartInfo>(*this));
}

// Must name the same method and object as onStart did, or PlayerModel would keep a listener to a
// destroyed panel.
void GarageingPanel::onDestroy() {
    PlayerModel::Date().RemoveEventListener(PlayerModel::Listener::of<&GarageingPanel::StartInfo>(*this));
}

// The result refers to the panel's own fields, so writing to owned or chosen changes them even
// through a const Shelf.
GarageingPanel::Shelf GarageingPanel::shelf(Kind kind) const {
    if (kind == kCars) return {*Car, Player_car, Now_car};
    if (kind == kWheels) return {*Car_T, Player_car_T, Now_car_T};
    return {*Car_M, Player_car_M, Now_car_M};
}

int GarageingPanel::priceOf(Item item) {
    return item.kind == kCars ? carData(item.index).Price : item.kind == kWheels ? kWheelPrice : kPaintPrice;
}

void GarageingPanel::getComponentStrart() {
    drop_out = bindButton(scene().find(kExit), *this, &GarageingPanel::drop_outBut);
    Caring = scene().find(kTurntable);
    Buy = hidden(scene().find(kBuy));
    bindButton(*Buy, *this, &GarageingPanel::buyOffer);
    money = object().child(kMoney).get<UiText>();
    Car = object().child(kCarGrid);
    Car_T = object().child(kWheelGrid);
    Car_M = object().child(kPaintGrid);
    garageinstantiation(PlayerModel::Date());
}

void GarageingPanel::garageinstantiation(PlayerModel& data) {
    const GameimageMgr& pictures = GameimageMgr::Instance();
    addCells(*Car, std::ssize(data.playercar), pictures.IM_Car);
    for (int model = 0; model < std::ssize(data.playercar); ++model) {
        SceneObject& stars = Car->child({model, cell_layout::kStars});
        // addCells hid the stars; only the car cells get them back.
        stars.setActive(true);
        showStars(stars, carData(model).starlevel);
    }
    addCells(*Car_T, std::ssize(data.playercar_T), pictures.IM_Car_T);
    addCells(*Car_M, std::ssize(data.playercar_M), pictures.IM_Material);
}

void GarageingPanel::StartInfo(PlayerModel& date) {
    Player_car = date.playercar;
    Player_car_T = date.playercar_T;
    Player_car_M = date.playercar_M;
    // Applied after the copy, which would otherwise overwrite it.
    if (date.signin > signin_layout::kLastDay) Player_car[signin_layout::kGiftCar] = true;
    Now_car = date.nowCar;
    Now_car_T = date.nowCar_T;
    Now_car_M = date.nowCar_M;

    for (Kind kind : {kCars, kWheels, kPaints}) {
        const auto [grid, owned, chosen] = shelf(kind);
        for (int i = 0; i < std::ssize(owned); ++i) {
            grid.child({i, cell_layout::kOwnedMark}).setActive(owned[i]);
            if (owned[i]) grid.child(i).child(cell_layout::kSelectedMark).setActive(i == chosen);
        }
    }
    Car_nowmodel(Now_car, Now_car_T, Now_car_M);

    // The save may also be a late video's, which changes the money and ends a preview as any other does.
    money->text = std::to_string(MenuCounters::Int_money);
    Buy->setActive(false);
}

void GarageingPanel::knapsack_but() {
    for (Kind kind : {kCars, kWheels, kPaints}) {
        const Shelf cells = shelf(kind);
        for (int i = 0; i < std::ssize(cells.owned); ++i) {
            bindButton(cells.grid.child(i), *this,
                       [item = Item{kind, i}](GarageingPanel& self) { self.pick(item); });
        }
    }
}

void GarageingPanel::pick(Item item) {
    GameLanch::AudioPlayUI();
    if (const Shelf its = shelf(item.kind); its.owned[item.index]) {
        its.chosen = item.index;
        PlayerModel::Date().DataCarChun();
        return;
    }
    // Starts from the selected set and swaps one part: with car 2, wheels 1 and paint 0, touching
    // paint 3 shows 2, 1, 3. An earlier preview of something not owned is thus dropped, not
    // combined.
    std::array<int, kKindCount> shown{Now_car, Now_car_T, Now_car_M};
    shown[item.kind] = item.index;
    Car_nowmodel(shown[kCars], shown[kWheels], shown[kPaints]);
    Buy->setActive(true);
    Buy->child(kPrice).get<UiText>().text = std::to_string(priceOf(item));
    offer_ = item;
}

void GarageingPanel::buyOffer() {
    // Buy stays hidden until pick shows it, and that same call sets offer_, so there is an item
    // here; value() would throw on an empty one.
    const Item item = offer_.value();
    // Money equal to the price is enough and leaves 0.
    if (MenuCounters::Int_money < priceOf(item)) {
        ZoltUtils::showMsg(PopupsType::notmoney);
        return;
    }
    GameLanch::AudioBuyUI();
    MenuCounters::Int_money -= priceOf(item);
    const Shelf its = shelf(item.kind);
    its.owned[item.index] = true;
    its.chosen = item.index;
    ZoltUtils::showMsg(PopupsType::buysuccess);
    PlayerModel::Date().DataCarChun();
}

void GarageingPanel::Car_nowmodel(int car, int car_t, int car_m) {
    // The first call comes from StartInfo, which passes Now_car, so both branches then give the
    // same model.
    const int model = NowCar_Model ? car : Now_car;
    if (NowCar_Model) NowCar_Model->destroy();
    NowCar_Model = instantiateCar(model, &*Caring);
    NowCar_T = fitWheels(*NowCar_Model, car_t);
    showCarDate(car);
    paintCar(*NowCar_Model, car_m);
    NowCar_Model->child({car_layout::kBody, car_layout::kShield}).setActive(false);
    setActiveLayers(*NowCar_Model, layer::kShowroom);  // Physics leaves that layer alone.
}

void GarageingPanel::showCarDate(int car) {
    const Car_Date& data = carData(car);
    showStars(scene().find(kStars), data.starlevel);
    showGauge(kSpeed, data.speed);
    showGauge(kAcceleration, data.speedUp);
    showGauge(kTopSpeed, data.speedMax);
    findWidget<UiText>(kCarName).text = data.Name;
    // The lock follows the car alone: wheels or paint not yet owned, shown on an owned car, bring
    // up none.
    object().child(kLock).setActive(!engine::at(Player_car, car));
}

void GarageingPanel::Car_move() {
    // One degree a call, so 360 calls make a full turn.
    Caring->rotate(engine::euler({0, kTurnDegreesPerFrame, 0}));
}

void GarageingPanel::drop_outBut() {
    // The panel's object is gone after this line, so only static calls may follow.
    object().destroyNow();
    Game::tearDownWorld();
    Game::showLoading();
}

}  // namespace game
