// The mini-game variant against a scripted host and a real HTTPS server.
#include "engine/core/temp_folder.h"
#include "sdk/platform/mini_game_host.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/loopback_server.h"

namespace sdk {
namespace {

/// Keeps the handlers, for the test to call.
struct ScriptedAd : HostRewardedVideoAd {
    // These stay empty until the SDK registers its handlers or shows the video, and calling an
    // empty `std::function` throws. A test must therefore get that far before it plays an event.
    FailureHandler error, showFailed;
    std::function<void(bool)> close;
    Handler loaded, shown;
    int loads = 0;

    void onError(FailureHandler handler) override { error = handler; }
    void onClose(std::function<void(bool)> handler) override { close = handler; }
    void onLoad(Handler handler) override { loaded = handler; }
    // Decides nothing by itself: it keeps both handlers, and the test later calls the one it
    // wants. A second show replaces the handlers of the first.
    void show(Handler success, FailureHandler failure) override {
        std::tie(shown, showFailed) = std::tie(success, failure);
    }
    void load() override { ++loads; }
};

// Answers inside the call itself, so the SDK's start runs through to its first server request
// without a frame in between. `calls` keeps the order in which the SDK asked.
struct ScriptedHost : MiniGameHost {
    Lines calls;
    bool loginWorks = true;
    // Made once and handed out on each request, so that the fixture's reference and the SDK's
    // pointer mean the same object.
    std::shared_ptr<ScriptedAd> ad = std::make_shared<ScriptedAd>();

    void start(std::function<void(int)> completed) override { completed(0); }
    HostSystemInfo systemInfo() override {
        // The values differ from one another, so a swapped member shows in the request. The login
        // request carries "System 12 beta" as "12 beta", without its first word.
        return {"M1", "Maker", 800, 360.5, "zh_CN", "phone", "System 12 beta", 20};
    }
    void login(TextHandler succeeded, TextHandler failed) override {
        calls.push_back("login");
        loginWorks ? succeeded("secret-code") : failed("offline");
    }
    void vibrateShort() override { note("short"); }
    void vibrateLong() override { note("long"); }
    std::shared_ptr<HostRewardedVideoAd> createRewardedVideoAd(const std::string& id) override {
        calls.push_back("create " + id);
        return ad;
    }

    /// Also in the log, to show what the SDK logs before and after it.
    void note(const std::string& call) {
        calls.push_back(call);
        engine::logPlain("host: " + call);
    }
};

// The order of the members matters: the server and the client are both given a path inside the
// folder, and `ad` binds to an object that the host has already made.
struct MiniGame : SdkTest {
    engine::TempFolder folder;
    support::LoopbackServer server{folder.path() / "server.pem"};
    engine::HttpClient trusting{{.trustedCertificates = folder.path() / "server.pem"}};
    ScriptedHost host;
    ScriptedAd& ad = *host.ad;

    MiniGame() {
        PlatUtils::isWechat = true;
        settings.platform = Platform::Desktop;
        settings.analyticsHost = server.host();
        server.answer("/as/login/v2", R"({"code": 0, "data": {"uid": 42}})");
    }

    // `moreMembers` lands inside the "wechat" section behind its last member, so it must begin
    // with a comma. On return the login reply has been handled.
    void logIn(const std::string& moreMembers = "") {
        startWithText(R"({"other": {"jorn_app_id": "app"}, "wechat": {"app_id": "mini", "version": "2.0",
            "banner_configs": [], "interstitial_configs": [], "reward_video_pos_id": "unit")" +
                      moreMembers + "}}");
        waitForReplies();
    }

