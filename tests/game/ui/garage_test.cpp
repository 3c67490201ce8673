/*
 * Drives the garage screen by taps and reads the results back from the scene, the store and the
 * popups. `enter` saves the money before it launches and then opens the garage; `pick` opens a tab
 * and taps a cell in its grid. The car on the turntable is then described by `outfit` and the
 * grids by `marks`. A picked item that is not owned is only a preview until it is bought, so the
 * tests compare what is shown, what is charged and what remains when the garage is left.
 */
#include "engine/render/mesh_renderer.h"
#include "game/data/managers.h"
#include "tests/game/ui/screen_test.h"

namespace game {
namespace {

using engine::SceneObject;
using namespace garage_layout;

struct Garage : ScreenTest {
    void enter(int money) {
        store().setInt(save_key::kMoney, money);
        launch();
        game.tap(menu_layout::kGarage);
    }

    // The tab must come first, because a grid is hidden while another tab is open. The index
    // counts from 0.
    void pick(engine::ChildPath tab, engine::ChildPath grid, int index) {
        game.tap(garage().child(tab));
        game.tap(garage().child(grid).child(index));
    }

    // Looked up afresh at each call, since a pick can replace the car on the turntable.
    SceneObject& shownCar() {
        SceneObject& table = game.scene().find(kTurntable);
        EXPECT_EQ(table.childCount(), 1);
        return table.child(0);
    }

    bool offering() { return game.scene().tryFind(kBuy) != nullptr; }
    static const Car_Date& data(int model) { return CarDateMgr::Instance().CarDateMgrlist[model]; }

    /// The model, the wheel style and the paint.
    static std::array<int, 3> outfit(SceneObject& car) {
        using namespace car_layout;
        // -1 stays if no model or no wheel style matches; a paint that is not in the list gives
        // the list's size instead.
        std::array<int, 3> found{-1, -1, -1};
        for (int model = 0; model < kCarModelCount; ++model) {
            if (CarMgr::Instance().Car_ModelList[model].load()->name == car.name) found[0] = model;
        }
        for (int style = 0; style < kWheelStyleCount; ++style) {
            // Only wheel group 2 is looked at, and of several active styles the last would count.
            if (car.child({kBody, kWheelGroups, 2, kWheelStyles, style}).activeSelf()) found[1] = style;
        }
        const auto paints = CarMaterialMgr::Instance().Car_MatList;
        const auto& worn = car.child({kBody, kPaint}).get<engine::MeshRenderer>().material;
        found[2] = static_cast<int>(std::ranges::find(paints, worn) - paints.begin());
        return found;
    }

    /// For each cell: * if chosen, + if owned, else a dot.
    std::string marks(engine::ChildPath grid) {
        // The chosen mark is read only for an owned cell, so "+.*." means owned, not owned,
        // chosen, not owned.
        std::string row;
        for (const auto& cell : garage().child(grid).children()) {
            const bool owned = cell->child(cell_layout::kOwnedMark).activeSelf();
            row += !owned ? '.' : cell->child(cell_layout::kSelectedMark).activeSelf() ? '*' : '+';
        }
        return row;
    }

