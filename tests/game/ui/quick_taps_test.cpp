// A tap that opens or closes a panel, or that comes as one opens by itself, is followed at once by another at
// the same place. That one must not land on what the panel put there or uncovered, though a later tap acts.
#include "engine/ui/canvas.h"
#include "tests/game/ui/screen_test.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr int kBoughtCar = 3;

struct QuickTaps;

struct QuickTap {
    const char* name;
    const char* aimedAt;                  ///< Where both taps go.
    void (*lead)(QuickTaps&);             ///< What comes before the first.
    SceneObject& (*landing)(QuickTaps&);  ///< What lies there once the panel is up.
    bool (*acted)(QuickTaps&);            ///< Whether that has been clicked.
};

void PrintTo(const QuickTap& tap, std::ostream* out) {
    *out << tap.name;
}

struct QuickTaps : ScreenTest, testing::WithParamInterface<QuickTap> {
    void SetUp() override {
        game.giveCar(kBoughtCar);
        launch();
    }

    /// A press and a release in the next two frames, as a quick finger makes them.
    void tapAt(engine::Vec2 place) {
        game.press(place);
        game.frame();
        game.release();
        game.frame();
    }

    bool askedForAVideo() { return std::ranges::count(adverts, "video") > 0; }
};

const QuickTap kCases[] = {
    {"DailyGift", menu_layout::kSignin, [](QuickTaps&) {},
     [](QuickTaps& test) -> SceneObject& { return test.signin().child(signin_layout::kClaimDouble); },
     [](QuickTaps& test) { return test.askedForAVideo(); }},
    {"Garage", menu_layout::kGarage, [](QuickTaps&) {},
     [](QuickTaps& test) -> SceneObject& { return test.garage().child(garage_layout::kCarGrid).child(0); },
     [](QuickTaps& test) { return test.store().getInt(save_key::kCar) != kBoughtCar; }},
    {"NitroAtTheFinish", race_layout::kNitroButton,
     [](QuickTaps& test) {
         test.startRace();
         test.finishAs(2);
         test.game.run(2.9);  // The result comes three seconds after the finish.
     },
     [](QuickTaps& test) -> SceneObject& { return test.racePanel().child(race_layout::kTakeDouble); },
     [](QuickTaps& test) { return test.askedForAVideo(); }},
};

TEST_P(QuickTaps, APanelTakesNoPressInItsFirstMomentsAndActsOnceSettled) {
    constexpr double kBetweenTaps = 0.05;  // The presses come 80 ms apart.
    GetParam().lead(*this);
    const engine::Vec2 place = engine::screenRect(game.scene().find(GetParam().aimedAt)).centre();
    tapAt(place);
    SceneObject* landing = nullptr;
    ASSERT_TRUE(
        game.runUntil([&] { return (landing = &GetParam().landing(*this))->activeInHierarchy(); }, 0.2));
    game.run(kBetweenTaps);
    ASSERT_EQ(game.runtime().ui.touchedAt(place), landing);
    adverts.clear();

    tapAt(place);
    EXPECT_FALSE(GetParam().acted(*this));
    game.run(1);
    tapAt(place);
    EXPECT_TRUE(GetParam().acted(*this));
}

using ClosingTaps = ScreenTest;

TEST_F(ClosingTaps, TheSecondTapOnAPanelsCloseButtonNeitherStartsTheRaceNorOpensAnything) {
    launch();
    const std::pair<const char*, SceneObject&> closers[] = {
        {menu_layout::kSettings, settings().child(settings_layout::kClose)},
        {menu_layout::kSignin, signin().child(signin_layout::kClose)},
        {menu_layout::kMoney, rewards().child(reward_layout::kClose)}};
    for (const auto& [opener, closer] : closers) {
        SCOPED_TRACE(opener);
        game.tap(opener);
        game.run(1);
        const engine::Vec2 close = engine::screenRect(closer).centre();
        for (int tap = 0; tap < 2; ++tap) {
            game.press(close);
            game.frame();
            game.release();
            game.run(0.05);
        }
        game.run(1);
        EXPECT_FALSE(PlayerMove::PlayGame);
        for (SceneObject* other : {&settings(), &signin(), &rewards()}) EXPECT_FALSE(other->activeSelf());
    }
    EXPECT_THAT(adverts, testing::Each(testing::StartsWith("banner")));
}

INSTANTIATE_TEST_SUITE_P(Each, QuickTaps, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<QuickTap>& info) { return info.param.name; });

}  // namespace
}  // namespace game
