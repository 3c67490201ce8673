/*
 * Checks how the saved player data is loaded, repaired, saved and announced, without a running
 * game. The fixture's tests write to the store or to the static values of the garage and the menu,
 * call the model, and read its fields back. Init() has to come first, as it fills the model from
 * the store. The log recorder shows which values a load refused.
 */
#include "game/data/player_model.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "game/ui/shared_state.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PlayerModelTest : testing::Test {
    engine::LogRecorder log;
    engine::KeyValueStore store;
    PlayerModel model;
};

TEST_F(PlayerModelTest, ANewPlayerOwnsTheFirstOfEverythingAndTwoNitro) {
    model.Init();
    EXPECT_EQ(std::tuple(model.money, model.shield, model.nitrogen, model.gamepass, model.signin),
              std::tuple(0, 0, 2, 1, 1));
    EXPECT_TRUE(model.isBGmusic && model.isvoice && model.isshake);
    EXPECT_THAT(model.playercar, ElementsAre(true, false, false, false, false, false, false));
    EXPECT_TRUE(model.playercar_T[0] && model.playercar_M[0]);
    EXPECT_FALSE(store.has("money")) << "loading writes nothing";
}

TEST_F(PlayerModelTest, AnUnusableValueLoadsAsItsDefaultWithALogLine) {
    // Each row pairs a value outside the field's range with one that it accepts: nowCar refuses 7
    // and takes 6, and nitrogen keeps a stored 0 although its default is 2.
    const struct {
        const char* key;
        int PlayerModel::*field;
        int unusable, fallback, usable;
    } cases[] = {
        {"money", &PlayerModel::money, -1, 0, INT_MAX}, {"shield", &PlayerModel::shield, -1, 0, 3},
        {"nitrogen", &PlayerModel::nitrogen, -1, 2, 0}, {"gamepass", &PlayerModel::gamepass, 0, 1, 500},
        {"signin", &PlayerModel::signin, 0, 1, 8},      {"nowCar", &PlayerModel::nowCar, 7, 0, 6},
        {"nowCar_T", &PlayerModel::nowCar_T, 10, 0, 9}, {"nowCar_M", &PlayerModel::nowCar_M, -1, 0, 11},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        log.errors.clear();
        store.setInt(each.key, each.unusable);
        model.Init();
        EXPECT_EQ(model.*each.field, each.fallback);
        store.setString(each.key, "many");
        model.Init();
        EXPECT_EQ(model.*each.field, each.fallback);
        store.setInt(each.key, each.usable);
        model.Init();
        EXPECT_EQ(model.*each.field, each.usable);
        // One line for the unusable number and one for the text; the usable value adds none. It
        // stays in the store, so this key is quiet in the later rows.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(each.key), HasSubstr(each.key)));
    }
}

TEST_F(PlayerModelTest, EachSaveWritesOnlyItsOwnKeys) {
    model.Init();
    GarageSelections::Player_car = model.playercar;
    GarageSelections::Player_car_T = model.playercar_T;
    GarageSelections::Player_car_M = model.playercar_M;
    // Zero is unusable for both of these, as the table above shows.
    MenuCounters::Int_Gamepass = MenuCounters::Int_Signin = 1;
    MenuCounters::Int_money = 70;
    MenuCounters::Int_Shield = 4;
    GarageSelections::Player_car_M[11] = true;
    model.DataCarChun();
    // The menu's shield count of 4 is not taken over yet: that waits for Datachange() below.
    EXPECT_EQ(std::tuple(model.money, model.shield, store.getInt("Player_car_m11")), std::tuple(70, 0, 1));

    GarageSelections::Player_car[3] = true;
    model.Datachange();
    EXPECT_EQ(model.shield, 4);
    EXPECT_FALSE(model.playercar[3]) << "the reload takes back what the garage has not saved";
}

TEST_F(PlayerModelTest, ListenersAreCalledOnceForEachRegistration) {
    struct Counter {
        int calls = 0;
        void count(PlayerModel&) { ++calls; }
    } counter;
    const auto listener = PlayerModel::Listener::of<&Counter::count>(counter);
    model.RemoveEventListener(listener);
    model.AddEventListener(listener);
    model.AddEventListener(listener);
    model.UpdateInfo();
    model.RemoveEventListener(listener);
    model.UpdateInfo();
    // The first update calls it twice, for two registrations, and the second once, since a removal
    // takes away a single one. Removing it before it was added changes nothing.
    EXPECT_EQ(counter.calls, 3);
}

TEST(Counters, SaturateInsteadOfOverflowing) {
    int money = INT_MAX - 5;
    addTo(money, 200);
    EXPECT_EQ(money, INT_MAX);
}

}  // namespace
}  // namespace game
