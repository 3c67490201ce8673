/*
 * Runs races and checks the panel that lies over them: its readings, the result with its reward,
 * and the nitro button. `start` saves the nitro count before the launch, enters the race and
 * clears the adverts asked for on the way. The tests then act through taps and through static
 * values of the player, and read the effect from the store, the popups and the clock's time scale.
 * After `launch`, a video stays open until `endVideo`, so time can pass or the panel can go away
 * in between.
 */
#include "engine/ui/canvas.h"
#include "game/data/managers.h"
#include "game/launch/game.h"
#include "tests/game/ui/screen_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using namespace race_layout;

struct RacePanel : ScreenTest {
    void start(int nitro = 2) {
        store().setInt(save_key::kNitro, nitro);
        launch();
        startRace();
        adverts.clear();
    }

    float timeScale() { return game.scene().clock.timeScale; }
    bool hinting() { return game.scene().tryFind(kVideoHint) != nullptr; }
    int level() { return store().getInt(save_key::kLevel, 1); }
};

TEST_F(RacePanel, ReadingsFollowTheCarTakeNoTouchesAndFreezeAtTheFinish) {
    start();
    game.press(engine::screenRect(game.scene().find(kDial)).centre());
    game.run(5);
    EXPECT_GT(PlayerMove::Carsudu, 100);
    EXPECT_NEAR(std::stoi(text(kSpeedText)), PlayerMove::Carsudu, 1);
    EXPECT_NEAR(findWidget<engine::UiImage>(kDial).fillAmount, PlayerMove::Caryibiao, 0.01);
    EXPECT_NEAR(findWidget<engine::UiImage>(kProgress).fillAmount, PlayerMove::Carsaidao, 0.005);

    finishAs(3);
    PlayerMove::Carpaiming = 5;
    // 2.95 s and the 0.1 s below lie on either side of the three seconds after which the result
    // opens.
    game.run(2.95);
    EXPECT_EQ(text(kRankText), "3");
    EXPECT_FALSE(racePanel().child(kResult).activeSelf());
    EXPECT_TRUE(game.scene().find(kNitroButton).activeInHierarchy());
    game.run(0.1);
    EXPECT_TRUE(racePanel().child(kBadges).child(2).activeInHierarchy());
    EXPECT_EQ(game.scene().tryFind(kDial), nullptr) << "the dial stays beside the result";
    EXPECT_EQ(game.scene().tryFind(kNitroButton), nullptr) << "the nitro button stays beside the result";
    game.run(5);
    EXPECT_THAT(adverts, ElementsAre("banner 6", "interstitial 6"));
}

TEST_F(RacePanel, TheOverlayPulsesDuringARespawnAndResumesWhereItStopped) {
    start();
    // Stopped, so that only the lines below set `Car_cs`.
    player().setEnabled(false);
    const auto opacityAfter = [&](bool respawning, double seconds) {
        PlayerMove::Car_cs = !respawning;
        game.run(seconds);
        return racePanel().get<engine::UiImage>().color.a;
    };
    // The opacity is down to 0 after one second and has risen to 0.3 after 1.3. The second without
    // a respawn is clear and does not count, so 0.1 s more gives 0.4.
    EXPECT_NEAR(opacityAfter(true, 0.5), 0.5, 0.03);
    EXPECT_NEAR(opacityAfter(true, 0.5), 0, 0.03);
    EXPECT_NEAR(opacityAfter(true, 0.3), 0.3, 0.04);
    EXPECT_EQ(opacityAfter(false, 1), 0);
    EXPECT_NEAR(opacityAfter(true, 0.1), 0.4, 0.04);
}

TEST_F(RacePanel, EachRankHasItsBadgeAndRewardAndRaisesTheLevelPastTheLastMap) {
    game.setLevel(25);
    launch();
    for (const auto& [rank, least] : {std::pair{1, 60}, {2, 50}, {3, 40}, {4, 30}, {5, 20}, {6, 10}}) {
        SCOPED_TRACE(rank);
        const int before = saved()[0];
        startRace();
        const int reward = showResult(rank);
        // A rank pays from 70 - 10 * rank up to 9 more: rank 2 gives 50 to 59.
        EXPECT_THAT(reward, testing::AllOf(testing::Ge(least), testing::Le(least + 9)));
        EXPECT_EQ(racePanel().child(kVictory).activeSelf(), rank <= 3);
        for (int badge = 0; badge < kCarCount; ++badge) {
            EXPECT_EQ(racePanel().child(kBadges).child(badge).activeSelf(), badge == rank - 1);
        }
        adverts.clear();
        game.tap(racePanel().child(kTake));
        EXPECT_EQ(saved()[0], before + reward);
        // Each race raises the level by one whatever the rank, and the ranks run in order from 1,
        // so after the race with rank 3 the level is 28.
        EXPECT_EQ(level(), 25 + rank);
        EXPECT_THAT(adverts, ElementsAre("hide custom 5", "hide custom 6"));
        game.finishLoading();
        ASSERT_FALSE(PlayerMove::PlayGame);
    }
    EXPECT_EQ(text(menu_layout::kLevelText), "第 31关");
    EXPECT_EQ(Game::map().name, MapMgr::Instance().Map_ModelList[0].load()->name);
}

