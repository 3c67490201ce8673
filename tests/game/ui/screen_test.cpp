/*
 * Gives the screen tests their shared steps: starting the game with a recording advert agent,
 * ending a video by hand, reading the saved purse, clearing popups and forcing a race result. The
 * agent writes a note for each request into the fixture's list and reports no outcome, so a video
 * stays open until endVideo answers it. finishAs and showResult need a race scene that is already
 * loaded.
 */
#include "tests/game/ui/screen_test.h"

#include "game/data/managers.h"
#include "game/race/smooth_follow.h"
#include "sdk/ads/zolt_ad_agent_debug.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/launch.h"

namespace game {
namespace {

using sdk::ZoltAdParame;

class NotingAgent : public sdk::ZoltAdAgentDebug {
public:
    explicit NotingAgent(std::vector<std::string>& notes) : notes_(notes) {}

    // The callback is dropped here; the outcome comes later, through endVideo.
    void showReardVideo(std::optional<sdk::RewardVideoCallBack>) override { notes_.emplace_back("video"); }
    void showBannerAd(const ZoltAdParame& advert) override { note("banner", advert.location); }
    void showIntersititialAd(const ZoltAdParame& advert) override { note("interstitial", advert.location); }
    void showCustomAd(const ZoltAdParame& advert) override { note("custom", advert.location); }
    void hideCustomAd(int location) override { note("hide custom", location); }

private:
    void note(std::string_view what, int location) { notes_.push_back(fmt::format("{} {}", what, location)); }

    // Refers to the fixture's own list, so the agent must not be used once the fixture is gone.
    std::vector<std::string>& notes_;
};

}  // namespace

void ScreenTest::launch(std::string_view switches) {
    // Doubled braces print as single ones. The switches land in front of another member, so a
    // value that is not empty must end with a comma.
    sdk::applyLaunchSettings(
        {.configText = fmt::format(
             R"({{"other": {{"jorn_app_id": "test"}}, "test": {{{} "first_show_ad_time": 0}}}})", switches),
         .adAgent = [this] { return std::make_unique<NotingAgent>(adverts); }});
    game.launchToMenu();
    // Sets the launch's notes aside and empties adverts, so that a test finds there just what was
    // asked for after the menu.
    launchAdverts = std::exchange(adverts, {});
}

void ScreenTest::endVideo(bool watched) {
    sdk::ZoltUtils::instance->rewardVideoAdCallBack(
        fmt::format(R"({{"code": {}, "msg": "over"}})", watched ? 1 : 0));
    game.frame();
}

ScreenTest::Purse ScreenTest::saved() {
    constexpr int kFirstNitro = 2;
    // Without a saved nitro entry the count reads as 2, hence {200, 0, 2} after a first reward of
    // 200.
    return {store().getInt(save_key::kMoney), store().getInt(save_key::kShield),
            store().getInt(save_key::kNitro, kFirstNitro)};
}

int ScreenTest::takePopup() {
    const SpriteSpan pictures = GameimageMgr::Instance().IM_TanChuang;
    int newest = kNoPopup;
    // The last match of the walk wins, and every match is switched off, so that an older popup is
    // not taken for a new one next time.
    for (const auto& image : game.scene().find(scene_name::kCanvas).getAllBelow<engine::UiImage>()) {
        if (const auto found = std::ranges::find(pictures, image->sprite); found != pictures.end()) {
            newest = static_cast<int>(found - pictures.begin());
            image->object().setActive(false);
        }
    }
    return newest;
}

void ScreenTest::startRace() {
    game.press(game.openRoad());
    game.run(0.1);
    game.release();
    game.frame();
}

void ScreenTest::finishAs(int rank) {
    game.scene().findComponent<PlayerMove>()->setEnabled(false);
    PlayerMove::Carpaiming = rank;
    game.run(0.1);
    SmoothFollow::Bool_GameOver = true;
}

int ScreenTest::showResult(int rank) {
    finishAs(rank);
    game.run(3.1);
    // std::stoi throws on text with no leading number, so a missing reward fails the test instead
    // of reading as 0.
    return std::stoi(racePanel().child(race_layout::kRewardText).get<engine::UiText>().text);
}

}  // namespace game
