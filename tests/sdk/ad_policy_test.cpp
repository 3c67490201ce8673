// The advert manager and what the agents share, seen through an agent that only notes what it is told to
// show.
#include <map>

#include "engine/platform/json.h"
#include "engine/ui/canvas.h"
#include "sdk/ads/ad_triggers.h"
#include "sdk/ads/zolt_ad_agent_debug.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk {
namespace {

// Turns each request into a line of text. It refers to the fixture's own members, so a test can
// change agentFails after start and read shown directly, and the fixture must outlive the agent.
struct NotingAgent : ZoltAdAgentDebug {
    Lines& shown;
    const bool& failing;  ///< Each advert fails once noted.

    NotingAgent(Lines& target, const bool& fails) : shown(target), failing(fails) {}
    // Notes first and throws second, so a request that fails still appears in shown.
    void note(std::string advert) {
        shown.push_back(std::move(advert));
        if (failing) engine::fail("the advert network is down");
    }
    void showBannerTimerTask(int location, bool refresh) override {
        note(fmt::format("banner {}{}", location, refresh ? " again" : ""));
    }
    void removeBanner() override { note("no banner"); }
    void sendInterstitial(int location) override { note(fmt::format("interstitial {}", location)); }
    // left marks which placement was sent; it is -1 on a default ZoltAdParame, hence "icon -1" in
    // the tests.
    void sendIcon(ZoltAdParame& adParame) override { note(fmt::format("icon {}", adParame.left)); }
    void showIntersititialVideoAd() override { note("full video"); }
    void showReardVideo(std::optional<RewardVideoCallBack>) override { note("rewarded video"); }
};

struct AdPolicy : SdkTest {
    Lines shown;
    bool agentFails = false;

    AdPolicy() {
        settings.adAgent = [this] { return std::make_unique<NotingAgent>(shown, agentFails); };
    }
    Lines takeShown() { return std::exchange(shown, {}); }

