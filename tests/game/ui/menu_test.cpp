/*
 * Plays the menu and its panels by touch and checks what the player sees, what is saved and which
 * adverts are asked for. The requests gather in `adverts`, which some tests empty after each step
 * so that the next is judged alone. The second fixture starts with the rewards panel open. A video
 * begun there stays open until `endVideo` says whether it was watched, so a test can put other
 * steps in between, even the start of a race.
 */
#include "engine/ui/canvas.h"
#include "tests/game/ui/screen_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using namespace menu_layout;

using Menu = ScreenTest;

TEST_F(Menu, ShowsTheSaveAndHandsOverToTheRaceAtATouchOnTheHint) {
    store().setInt(save_key::kMoney, 1234);
    store().setInt(save_key::kShield, 5);
    game.setLevel(3);
    launch(R"("is_privacy": true,)");
    // No nitro was saved, so its 2 is what a new save starts with.
    EXPECT_THAT((std::array{text(kMoneyText), text(kShieldText), text(kNitroText), text(kLevelText)}),
                ElementsAre("1234", "5", "2", "第 3关"));
    EXPECT_EQ(game.scene().find(scene_name::kPrivacyWidget).childCount(), 1);

    game.tap("slider");
    EXPECT_EQ(game.scene().running<UIPlayeGameingPanel>().size(), 1u);
    EXPECT_TRUE(game.scene().running<UIGameMenuPanel>().empty());
    EXPECT_EQ(text(race_layout::kLevelText), "PASS 3");
    EXPECT_EQ(game.scene().find(scene_name::kPrivacyWidget).childCount(), 0);
    EXPECT_THAT(adverts, ElementsAre("custom 3", "custom 4", "banner 4", "hide custom 1", "hide custom 2"));
}

TEST_F(Menu, NoTouchOnAPanelTheGarageOrTheLoadingScreenStartsTheRace) {
    launch();
    // The touch goes from corner to corner with one release at the end, and each press has 50 ms
    // of frames to take effect.
    const auto touchCorners = [&] {
        const engine::Vec2 size = game.scene().screenSize;
        for (engine::Vec2 part : {engine::Vec2(0.01f, 0.01f), {0.99f, 0.01f}, {0.01f, 0.8f}, {0.99f, 0.8f}}) {
            game.press(size * part);
            game.run(0.05);
        }
        game.release();
    };
    const std::pair<const char*, engine::SceneObject&> panels[] = {
        {kSettings, settings().child(settings_layout::kClose)},
        {kSignin, signin().child(signin_layout::kClose)},
        {kNitro, rewards().child(reward_layout::kClose)}};
    for (const auto& [opener, closer] : panels) {
        game.tap(opener);
        touchCorners();
        EXPECT_TRUE(closer.activeInHierarchy()) << opener;
        game.tap(closer);
        EXPECT_FALSE(closer.activeInHierarchy()) << opener;
        game.run(0.1);
        ASSERT_FALSE(PlayerMove::PlayGame) << opener;
    }

    // A tap on the road and two on the door, all within one frame, open one garage and start no race.
    const engine::Vec2 door = engine::screenRect(game.scene().find(kGarage)).centre();
    game.press(game.openRoad());
    game.press(door);
    game.press(door);
    touchCorners();
    ASSERT_EQ(game.scene().running<GarageingPanel>().size(), 1u);
    ASSERT_FALSE(PlayerMove::PlayGame);

    game.tap(garage_layout::kExit);
    // Waits only until the menu's garage button exists, not until loading has ended: the loading
    // screen still lies over the menu, so neither the corners nor the tap on the settings may do
    // anything.
    ASSERT_TRUE(game.runUntil([&] { return game.scene().tryFind(kGarage) != nullptr; }, 5));
    touchCorners();
    game.tap(kSettings);
    EXPECT_FALSE(PlayerMove::PlayGame);
    EXPECT_FALSE(settings().activeSelf());
}

TEST_F(Menu, TheLoadingBarAndEachDoorAskForTheBannerAndOnlyTheTextTrueForAnInterstitial) {
    // The sign-in entry is a bare true and the other three are the text "true". Only the text
    // counts, so the sign-in door brings the banner alone.
    launch(
        R"("isInterstitial_home": "true", "isInterstitial_Set_water": "true", "isInterstitial_sign": true,)"
        R"("isInterstitial_Shop": "true",)");
    EXPECT_THAT(launchAdverts, ElementsAre("banner 1", "interstitial 2")) << "as the loading bar ends";
    game.tap(kSettings);
    game.tap(settings().child(settings_layout::kClose));
    // Taking the list out also empties it, so that each door is judged by its own requests.
    EXPECT_THAT(std::exchange(adverts, {}), ElementsAre("banner 1", "interstitial 2"));
    game.tap(kSignin);
    game.tap(signin().child(signin_layout::kClose));
    game.tap(kMoney);
    game.tap(rewards().child(reward_layout::kClose));
    EXPECT_THAT(std::exchange(adverts, {}), ElementsAre("banner 1", "banner 1"));
    game.tap(kGarage);
    EXPECT_THAT(adverts, ElementsAre("banner 1", "interstitial 2"));
    EXPECT_THAT(log.plain, testing::Contains("车库"));
}

