/*
 * Walks through the game's screens with taps and saves a numbered picture at each stop. One Tour
 * owns the harness, and its steps depend on their order: each starts on the screen where the one
 * before it ended, from loading to the menu, the garage and the race. Errors that the game logs do
 * not stop the walk; they are printed at the end and make the command fail.
 */
#include "engine/core/log.h"
#include "game/data/data_assets.h"
#include "game/data/player_model.h"
#include "game/race/player_move.h"
#include "game/ui/garage_panel.h"
#include "game/ui/menu_panel.h"
#include "game/ui/race_panel.h"
#include "game/ui/screen_layout.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/launch.h"
#include "tools/playtest/commands/commands.h"

namespace playtest {
namespace {

using engine::SceneObject;
using sdk::ZoltUtils;
using namespace game;

/// The widgets are there, but no advert appears by itself.
constexpr char kConfig[] = R"({"other": {"jorn_app_id": "fourlane"},
    "test": {"is_privacy": true, "is_more_game": true, "first_show_ad_time": 100000}})";

constexpr double kSettleSeconds = 0.7;  ///< For a panel to arrive.
constexpr double kPopupSeconds = 2.1;
// Limits the drive to the end of the race, and then, separately, the wait for its result.
constexpr double kLongestRace = 300;

/// A walk through the whole game, by the pointer, that takes numbered pictures on its way.
class Tour {
public:
    Tour(std::filesystem::path folder, glm::ivec2 size)
        : folder_(std::move(folder)), game_({{.screenSize = size}}) {}

    void run() {
        // The save is filled in before the launch, so the game starts with these values.
        engine::store().setInt(save_key::kMoney, 1280);
        engine::store().setInt(save_key::kShield, 3);
        engine::store().setInt(save_key::kSignin, 3);
        engine::store().setInt(save_key::kVibration, 0);
        game_.launch();
        for (const char* name : {scene_name::kPrivacyWidget, scene_name::kMoreGamesWidget}) {
            // Kept as handles, so that shootBothWays can show and hide the same objects later.
            widgets_.emplace_back(game_.scene().find(name))->setActive(false);
        }
        game_.run(2);
        shoot("loading");
        game_.finishLoading();
        menu();
        publisherViews();
        garage();
        race();
    }

private:
    // Lets the screen settle before it draws. The count rises first, so the names run
    // 01-loading.png, 02-menu.png, 03-menu-with-adverts.png.
    void shoot(std::string_view name) {
        game_.run(kSettleSeconds);
        game_.screenshot().savePng(folder_ / fmt::format("{:02}-{}.png", ++count_, name));
    }

    /// Also with the banner and the widgets, to show what they cover.
    void shootBothWays(std::string_view name) {
        shoot(name);
        ZoltUtils::instance->createNativeBanner();
        for (const auto& widget : widgets_) widget->setActive(true);
        shoot(fmt::format("{}-with-adverts", name));
        // Banner and widgets go away again, so that the next plain picture is free of them and
        // they do not cover what is tapped next.
        ZoltUtils::instance->destroyBanner();
        for (const auto& widget : widgets_) widget->setActive(false);
    }

    void menu() {
        using namespace menu_layout;
        shootBothWays("menu");
        SceneObject& root = game_.screen<UIGameMenuPanel>();
        game_.tap(kSettings);
        shoot("settings");
        // Each panel is closed before the next is opened, as a tap needs its target uncovered.
        game_.tap(root.child(kSettingsPanel).child(settings_layout::kClose));
        game_.tap(kSignin);
        shoot("sign-in");
        game_.tap(root.child(kSigninPanel).child(signin_layout::kClose));
        game_.tap(kMoney);
        for (const char* page : {"money", "shield", "nitro"}) {
            shoot(fmt::format("reward-{}", page));
            // Turns the page after its picture, so the third tap leaves the nitro page before the
            // panel is closed.
            game_.tap(root.child({kRewardPanel, reward_layout::kRight}));
        }
        game_.tap(root.child({kRewardPanel, reward_layout::kClose}));
    }

    void publisherViews() {
        for (int popup = 0; popup < PopupsType::kCount; ++popup) {
            ZoltUtils::showMsg(popup);
            shoot(fmt::format("popup-{}", popup));
            // Together with the settling time in `shoot`, a popup gets 2.8 s before the next one
            // is asked for.
            game_.run(kPopupSeconds);
        }
        sdk::ZoltAdParame centred;
        ZoltUtils::instance->createNativeIcon(centred);
        shoot("floating-icon");
        ZoltUtils::instance->destroyNativeIcon();
        ZoltUtils::instance->createNativeIntersitial();
        shoot("interstitial");
        // Closed here, or it would still be open when the garage button is tapped.
        game_.tap("BtnClose");
    }

    void garage() {
        using namespace garage_layout;
        game_.tap(menu_layout::kGarage);
        // Fails unless the garage is already running after the two frames that a tap takes.
        SceneObject& root = game_.screen<GarageingPanel>();
        shootBothWays("garage");
        // Children count from 0, so this is the last car.
        game_.tap(root.child(kCarGrid).child(kCarModelCount - 1));
        shoot("garage-car-offer");
        game_.tap(root.child(kWheelTab));
        game_.tap(root.child(kWheelGrid).child(3));
        game_.tap(kBuy);
        game_.run(kPopupSeconds);
        shoot("garage-wheels");
        game_.tap(root.child(kPaintTab));
        game_.tap(root.child(kPaintGrid).child(2));
        shoot("garage-paint-offer");
        game_.tap(kExit);
        // The race starts from the menu, so the walk must wait until the loading screen has gone.
        game_.finishLoading();
    }

    void race() {
        // The finger stays down without a driver for these 6 s and for the two pictures after
        // them.
        game_.press(game_.openRoad());
        game_.run(6);
        shootBothWays("race");
        const auto driver = makeDriver(DriverKind::Skilled, game_, 1);
        // The driver acts inside the condition because runUntil checks it before each frame; the
        // comma then yields whether the race is over. A timeout is not an error here, as the wait
        // for the result below decides.
        game_.runUntil([&] { return driver->act(), PlayerMove::Gover; }, kLongestRace);
        game_.release();
        const SceneObject& result = game_.screen<UIPlayeGameingPanel>().child(race_layout::kResult);
        if (!game_.runUntil([&] { return result.activeSelf(); }, kLongestRace))
            engine::fail("the race has no result");
        shootBothWays("result");
    }

    std::filesystem::path folder_;
    Harness game_;
    std::vector<engine::Handle<SceneObject>> widgets_;
    int count_ = 0;
};

}  // namespace

// The recorder comes first, so it hears everything from the launch on. The Tour is a temporary
// that is destroyed at the end of its statement, so errors logged while the game shuts down are
// counted too.
int drawScreens(const std::filesystem::path& folder, glm::ivec2 size) {
    const engine::LogRecorder log;
    std::filesystem::create_directories(folder);
    sdk::applyLaunchSettings({.configText = kConfig});
    Tour(folder, size).run();
    for (const std::string& line : log.errors) fmt::print(stderr, "{}\n", line);
    return log.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace playtest