    // Posts the result text to the facade object by name, then runs a frame so that the outcome
    // can be checked on return.
    void answer(const std::string& result) {
        scene.post(ZoltConstant::FacadeObject, "rewardVideoAdCallBack", result);
        frame();
    }
};

// One entry of ad_location_configs. The switches differ in type, a JSON boolean for banners and a
// string for interstitials: location(1, true, false) gives {"location": "1", "show_banner_ad":
// true, "show_intersitial_ad": "false"}.
std::string location(int number, bool banner, bool interstitial) {
    return fmt::format(R"({{"location": "{}", "show_banner_ad": {}, "show_intersitial_ad": "{}"}})", number,
                       banner, interstitial);
}

TEST_F(AdPolicy, TheStartUpDelayCountsWholeSecondsAndSparesRewardedVideos) {
    start(R"("first_show_ad_time": 2.5, "native_icon_refresh_time": 60)");
    const auto askForAll = [] {
        ads().showBannerAd(1);
        ads().showIntersititialAd(2);
        ads().showIntersitialVideoAd();
        ads().showNativeIconAd(std::make_shared<ZoltAdParame>());
        ads().showReardVideoAd();
    };
    // 2.75 seconds already exceed the delay of 2.5, but the count of whole seconds is 2, so
    // everything except the rewarded video is refused. The frame below brings the count to 3, and
    // all five requests pass.
    run(2.75);
    askForAll();
    EXPECT_THAT(takeShown(), ElementsAre("rewarded video"));
    EXPECT_THAT(takeLog(), Contains("验证当前广告显示时间：#showAdTime=2.5 #interval=2"));
    frame();
    askForAll();
    EXPECT_THAT(takeShown(),
                ElementsAre("banner 1", "interstitial 2", "full video", "icon -1", "rewarded video"));
}

TEST_F(AdPolicy, InterstitialsKeepTheirDistanceEvenFromOneThatWasDeclinedAndWaitOutTheirDelay) {
    start(
        R"("interstitial_show_interval_time": 30, "interstitial_delay_show_time": 2, "ad_location_configs": [)" +
        location(1, true, false) + "]");
    // Location 1 has interstitials off, so nothing is shown, yet the request starts the 30
    // seconds. The one for location 2 comes at 29.75 and is refused without starting them anew,
    // since location 3 is accepted a frame later, at 30.
    ads().showIntersititialAd(1);
    run(29.75);
    ads().showIntersititialAd(2);
    frame();
    ads().showIntersititialAd(3);
    run(1.75);
    EXPECT_THAT(shown, IsEmpty());
    frame();
    EXPECT_THAT(shown, ElementsAre("interstitial 3"));
}

TEST_F(AdPolicy, OneBannerRefreshRunsUntilALocationHasBannersOff) {
    start(R"("banner_refresh_time": 30, "ad_location_configs": [)" + location(4, false, true) + "]");
    ads().showBannerAd(1);
    run(10);
    ads().showBannerAd(2);
    // A period of 30 fits twice into these 60 seconds. Both refreshes name location 2; a timer
    // left from location 1 would have added refreshes of its own.
    run(60);
    EXPECT_THAT(takeShown(), ElementsAre("banner 1", "banner 2", "banner 2 again", "banner 2 again"));
    EXPECT_EQ(std::ranges::count(takeLog(), "定时30秒刷新Banner！"), 2);
    // Location 4 has banners off, so the request takes the current banner down and ends the
    // refresh as well.
    ads().showBannerAd(4);
    run(60);
    EXPECT_THAT(takeShown(), ElementsAre("no banner"));
}

TEST_F(AdPolicy, TheIconNeedsItsSwitchAndRefreshesNoFasterThanEveryFourSeconds) {
    start();
    const auto placement = std::make_shared<ZoltAdParame>();
    // Setting, sendings within 30 seconds, and expected log lines. 0 is off. 3 is too short and
    // falls back to 15: one at once, then at 15 and 30, makes 3. 4 is accepted: one at once and
    // seven from 4 to 28 makes 8, with none from the previous round's timer.
    const std::tuple<int, int, Lines> settings[] = {
        {0, 0, {"服务器未开启原生悬浮ICON"}},
        {3, 3, {"悬浮ICON必须大于3秒，当前默认为15秒刷新", "定时15秒刷新ICON！"}},
        {4, 8, {"定时4秒刷新ICON！"}}};
    for (const auto& [setting, sendings, said] : settings) {
        configure(fmt::format(R"("native_icon_refresh_time": {})", setting));
        ads().showNativeIconAd(placement);
        run(30);
        EXPECT_EQ(std::ssize(takeShown()), sendings) << setting;
        EXPECT_THAT(takeLog(), testing::IsSupersetOf(said)) << setting;
    }
    // The running refresh shares this object, so the sending 32 seconds after the last request has
    // the new left without another request.
    placement->left = 5;
    run(4);
    ads().hideNativeIcon();
    run(30);
    EXPECT_THAT(shown, ElementsAre("icon 5"));
}

TEST_F(AdPolicy, TheEditorsTimedInterstitialNeedsSoundLocations) {
    start(R"("interval_time_show_cp": 0.5)");
    const auto configureLocations = [](const std::string& list) {
        configure(R"("interval_time_show_cp": 0.5, "ad_location_configs": [)" + list + "]");
        ads().initAdConfig();
    };
    // Location 1 appears twice, and the second entry would allow its interstitials. The request
    // that follows shows nothing, so that entry has not taken effect.
    EXPECT_THROW(configureLocations(location(1, false, false) + ',' + location(1, true, true)),
                 engine::Error);
    ads().showIntersititialAd(1);
    EXPECT_THROW(configureLocations(R"({"location": 1})"), engine::Error);
    // With a period of 0.5, one second would bring two interstitials if either refused list had
    // left a timer running.
    run(1);
    EXPECT_THAT(shown, IsEmpty());

    configureLocations(location(1, false, false));
    takeLog();
    run(1);
    EXPECT_THAT(shown, ElementsAre("interstitial 99999", "interstitial 99999"));
    EXPECT_EQ(std::ranges::count(takeLog(), "定时调用插屏广告！"), 2);
}

TEST_F(AdPolicy, AVideoResultGoesToTheLatestCallbackOnce) {
    start();
    ads().showReardVideoAd(video("replaced"));
    ads().showReardVideoAd(video("latest"));
    ads().showReardVideoAd();
    // Empty text, a missing msg, a fractional code and an array: each costs one error and leaves
    // the callback of "latest" waiting, as did the request without a callback.
    for (const char* malformed : {"", R"({"code": 1})", R"({"code": 1.5, "msg": ""})", "[1]"})
        answer(malformed);
    EXPECT_EQ(takeErrors().size(), 4u);
    // The code may come as a string. This result uses the callback up, so the one after it reaches
    // nobody.
    answer(R"({"code": "1", "msg": ""})");
    answer(R"({"code": 1, "msg": ""})");
    ads().showReardVideoAd(video("next"));
    answer(R"({"code": -1, "msg": "no fill"})");
    EXPECT_THAT(outcomes, ElementsAre("latest won", "next failed: no fill"));
}

TEST_F(AdPolicy, AnAgentThatFailsCostsOnlyTheAdvertThatItWasAskedFor) {
    start(R"("native_icon_refresh_time": 60)");
    agentFails = true;
    const std::function<void()> requests[] = {
        [] { ads().showBannerAd(1); },
        [] { ads().showIntersititialAd(2); },
        [] { ads().showIntersitialVideoAd(); },
        [] { ads().showNativeIconAd(std::make_shared<ZoltAdParame>()); },
        [] { ads().hideBannerAd(); },
        [this] { ads().showReardVideoAd(video("lost")); },
    };
    for (const auto& request : requests) {
        EXPECT_NO_THROW(request());
        EXPECT_THAT(takeErrors(),
                    ElementsAre("[ZoltCommon]:error in an advert request: the advert network is down"))
            << shown.back();
    }
    EXPECT_THAT(takeShown(), ElementsAre("banner 1", "interstitial 2", "full video", "icon -1", "no banner",
                                         "rewarded video"));
    agentFails = false;
    // The callback "lost" went with its failed request, so this result finds none waiting, and
    // "next won" stands alone in outcomes.
    answer(R"({"code": 1, "msg": ""})");
    ads().showReardVideoAd(video("next"));
    answer(R"({"code": 1, "msg": ""})");
    EXPECT_THAT(outcomes, ElementsAre("next won"));
}

TEST_F(AdPolicy, ADelegateMayAskForAnotherVideoOrFail) {
    start();
    // The callback must be taken out before it is run, or clearing it afterwards would wipe out
    // the one registered inside it. The first result runs the outer delegate, the second the inner
    // one, and the third finds nothing.
    ads().showReardVideoAd(RewardVideoCallBack{[this] {
        ads().showReardVideoAd(RewardVideoCallBack{[this] {
            outcomes.push_back("inner won");
            engine::fail("broken");
        }});
    }});
    for (int results = 0; results < 3; ++results) answer(R"({"code": 1, "msg": ""})");
    EXPECT_THAT(outcomes, ElementsAre("inner won"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(AdPolicy, ALevelEndsWithAVideoWhenOneIsDue) {
    start();
    // With an interval of 3, levels 3 and 6 bring a video and level 4 an interstitial; with 0,
    // level 3 brings no video either. "success" and "fail" limit the video to that ending. The
    // settings text follows the interval's key, so it begins with the number and may add members.
    const struct {
        std::string settings;
        void (*end)(int);
        int level;
        const char* advert;
    } cases[] = {
        {"0", ZoltGameAnalytics::GameWin, 3, "interstitial 6"},
        {"3", ZoltGameAnalytics::GameWin, 4, "interstitial 6"},
        {"3", ZoltGameAnalytics::GameFail, 6, "full video"},
        {R"(3, "auto_video_type": "reward_video")", ZoltGameAnalytics::GameWin, 3, "rewarded video"},
        {R"(3, "auto_video_show_type": "success")", ZoltGameAnalytics::GameWin, 3, "full video"},
        {R"(3, "auto_video_show_type": "success")", ZoltGameAnalytics::GameFail, 3, "interstitial 6"},
        {R"(3, "auto_video_show_type": "fail")", ZoltGameAnalytics::GameFail, 3, "full video"},
        {R"(3, "auto_video_show_type": "never")", ZoltGameAnalytics::GameWin, 3, "interstitial 6"},
    };
    const std::map<std::string_view, std::string> said = {{"interstitial 6", "结算显示插屏广告！"},
                                                          {"full video", "结算显示插屏视频广告！"},
                                                          {"rewarded video", "结算显示激励视频广告！"}};
    for (const auto& each : cases) {
        configure(R"("auto_video_interval": )" + each.settings);
        takeLog();
        each.end(each.level);
        EXPECT_THAT(takeShown(), ElementsAre(each.advert)) << each.settings;
        EXPECT_THAT(takeLog(), Contains(said.at(each.advert))) << each.settings;
    }
}

TEST_F(AdPolicy, TheMoveButtonShowsAloneAtItsCountsAndThenMakesRoom) {
    const std::string strategy = R"("move_btn_banner_delay_time": 1, "move_btn_banner_start_count": 0,
                                    "move_btn_banner_max_count": 5)";
    start(strategy);
    PlatUtils::isWechat = true;
    PlatUtils::platform = Platform::Desktop;
    ads().ShowMoveBtnBanner(1, nullptr);  // Without an interval the strategy is off.
    EXPECT_THAT(takeShown(), ElementsAre("banner 1"));

    configure(strategy + R"(, "move_btn_banner_show_interval": 1)");
    engine::SceneObject& button = scene.create("button", &canvas);
    button.add<engine::UiRect>(engine::Vec2(300, 100));
    ads().ShowMoveBtnBanner(2, &button);
    EXPECT_THAT(takeShown(), ElementsAre("no banner"));
    run(1);
    EXPECT_THAT(takeShown(), ElementsAre("banner 2"));
    const engine::Json measured = {{"height", 200}};
    // The interstitial's report has the same height of 200 and must leave the button alone; the
    // banner's report moves it.
    ads().adShowListener(JornAdType::INTERSTITIAL, JornAdStatus::SHOW_SUCCESS, &measured);
    EXPECT_EQ(button.position().y, 0);
    ads().adShowListener(JornAdType::NATIVE_BANNER, JornAdStatus::SHOW_SUCCESS, &measured);
    EXPECT_EQ(button.position().y, 260);

    // With an interval of 1, the call after the button's turn asks for its banner at once and
    // moves the button before a height is reported.
    ads().ShowMoveBtnBanner(3, &button);
    EXPECT_THAT(takeShown(), ElementsAre("banner 3"));
    EXPECT_EQ(button.position().y, 320);
}

TEST_F(AdPolicy, TriggersAskWhenTheirObjectIsShown) {
    engine::Template screen("screen");
    screen.add<bannerad>().pos = ZoltAdLocation::Game;
    screen.add<insterad>().pos = ZoltAdLocation::Pause;
    // Showing and destroying the screen without a manager must neither fail nor add to shown: the
    // last check lists just the second screen's requests, in the order its components were added.
    scene.instantiate(screen).destroyNow();  // No manager yet.
    start();
    scene.instantiate(screen).setActive(false);
    EXPECT_THAT(shown, ElementsAre("banner 4", "interstitial 5", "no banner"));
}

}  // namespace
}  // namespace sdk
