/*
 * Plays the game from the menu through a race to the next level, once with an empty SDK
 * configuration and once on the Android platform. Both tests apply their own launch settings
 * instead of calling ScreenTest::launch, then share play(). It returns the popups of the sign-in,
 * money and nitro videos in that order and keeps the race's reward for the check of the purse.
 */
#include <thread>

#include "engine/platform/java_vm.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/launch.h"
#include "sdk/platform/android_java_class_helper.h"
#include "tests/game/ui/screen_test.h"
#include "tools/playtest/harness/race_run.h"

namespace game {
namespace {

using testing::HasSubstr;

struct WholeLoop : ScreenTest {
    /// Taps a button that asks for a video and returns the popup that answers, whenever that is.
    int watch(const engine::SceneObject& button) {
        // With 10 ms a wait, this gives up after about a minute of real time.
        constexpr int kPatience = 6000;
        game.tap(button);
        for (int wait = 0; wait < kPatience; ++wait) {
            if (const int popup = takePopup(); popup != kNoPopup) return popup;
            // Sleeps in real time, because an answer from outside the game loop may need longer
            // than the frames take to run.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            game.frame();
        }
        return kNoPopup;
    }

    /// Asks for a video in each panel, visits the garage and races; returns the popups.
    std::vector<int> play() {
        std::vector<int> popups;
        // An explicit 0 replaces the fallback of 2 in saved(), so nitro in the final purse was
        // earned during play.
        store().setInt(save_key::kNitro, 0);
        game.launchToMenu();
        game.tap(menu_layout::kSignin);
        popups.push_back(watch(signin().child(signin_layout::kClaimDouble)));
        game.tap(signin().child(signin_layout::kClose));
        game.tap(menu_layout::kMoney);
        popups.push_back(watch(rewards().child({reward_layout::kPages, 0, reward_layout::kWatch})));
        game.tap(rewards().child(reward_layout::kClose));
        game.tap(menu_layout::kGarage);
        game.tap(garage_layout::kExit);
        game.finishLoading();

        startRace();
        popups.push_back(watch(game.scene().find(race_layout::kNitroButton)));
        const playtest::RaceResult race = runRace(game, *makeDriver(playtest::DriverKind::Hold, game, 1));
        EXPECT_TRUE(race.finished);
        reward = race.reward;
        game.finishLoading();
        EXPECT_EQ(text(menu_layout::kLevelText), "第 2关");
        return popups;
    }

    // Set by play(), so the purse can be checked only after it.
    int reward = 0;
};

TEST_F(WholeLoop, WithoutTheSdkEveryVideoFailsAndAllElseWorks) {
    sdk::applyLaunchSettings({.configText = "{}"});
    EXPECT_THAT(play(), testing::Each(PopupsType::failtoget));
    EXPECT_FALSE(sdk::ZoltUtils::adManager);
    // No video paid, so the race's reward is all the money there is.
    EXPECT_EQ(saved(), (Purse{reward, 0, 0}));
    // Exactly one error is expected, and taking it out leaves the log empty.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(HasSubstr("ZoltUtils")));
}

TEST_F(WholeLoop, OnAndroidJavaAnswersTheVideosAndHearsOfTheLevel) {
    sdk::applyLaunchSettings(
        {.platform = sdk::Platform::Android, .contentFolder = engine::Resources::shippedFolder()});
    EXPECT_THAT(play(), testing::ElementsAre(PopupsType::signin, PopupsType::acquiresuccess,
                                             PopupsType::acquiresuccess));
    // The doubled first sign-in pays 400 of the 600, and the money panel's video the other 200.
    EXPECT_EQ(saved(), (Purse{600 + reward, 0, 2}));
    EXPECT_THAT(sdk::AndroidJavaClassHelper::Instance().callForText("takeCalls"),
                testing::AllOf(HasSubstr("showBanner("), HasSubstr("eventLevel(1, start)"),
                               HasSubstr("eventLevel(1, complete)")));
}

}  // namespace
}  // namespace game
