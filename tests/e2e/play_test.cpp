// Plays the real program in a real window, with a real pointer. A twin of the game runs in this process on
// the simulated clock and gets the same taps: it tells where a button is and what it looks like, and the real
// one is tapped once it looks the same. So nothing depends on how fast the machine is.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <thread>

#include "engine/core/file.h"
#include "engine/ui/canvas.h"
#include "game/data/player_model.h"
#include "game/ui/garage_panel.h"
#include "game/ui/menu_panel.h"
#include "game/ui/race_panel.h"
#include "tests/e2e/desktop.h"
#include "tools/playtest/harness/harness.h"

namespace e2e {
namespace {

using engine::Image;
using engine::SceneObject;
using engine::Vec2;
using namespace game;

constexpr glm::ivec2 kWindow{360, 640};

/// Whether the middle of `area` is much the same in both pictures.
bool alike(const Image& one, const Image& other, const engine::Rect& area) {
    constexpr float kTolerance = 0.06f;
    const engine::Rect middle = engine::Rect::around(area.centre(), area.size() * 0.5f);
    float error = 0;
    float count = 0;
    for (auto y = static_cast<int>(middle.min.y); y < middle.max.y; ++y) {
        for (auto x = static_cast<int>(middle.min.x); x < middle.max.x; ++x, ++count) {
            const int row = one.height - 1 - y;
            error += glm::distance(engine::toColor(one.at(x, row)), engine::toColor(other.at(x, row)));
        }
    }
    return error < kTolerance * count;
}

class RealGame : public testing::Test {
protected:
    void start() {
        program.emplace(std::vector<std::string>{FOURLANE_PROGRAM, "--data-dir", folder.path() / "data",
                                                 "--size", fmt::format("{}x{}", kWindow.x, kWindow.y)},
                        folder.path() / "errors");
    }

    void quit() {
        EXPECT_EQ(program->quit(), EXIT_SUCCESS);
        EXPECT_THAT(engine::readFile(folder.path() / "errors"), testing::IsEmpty());
    }

    void see(const SceneObject& object) {
        constexpr double kPopupSeconds = 2.5;
        twin.run(kPopupSeconds);
        const Image expected = twin.screenshot();
        await(object.path(), [&] { return alike(desktop.screenshot(), expected, screenRect(object)); });
    }

    void tap(const SceneObject& object) {
        // The game takes a press on a panel only once it has come to rest, and it may look right a moment
        // sooner; a player takes longer than this to aim.
        constexpr auto kAiming = std::chrono::milliseconds(500);
        see(object);
        std::this_thread::sleep_for(kAiming);
        desktop.moveTo(screenRect(object).centre());
        desktop.press();
        desktop.release();
        twin.tap(object);
    }
    void tap(std::string_view name) { tap(twin.scene().find(name)); }