    /// The statuses of the advert events since the last call.
    static std::vector<JornAdStatus> takeEvents() {
        std::vector<JornAdStatus> statuses;
        // Emptying the list here makes the next call report later events alone. The loop keeps the
        // returned temporary alive until it ends.
        for (const EventAdInfo& event : std::exchange(ZoltGameAnalytics::eventAdList, {}))
            statuses.push_back(event.adStatus);
        return statuses;
    }
};

using enum JornAdStatus;

TEST_F(MiniGame, LogsInPlaysAVideoAndReportsWithoutLoggingTheLoginCode) {
    logIn();
    // The first request is the login. It has the user id -1, since 42 comes only with the reply,
    // and it carries the real login code that the log must show as "***".
    EXPECT_THAT(server.requests().at(0).data,
                testing::EndsWith(
                    R"("uid":-1,"is_aes":false,"channel":"wechat","app_version":"2.0","mivo_app_id":"mini",)"
                    R"("device_model":"M1","device_manufactory":"Maker","screen_height":800.0,)"
                    R"("screen_width":360.5,"language":"zh_CN","os":"phone",)"
                    R"("os_version_release":"12 beta","benchmarkLevel":20.0,"wx_code":"secret-code"})"));
    EXPECT_THAT(takeLog(),
                testing::AllOf(Contains("当前平台为：微信小游戏"), Contains("微信SDK初始化成功！"),
                               Contains("微信登录成功：***"), Contains(HasSubstr(R"("wx_code":"***")")),
                               Not(Contains(HasSubstr("secret-code"))),
                               Contains(R"(打印设备信息:{"model":"M1","brand":"Maker","screenHeight":800.0,)"
                                        R"("screenWidth":360.5,"language":"zh_CN","platform":"phone",)"
                                        R"("system":"System 12 beta","benchmarkLevel":20.0})"),
                               Contains("微信获取服务器配置完成！")));
    // The host's events are played by hand in their natural order: loaded, shown, closed.
    // `close(true)` stands for a video watched to its end.
    ad.loaded();
    ads().showReardVideoAd(video());
    ad.shown();
    EXPECT_THAT(takeLog(), Contains("激励视频展示成功！"));
    ad.close(true);
    // A host that reports the same close twice must not pay twice: there is still one outcome and
    // one REWARD_SUCCESS.
    ad.close(true);
    EXPECT_THAT(outcomes, ElementsAre("video won"));
    run(10);
    waitForReplies();
    // The events travel as JSON text inside a JSON string, hence the escaped quotes.
    EXPECT_THAT(server.requests().back().data,
                HasSubstr(R"({\"ad_type\":3,\"ad_status\":6,\"ad_id\":\"unit\",)"));
    // The batch fails, yet the four events are still in the list afterwards, so a failed batch
    // loses none of them.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("the reply to a batch")));
    EXPECT_THAT(takeEvents(), ElementsAre(REQUEST, REQUEST_SUCCESS, SHOW_SUCCESS, REWARD_SUCCESS));

    ZoltGameAnalytics::GameWin(2);
    waitForReplies();
    EXPECT_THAT(server.requests().back().data, testing::StartsWith(R"({"level_id":2,"status":2,)"));

    takeLog();
    ZoltUtils::vibrate();
    ZoltUtils::vibrate(VibrateType::Long);
    EXPECT_THAT(takeLog(),
                ElementsAre("(bare) host: short", "调用了短震动", "(bare) host: long", "调用了长震动"));
    // `calls` below still holds a single "login".
    ZoltGameAnalytics::login(nullptr);  // With a user id, the host is not asked again.
    waitForReplies();
    EXPECT_THAT(host.calls, ElementsAre("login", "create unit", "short", "long"));
}

TEST_F(MiniGame, EachWayAVideoFailsHasItsEventsAndItsReason) {
    host.loginWorks = false;
    logIn();
    // A failed host login does not stop the server login, which goes out without a code.
    EXPECT_THAT(server.requests().at(0).data, Not(HasSubstr("wx_code")));
    EXPECT_THAT(takeLog(), Contains("微信登录失败：offline"));
    // Drops the events of the start, so that the list below begins with video "a".
    takeEvents();

    // Video "a" is closed early and gives REWARD_FAIL. Video "b" cannot be shown and gives
    // SHOW_FAIL, then REQUEST for the one reload. Video "c" meets an error and gives REQUEST_FAIL.
    ads().showReardVideoAd(video("a"));
    ad.close(false);
    ads().showReardVideoAd(video("b"));
    ad.showFailed(7, "no fill");
    EXPECT_THAT(takeLog(), Contains("激励视频展示失败！"));
    ads().showReardVideoAd(video("c"));
    ad.error(8, "network");
    // The repeated error adds an event but no outcome, because the callback of "c" has already
    // been used.
    ad.error(8, "network");
    EXPECT_THAT(outcomes, ElementsAre("a failed: 播放完整激励视频才能获取到奖励！",
                                      "b failed: 激励视频加载失败！", "c failed: 激励视频加载异常！"));
    EXPECT_THAT(takeEvents(), ElementsAre(REWARD_FAIL, SHOW_FAIL, REQUEST, REQUEST_FAIL, REQUEST_FAIL));
    EXPECT_EQ(ad.loads, 1);

    // The reward itself asks for the next video. The SDK must let go of the finished callback
    // before it calls it, or the inner one would be wiped and the second close would reward
    // nobody.
    ads().showReardVideoAd(RewardVideoCallBack{[this] { ads().showReardVideoAd(video("inner")); }});
    ad.close(true);
    ad.close(true);
    EXPECT_EQ(outcomes.back(), "inner won");
}

TEST_F(MiniGame, BrokenLocationsLeaveNoAdvertToShow) {
    // An entry without members cannot be read. The error is logged, no advert object is made, and
    // a later show fails at once instead of waiting for the host.
    logIn(R"(, "ad_location_configs": [{}])");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("show_banner_ad")));
    ads().showReardVideoAd(video());
    EXPECT_THAT(outcomes, ElementsAre("video failed: 激励视频加载失败！"));
    // The event names the cause, while the player's callback gets the general reason.
    EXPECT_EQ(ZoltGameAnalytics::eventAdList.at(0).adEventParameter->msg, "创建激励视频对象失败！");
}

TEST_F(MiniGame, ValidationNamesTheFirstMissingMember) {
    // Other members that the section has in `logIn` are absent too, such as
    // "interstitial_configs", but "version" alone is reported, and no manager is made.
    startWithText(R"({"other": {"jorn_app_id": "app"}, "wechat": {"app_id": "mini", "banner_configs": []}})");
    EXPECT_THAT(takeErrors(), ElementsAre("本地配置数据不包含‘version’字段，联系运营获取并配置",
                                          HasSubstr("本地配置验证失败")));
    EXPECT_FALSE(ZoltUtils::adManager);
}

}  // namespace
}  // namespace sdk
