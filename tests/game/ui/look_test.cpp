// Guards how the screens look.

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "sdk/core/zolt_utils.h"
#include "tests/game/ui/screen_test.h"
#include "tests/support/reference_picture.h"

namespace game {
namespace {

using engine::Rect;

struct Look : ScreenTest {
    /// Compares the UI alone, at a third of its size, with the picture of that name.
    void expectPicture(const std::string& name) {
        // 20 of the 180 * 320 = 57600 pixels may differ, about 0.035 percent.
        constexpr double kStrayPixels = 20.0 / (180 * 320);

        game.run(1);
        // With the camera off, the scene behind the screen cannot change the picture. It is not
        // switched on again here.
        game.scene().find(scene_name::kCamera).get<engine::Camera>().setEnabled(false);
        EXPECT_TRUE(matchesReference(game.screenshot().shrunk(180, 320), "screen_" + name, kStrayPixels));
    }

    /// In each shape of window, every shown button of `part` is whole on the screen and gets its own touches.
    void expectButtonsInReach(engine::SceneObject& part) {
        // The window keeps the last shape, 768 x 1024, when the method returns, so the taps that
        // follow are made in that one.
        for (glm::ivec2 size : {glm::ivec2(540, 960), {1080, 2340}, {1280, 720}, {768, 1024}}) {
            game.resize(size);
            // Asked for anew after each resize, so that the buttons are judged with the banner
            // requested for that shape.
            sdk::ZoltUtils::instance->createNativeBanner();
            game.frame();
            for (const auto& button : part.getAllBelow<engine::Button>()) {
                const Rect area = screenRect(button->object());
                // A tenth in from each corner: in an area from (100, 200) to (300, 260), the place
                // (0.1, 0.9) is (120, 254). Something that covers just one corner of a button is
                // found this way.
                for (engine::Vec2 place :
                     {engine::Vec2(0.1f, 0.1f), {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}) {
                    EXPECT_EQ(game.runtime().ui.touchedAt(glm::mix(area.min, area.max, place)),
                              &button->object())
                        << button->object().path() << " at " << size.x << "x" << size.y;
                }
                // Two opposite corners inside mean that the whole rectangle is inside. The extra
                // parentheses keep the macro from splitting its argument at the commas in the
                // braces.
                EXPECT_TRUE((Rect{engine::Vec2(0), size}.contains(area.min) &&
                             Rect{engine::Vec2(0), size}.contains(area.max)))
                    << button->object().path();
            }
        }
    }
};

TEST_F(Look, TheScreensMatchTheirReferences) {
    // One switch off, so that the settings picture shows both states.
    store().setInt(save_key::kVibration, 0);
    launch();
    expectPicture("menu");
    game.tap(menu_layout::kSettings);
    expectPicture("settings");
    game.tap(settings().child(settings_layout::kClose));
    game.tap(menu_layout::kMoney);
    expectPicture("rewards");
    game.tap(rewards().child(reward_layout::kClose));

    startRace();
    // The player's own updates could overwrite the readings set below, so they are stopped first.
    player().setEnabled(false);
    PlayerMove::Carsaidao = 0.6f;
    PlayerMove::Caryibiao = 0.8f;
    PlayerMove::Carsudu = 248;
    PlayerMove::Carpaiming = 2;
    sdk::ZoltUtils::showMsg(PopupsType::acquiresuccess);
    expectPicture("race");
    showResult(2);
    // The reward for a rank varies from race to race, so a fixed amount goes into the picture.
    racePanel().child(race_layout::kRewardText).get<engine::UiText>().text = "55";
    expectPicture("result");
}

TEST_F(Look, NoButtonIsCoveredOrCutOffInAnyWindow) {
    launch();
    expectButtonsInReach(menu());
    for (engine::SceneObject* panel : {&settings(), &signin(), &rewards()}) {
        panel->setActive(true);
        expectButtonsInReach(*panel);
        panel->setActive(false);
    }
    game.tap(menu_layout::kGarage);
    // Car 1 is not owned in a new save, so this tap opens an offer before the tabs are checked.
    game.tap(garage().child(garage_layout::kCarGrid).child(1));
    for (const auto& tab : {garage_layout::kCarTab, garage_layout::kWheelTab, garage_layout::kPaintTab}) {
        game.tap(garage().child(tab));
        expectButtonsInReach(garage());
    }
    game.tap(garage_layout::kExit);
    game.finishLoading();
    startRace();
    expectButtonsInReach(racePanel());
    showResult(1);
    expectButtonsInReach(racePanel().child(race_layout::kResult));
}

TEST_F(Look, EveryNameThatIsLookedUpIsBorneOnce) {
    // A lookup by name alone could return a second object of the same name in place of the right
    // one. No bearer at all fails as well.
    const auto expectUnique = [&](std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            int bearers = 0;
            for (const auto& root : game.scene().roots()) {
                root->forEach([&](const engine::SceneObject& each) { bearers += each.name == name; }, true);
            }
            EXPECT_EQ(bearers, 1) << name;
        }
    };
    launch();
    {
        using namespace menu_layout;
        // kNitroText and kLevelText exist both in menu_layout and in race_layout, so this using
        // directive is kept in a block of its own.
        expectUnique({kGarage, kSignin, kMoney, kShield, kNitro, kSettings, kMoneyText, kShieldText,
                      kNitroText, kLevelText});
    }
    game.tap(menu_layout::kGarage);
    {
        using namespace garage_layout;
        expectUnique({kExit, kBuy, kTurntable, kStars, kCarName, kSpeed.bar, kSpeed.number, kAcceleration.bar,
                      kAcceleration.number, kTopSpeed.bar, kTopSpeed.number, scene_name::kMap,
                      scene_name::kCamera});
        game.tap(kExit);
    }
    game.finishLoading();
    startRace();
    using namespace race_layout;
    expectUnique({kNitroButton, kVideoHint, kNitroText, kProgress, kDial, kSpeedText, kRankText, kLevelText,
                  scene_name::kCanvas, scene_name::kPlayerCar, scene_name::kRivals});
}

}  // namespace
}  // namespace game