    /// From the real game's save; -1 if it is not there.
    int saved(const std::string& key) const {
        int value = -1;
        sqlite3* database = nullptr;
        sqlite3_open_v2((folder.path() / "data/save.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        const auto keep = [](void* result, int, char** row, char**) {
            return *static_cast<int*>(result) = std::atoi(row[0]), 0;
        };
        sqlite3_exec(database, fmt::format("SELECT value FROM kv WHERE key = '{}'", key).c_str(), keep,
                     &value, nullptr);
        sqlite3_close(database);
        return value;
    }

    void awaitSaved(const std::string& key, int value) const {
        await(fmt::format("{} to be {}", key, value), [&] { return saved(key) == value; });
    }

    SceneObject& panel(int index) { return twin.screen<UIGameMenuPanel>().child(index); }

    void earnAndSpend() {
        using namespace menu_layout;
        tap(kSignin);
        tap(panel(kSigninPanel).child(signin_layout::kClaim));
        awaitSaved(save_key::kMoney, 200);
        tap(panel(kSigninPanel).child(signin_layout::kClose));

        tap(kSettings);
        tap(panel(kSettingsPanel).child(settings_layout::kVibration));
        tap(panel(kSettingsPanel).child(settings_layout::kClose));
        awaitSaved(save_key::kVibration, 0);

        tap(kMoney);
        for (int money : {400, 600}) {
            tap(panel(kRewardPanel).child({reward_layout::kPages, 0, reward_layout::kWatch}));
            awaitSaved(save_key::kMoney, money);
        }
        tap(panel(kRewardPanel).child(reward_layout::kClose));

        tap(kGarage);
        SceneObject& garage = twin.screen<GarageingPanel>();
        tap(garage.child(garage_layout::kPaintTab));
        tap(garage.child(garage_layout::kPaintGrid).child(kPaint));
        tap(garage_layout::kBuy);
        awaitSaved(save_key::kPaint, kPaint);
        EXPECT_EQ(saved(save_key::kMoney), 100);
        tap(garage_layout::kExit);
        twin.finishLoading();
    }

    void holdTheRoad() {
        desktop.moveTo(twin.openRoad());
        desktop.press();
        twin.press(twin.openRoad());
        twin.run(1);
    }

    void race() {
        see(twin.scene().find(menu_layout::kGarage));
        holdTheRoad();
        see(twin.scene().find(race_layout::kNitroButton));
        desktop.moveTo(twin.openRoad() + Vec2(kWindow.x / 3, 0));
        desktop.release();
        tap(race_layout::kNitroButton);
        awaitSaved(save_key::kNitro, 1);

        holdTheRoad();
        const SceneObject& take = twin.screen<UIPlayeGameingPanel>().child(race_layout::kTake);
        ASSERT_TRUE(twin.runUntil([&] { return take.activeInHierarchy(); }, 600));
        see(take);
        desktop.release();
        tap(take);
        awaitSaved(save_key::kLevel, 2);
        twin.finishLoading();
    }

    static constexpr int kPaint = 2;

    playtest::Harness twin{{{.screenSize = kWindow}}};
    engine::TempFolder folder;
    Desktop desktop{kWindow};
    std::optional<Process> program;
};

TEST_F(RealGame, KeepsWhatThePlayerEarnedBoughtAndSetOverARestart) {
    start();
    twin.launchToMenu();
    earnAndSpend();
    race();
    const int money = saved(save_key::kMoney);
    EXPECT_THAT(money, testing::AllOf(testing::Ge(110), testing::Le(169)));
    quit();

    // The new run shows the switch off and the paint chosen, and then saves again all that it has loaded.
    start();
    tap(menu_layout::kSettings);
    see(panel(menu_layout::kSettingsPanel).child(settings_layout::kVibration));
    tap(panel(menu_layout::kSettingsPanel).child(settings_layout::kMusic));
    tap(panel(menu_layout::kSettingsPanel).child(settings_layout::kClose));
    awaitSaved(save_key::kMusic, 0);
    tap(menu_layout::kGarage);
    tap(twin.screen<GarageingPanel>().child(garage_layout::kPaintTab));
    see(twin.screen<GarageingPanel>().child(garage_layout::kPaintGrid).child(kPaint));
    quit();
    EXPECT_EQ(saved(save_key::kLevel), 2);
    EXPECT_EQ(saved(save_key::kMoney), money);
    EXPECT_EQ(saved(save_key::kPaint), kPaint);
    EXPECT_EQ(saved(save_key::kVibration), 0);
    EXPECT_EQ(saved(save_key::kSignin), 2);
}

TEST(WithoutADisplay, TheGameSaysSoInOneLineAndFails) {
    const engine::TempFolder folder;
    for (const char* setting :
         {"DISPLAY=", "DISPLAY=nonsense", "XDG_RUNTIME_DIR=", "XDG_RUNTIME_DIR=/none"}) {
        // As for any game that opens a window, the leaks of D-Bus and the graphics driver are not ours.
        Process game({"env", "-i", setting, "LSAN_OPTIONS=detect_leaks=0", FOURLANE_PROGRAM, "--data-dir",
                      folder.path() / "data"},
                     folder.path() / "output");
        EXPECT_EQ(game.wait(), EXIT_FAILURE) << setting;
        EXPECT_THAT(engine::readFile(folder.path() / "output"),
                    testing::MatchesRegex("fourlane: no display[^\n]*\n"));
    }
}

}  // namespace
}  // namespace e2e