    // Counts stars that are active together with all their parents, so a row on a closed tab
    // counts 0.
    static int stars(SceneObject& row) {
        return static_cast<int>(std::ranges::count_if(
            row.children(), [](const auto& slot) { return slot->child(kStar).activeInHierarchy(); }));
    }
};

TEST_F(Garage, APreviewShowsTheItemAndItsFiguresButSavesNothing) {
    enter(0);
    EXPECT_EQ(marks(kCarGrid) + marks(kWheelGrid) + marks(kPaintGrid),
              "*......"
              "*........."
              "*...........");
    EXPECT_FALSE(offering());

    pick(kCarTab, kCarGrid, 3);
    EXPECT_EQ(outfit(shownCar()), (std::array{3, 0, 0}));
    EXPECT_TRUE(garage().child(kLock).activeInHierarchy());
    EXPECT_EQ(text(kCarName), data(3).Name);
    EXPECT_EQ(stars(game.scene().find(kStars)), data(3).starlevel);
    EXPECT_EQ(stars(garage().child(kCarGrid).child({3, cell_layout::kStars})), data(3).starlevel);
    EXPECT_EQ(std::stof(text(kAcceleration.number)), data(3).speedUp);
    EXPECT_FLOAT_EQ(findWidget<engine::UiImage>(kSpeed.bar).fillAmount, data(3).speed / 350);
    EXPECT_FLOAT_EQ(findWidget<engine::UiImage>(kTopSpeed.bar).fillAmount, data(3).speedMax / 400);

    pick(kWheelTab, kWheelGrid, 9);
    // Picking wheels drops the car that was only a preview: the model is back to 0, and wheel
    // style 9 is shown on it.
    EXPECT_EQ(outfit(shownCar()), (std::array{0, 9, 0}));
    EXPECT_FALSE(garage().child(kLock).activeInHierarchy());
    EXPECT_FALSE(garage().child(kCarGrid).activeSelf());
    EXPECT_EQ(stars(garage().child(kWheelGrid).child({9, cell_layout::kStars})), 0);
    EXPECT_FALSE(store().has(save_key::kWheels));

    pick(kPaintTab, kPaintGrid, 0);
    EXPECT_EQ(outfit(shownCar()), (std::array{0, 0, 0}));
    EXPECT_FALSE(offering());
}

TEST_F(Garage, ThePriceIsEnoughAndOneLessIsNot) {
    enter(0);
    const std::tuple<engine::ChildPath, engine::ChildPath, int, std::string, const char*> goods[] = {
        {kCarTab, kCarGrid, data(2).Price, "Player_car2", save_key::kCar},
        {kWheelTab, kWheelGrid, 300, "Player_car_t2", save_key::kWheels},
        {kPaintTab, kPaintGrid, 500, "Player_car_m2", save_key::kPaint}};
    for (const auto& [tab, grid, price, ownedKey, chosenKey] : goods) {
        SCOPED_TRACE(ownedKey);
        pick(tab, grid, 1);  // The later offer replaces this one.
        pick(tab, grid, 2);
        EXPECT_EQ(game.scene().find(kBuy).child(kPrice).get<engine::UiText>().text, std::to_string(price));
        // One short first, then exactly enough: with a price of 300, 299 is refused and leaves the
        // item unowned, while 300 buys it and leaves 0.
        MenuCounters::Int_money = price - 1;
        game.tap(kBuy);
        EXPECT_EQ(takePopup(), PopupsType::notmoney);
        EXPECT_EQ(store().getInt(ownedKey), 0);

        ++MenuCounters::Int_money;
        game.tap(kBuy);
        EXPECT_EQ(takePopup(), PopupsType::buysuccess);
        EXPECT_EQ(store().getInt(ownedKey), 1);
        EXPECT_EQ(store().getInt(chosenKey), 2);
        EXPECT_EQ(saved()[0], 0);
        EXPECT_EQ(marks(grid).substr(0, 4), "+.*.");
        EXPECT_FALSE(offering());
    }
    EXPECT_EQ(outfit(shownCar()), (std::array{2, 2, 2}));
}

TEST_F(Garage, TheSignInCarIsNotGivenBeforeTheSeventhDayIsClaimed) {
    // Only the day counter is saved here, not the car's own key, and the car must still be for
    // sale.
    store().setInt(save_key::kSignin, signin_layout::kLastDay);
    enter(0);
    EXPECT_EQ(marks(kCarGrid), "*......");
    pick(kCarTab, kCarGrid, signin_layout::kGiftCar);
    EXPECT_TRUE(offering());
}

TEST_F(Garage, AVideoThatPaysDuringAPreviewShowsTheMoneyAndWithdrawsTheOffer) {
    launch();
    game.tap(menu_layout::kMoney);
    game.tap(rewards().child({reward_layout::kPages, 0, reward_layout::kWatch}));
    game.tap(rewards().child(reward_layout::kClose));
    game.tap(menu_layout::kGarage);
    pick(kCarTab, kCarGrid, 3);
    ASSERT_TRUE(offering());
    // The video was started from the menu and ends here, in the garage. Its 200 must reach the
    // money shown on this screen, and car 0 must be back on the turntable.
    endVideo(true);
    EXPECT_EQ(garage().child(kMoney).get<engine::UiText>().text, "200");
    EXPECT_EQ(outfit(shownCar())[0], 0);
    EXPECT_FALSE(offering()) << "it would sell a car that is no longer on show";
}

TEST_F(Garage, TheCarOnShowTurnsInPlaceAndTheChoiceGoesOnTheGrid) {
    game.setLevel(4);
    store().setInt("Player_car4", 1);
    // 620 less 500 for the paint leaves 120. Car 4 is owned already, so picking it costs nothing;
    // wheel style 3 is only previewed and must not appear on the grid later.
    enter(620);
    pick(kCarTab, kCarGrid, 4);
    pick(kPaintTab, kPaintGrid, 7);
    game.tap(kBuy);
    EXPECT_EQ(garage().child(kMoney).get<engine::UiText>().text, "120");
    pick(kWheelTab, kWheelGrid, 3);

    const engine::Pose before = shownCar().pose();
    for (int frame = 0; frame < 90; ++frame) game.frame();
    EXPECT_EQ(shownCar().position(), before.position);
    // Facing where its right side pointed before means a quarter turn after the 90 frames.
    EXPECT_LT(glm::distance(shownCar().forward(), before.rotation * engine::kRight), 0.001f);
    shownCar().forEach(
        [](const SceneObject& part) { EXPECT_EQ(part.layer(), layer::kShowroom) << part.path(); });

    game.tap(kExit);
    game.finishLoading();
    EXPECT_EQ(outfit(player().object()), (std::array{4, 0, 7}));
    EXPECT_EQ(text(menu_layout::kMoneyText), "120");
    EXPECT_EQ(text(menu_layout::kLevelText), "第 4关");
    EXPECT_EQ(game.scene().find(scene_name::kRivals).childCount(), kRivalCount);
}

}  // namespace
}  // namespace game