TEST_F(Menu, ASwitchActsAtOnceAndIsSavedWhenTheSettingsClose) {
    using namespace settings_layout;
    // Sound starts off and the other two on, so that switching is tested in both directions.
    store().setInt(save_key::kSound, 0);
    launch();
    const std::tuple<engine::ChildPath, const bool&, const char*, bool> switches[] = {
        {kMusic, MenuCounters::IsBGmusic, save_key::kMusic, true},
        {kSound, MenuCounters::Isvoice, save_key::kSound, false},
        {kVibration, MenuCounters::Isshake, save_key::kVibration, true}};
    for (const auto& [path, counter, key, before] : switches) {
        SCOPED_TRACE(key);
        const auto marks = [&toggle = settings().child(path)] {
            return std::pair(toggle.child(kOnMark).activeSelf(), toggle.child(kOffMark).activeSelf());
        };
        game.tap(kSettings);
        EXPECT_EQ(marks(), std::pair(before, !before));
        game.tap(settings().child(path));
        EXPECT_EQ(marks(), std::pair(!before, before));
        EXPECT_EQ(counter, !before);
        // Still the old value, as nothing is saved until the panel closes. A missing key counts as
        // on, hence the default of 1.
        EXPECT_EQ(store().getInt(key, 1), before);
        game.tap(settings().child(kClose));
        // The default of -1 tells a missing key from a switch saved as off, which is 0.
        EXPECT_EQ(store().getInt(key, -1), !before);
    }
}

struct Rewards : ScreenTest {
    void SetUp() override {
        launch();
        game.tap(kShield);
    }

    /// -1 unless exactly one shows.
    int page() {
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i) {
            if (rewards().child({reward_layout::kPages, i}).activeInHierarchy()) shown.push_back(i);
        }
        return shown.size() == 1 ? shown.front() : -1;
    }
};

TEST_F(Rewards, TheArrowsCountUpAndDownAndThePageIsThatCountWithoutItsSign) {
    using namespace reward_layout;
    std::vector<int> pages{page()};
    std::string said;
    for (int arrow : {kRight, kRight, kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}) {
        game.tap(rewards().child(arrow));
        pages.push_back(page());
    }
    for (const std::string& line : log.plain) said += line == "左" || line == "右" ? line : "";
    // The count runs 0, 1, 2, 1, 0, -1, -2, -3, -4, and the page is its absolute value modulo 3:
    // -3 gives 0 and -4 gives 1.
    EXPECT_THAT(pages, ElementsAre(0, 1, 2, 1, 0, 1, 2, 0, 1));
    EXPECT_EQ(said, "右右左左左左左左");
    game.tap(rewards().child(kClose));
    game.tap(kMoney);
    // The count outlives the closing of the panel, which opens again at the page it was left on.
    EXPECT_EQ(page(), 1);
}

TEST_F(Rewards, EachOfferPaysOnlyForAWatchedVideo) {
    const std::pair<Purse, std::string> offers[] = {
        {{200, 0, 2}, "金钱"}, {{200, 2, 2}, "护盾"}, {{200, 2, 4}, "氮气"}};
    for (const auto& [after, said] : offers) {
        // The unwatched video comes first, so that anything it paid would show before the watched
        // one adds to the purse.
        for (const bool watched : {false, true}) {
            const Purse before = saved();
            game.tap(rewards().child({reward_layout::kPages, page(), reward_layout::kWatch}));
            EXPECT_EQ(saved(), before);
            log.plain.clear();
            endVideo(watched);
            EXPECT_EQ(saved(), watched ? after : before);
            EXPECT_EQ(std::ranges::count(log.plain, said), watched ? 1 : 0);
            EXPECT_EQ(takePopup(), watched ? PopupsType::acquiresuccess : PopupsType::failtoget);
        }
        // Left serves as well as right, since the counts -1 and -2 are pages 1 and 2.
        game.tap(rewards().child(reward_layout::kLeft));
    }
    EXPECT_THAT((std::array{text(kMoneyText), text(kShieldText), text(kNitroText)}),
                ElementsAre("200", "2", "4"));
}

TEST_F(Rewards, NitroThatArrivesDuringTheRaceIsShownAndNotLostAtTheNextBoost) {
    game.tap(rewards().child(reward_layout::kLeft));
    game.tap(rewards().child(reward_layout::kLeft));
    game.tap(rewards().child({reward_layout::kPages, page(), reward_layout::kWatch}));
    game.tap(rewards().child(reward_layout::kClose));
    startRace();
    endVideo(true);
    EXPECT_EQ(text(race_layout::kNitroText), "4");
    game.tap(race_layout::kNitroButton);
    // 2 at the start, 2 from the video and 1 spent make 3. A race that still worked with the
    // number it began with would save 1.
    EXPECT_EQ(saved(), (Purse{0, 0, 3}));
}

}  // namespace
}  // namespace game