TEST_F(RacePanel, DoublingPaysTwiceTheShownAmountAndMayBeTriedAgain) {
    start();
    const int reward = showResult(2);
    game.tap(racePanel().child(kTakeDouble));
    endVideo(false);
    EXPECT_EQ(takePopup(), PopupsType::failtoget);
    EXPECT_EQ(saved()[0], 0);
    game.tap(racePanel().child(kTakeDouble));
    endVideo(true);
    EXPECT_EQ(takePopup(), PopupsType::acquiresuccess);
    EXPECT_EQ(saved()[0], 2 * reward);
    EXPECT_EQ(level(), 2);
}

TEST_F(RacePanel, ARaceThatWasPaidDuringTheDoublingVideoIsNotPaidAgain) {
    start();
    const int reward = showResult(1);
    game.tap(racePanel().child(kTakeDouble));
    // The plain reward is taken while the doubling video is still open, so its late answer must
    // add neither money nor a second level.
    game.tap(racePanel().child(kTake));
    game.finishLoading();
    endVideo(true);
    EXPECT_EQ(saved()[0], reward);
    EXPECT_EQ(level(), 2);
}

TEST_F(RacePanel, NitroIsSpentOnceABoostAndWithNoneLeftAVideoStopsTime) {
    start(1);
    EXPECT_FALSE(hinting());
    game.tap(kNitroButton);
    // The second tap falls within the boost: it must neither spend again nor ask for a video.
    game.tap(kNitroButton);
    EXPECT_TRUE(NitroBoost::car_UpMoveSpeed);
    EXPECT_TRUE(hinting());
    EXPECT_EQ(saved()[2], 0);
    EXPECT_THAT(adverts, testing::IsEmpty());
    ASSERT_TRUE(game.runUntil([] { return !NitroBoost::car_UpMoveSpeed; }, 4));

    // The unwatched video leaves 0, so the second round starts with none left too. A watched one
    // gives 2 but does not start the boost.
    for (const bool watched : {false, true}) {
        game.tap(kNitroButton);
        EXPECT_EQ(timeScale(), 0);
        endVideo(watched);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(takePopup(), watched ? PopupsType::acquiresuccess : PopupsType::failtoget);
        EXPECT_EQ(saved()[2], watched ? 2 : 0);
        EXPECT_EQ(text(kNitroText), watched ? "2" : "0");
        EXPECT_EQ(hinting(), !watched);
        EXPECT_FALSE(NitroBoost::car_UpMoveSpeed);
    }
}

TEST_F(RacePanel, ANitroVideoThatAnswersAtOnceAlsoStartsTheBoost) {
    store().setInt(save_key::kNitro, 0);
    game.launchToMenu();
    startRace();
    EXPECT_EQ(text(kNitroText), "0");
    game.tap(kNitroButton);
    EXPECT_TRUE(NitroBoost::car_UpMoveSpeed);
    // The video has already answered here, without `endVideo`: it gives 2 and the boost takes 1,
    // which leaves 1.
    EXPECT_EQ(saved()[2], 1);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(RacePanel, ANitroVideoThatGivesNoAnswerStopsTimeForAMinuteAndMayStillPay) {
    start(0);
    game.tap(kNitroButton);
    // 59 s is short of the minute and 61 s is beyond it. The wait cannot be counted in scaled
    // time, which stands still at a time scale of 0.
    game.run(59);
    EXPECT_EQ(timeScale(), 0);
    game.run(2);
    EXPECT_EQ(timeScale(), 1);
    endVideo(true);
    EXPECT_EQ(saved()[2], 2);
}

TEST_F(RacePanel, ANitroVideoThatOutlastsThePanelIsPaidAndTimeResumes) {
    start(0);
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        game.tap(kNitroButton);
        // The scene is left while the video is open, so its answer must pay and restore the time
        // scale without the panel that asked.
        racePanel().get<UIPlayeGameingPanel>().skipScene();
        game.frame();
        endVideo(watched);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(takePopup(), watched ? PopupsType::acquiresuccess : PopupsType::failtoget);
        EXPECT_EQ(saved()[2], watched ? 2 : 0);
        game.finishLoading();
        startRace();
    }
}

}  // namespace
}  // namespace game
