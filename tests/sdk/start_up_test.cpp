/*
 * Checks how the SDK starts, or refuses to, and how it reads its settings. Most tests start the
 * facade on a configuration text, make requests through the static entry points and compare the
 * exact log lines or errors. The log is emptied whenever it is taken, so the place of each
 * `takeLog` decides which calls a comparison covers. The facade, the manager and the configuration
 * are shared static state, which makes the order of the steps within a test matter.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/platform/json.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk {
namespace {

using StartUp = SdkTest;

TEST_F(StartUp, InTheEditorEndsInitialisedAndSendsNothing) {
    start(R"("show_log_to_console": true)");
    // `ElementsAre` fixes the whole log and its order. No frame has run yet, so the start, the
    // login step and the advert set-up all finish inside `start`.
    EXPECT_THAT(takeLog(),
                ElementsAre("Zolt广告组件， 版本：1.0.5 init", "(bare) VEMRA_ANDROID",
                            R"(本地配置文件：{"show_log_to_console":true})", "ZoltAdManager init!",
                            "当前平台为：编辑器", "[JornAnalytics] --- 调用登录接口", "测试模式拉取配置成功",
                            "组件初始化成功！", "组件配置初始化完成，执行广告配置初始化！",
                            "配置中没有ad_location_configs参数！"));
    EXPECT_TRUE(ZoltUtils::show_log_to_console);
    EXPECT_TRUE(ZoltUtils::instance->object().survivesSceneLoads);

    // Registered after the start has finished, the callback runs at once. The editor also rewards
    // a video at once, so the outcome is there without a frame.
    ZoltUtils::registerServerInitEvent([this] { ads().showReardVideoAd(video()); });
    EXPECT_THAT(outcomes, ElementsAre("video won"));

    takeLog();
    ZoltGameAnalytics::GameStart(4);
    EXPECT_THAT(takeLog(),
                ElementsAre("GameStart #level=4", "[JornAnalytics] --- 测试模式下，不进行服务器上报！"));
    // Unlike the start of a level, a win also brings up an interstitial.
    ZoltGameAnalytics::GameWin(4);
    EXPECT_EQ(countObjects("interstitial"), 1);
    EXPECT_FALSE(http.busy());
}

TEST_F(StartUp, InTheEditorEachRequestIsLoggedInItsOwnWords) {
    // Kept in a variable because a later case adds to it. Location 3 turns both adverts off, one
    // with a boolean and one with the text "false", and both read as False.
    const std::string settings =
        R"("first_show_ad_time": 0, "interstitial_show_interval_time": 1, "interstitial_delay_show_time": 0,)"
        R"("banner_refresh_time": 30, "native_icon_refresh_time": 0, "ad_location_configs": [)"
        R"({"location": 3, "show_banner_ad": false, "show_intersitial_ad": "false"}])";
    start(settings);
    // No frame runs during the table, so the time since launch stays 0, which is enough for a
    // "first_show_ad_time" of 0.
    constexpr char kTimeChecked[] = "验证当前广告显示时间：#showAdTime=0 #interval=0";
    // An edge of -1 is one that was not given. The parent stays empty in both cases that use this
    // line, since neither gets as far as placing a widget.
    constexpr char kNoPlacement[] =
        "adParame: #location=0  #parent= #left=-1 #top=-1 #right=-1 #bottom=-1 #scale=1";
    ZoltAdParame placement;
    // The cases run in order and some change what later ones find. Location 3 has its own entry;
    // location 1 has none and falls back to location -1, where both adverts are on. The
    // interstitial's interval of 1900000000 is the launch time of 1'900'000'000'000 ms in seconds,
    // as none was shown before.
    const std::pair<std::function<void()>, Lines> requests[] = {
        {[] { ads().showBannerAd(3); },
         {"展示Banner广告 #location=3", kTimeChecked,
          "当前位置服务器Banner的配置：#location=3 #show_banner_ad=False #show_intersitial_ad=False",
          "当前位置不显示Banner！"}},
        {[] { ads().showBannerAd(1); },
         {"展示Banner广告 #location=1", kTimeChecked,
          "当前位置服务器Banner的配置：#location=-1 #show_banner_ad=True #show_intersitial_ad=True",
          "[createNativeBanner]", "ratio=1 Screen.width=1080 Screen.height=1920",
          "服务器Banner 配置：#refreshBannerTime:30"}},
        {[] { ads().hideBannerAd(); }, {"隐藏Banner广告"}},
        {[] { ads().showIntersititialAd(2); },
         {"展示插屏广告 #location=2", kTimeChecked,
          "验证当前插屏广告显示时间：#showAdTime=1 #interval=1900000000",
          "当前位置服务器插屏的配置：#location=-1 #show_banner_ad=True #show_intersitial_ad=True",
          "[createNativeIntersitial]"}},
        {[] { ads().showIntersitialVideoAd(); }, {"展示插屏视频广告", kTimeChecked}},
        {[] { ads().showNativeIconAd(std::make_shared<ZoltAdParame>()); },
         {"展示原生悬浮ICON广告", kTimeChecked, "服务器未开启原生悬浮ICON"}},
        {[] { ads().hideNativeIcon(); }, {"隐藏原生悬浮ICON广告"}},
        {[] { ads().showCustomAd(ZoltAdParame()); }, {kTimeChecked, "显示原生模版广告"}},
        {[] { ads().hideCustomAd(1); }, {"隐藏原生模版广告"}},
        {[] { ads().showReardVideoAd(); }, {"展示激励视频广告"}},
        {[] {
             ZoltUtils::vibrate();
             ZoltUtils::vibrate(VibrateType::Long);
             ZoltUtils::exitGame();
             ZoltUtils::zoltTool->jumpMoreGame();
             ZoltUtils::zoltTool->jumpPravicy();
         },
         {"调用了短震动", "调用了长震动", "调用退出游戏功能", "点击了更多游戏挂件", "点击了隐私协议挂件"}},
        {[] { ZoltGameAnalytics::EventWithName("名"); },
         {"上报自定义事件:名", "[JornAnalytics] --- 测试模式下，不进行服务器上报！"}},
        {[&] { ZoltUtils::showPrivacyWidget(&placement); },
         {std::string("ShowPrivacyWidget #adParame=") + kNoPlacement, "配置中没有is_privacy参数！",
          "warn:用户协议挂件组件不显示！"}},
        {[] { ZoltUtils::hideMoreGamesWidget(); }, {"warn:隐藏更多游戏挂件！"}},
        {[&] {
             // With "is_privacy" present the request passes the check that stopped it above, and
             // reaches the next one: the template that has just been taken away.
             configure(settings + R"(, "is_privacy": true)");
             ZoltUtils::instance->privacyWidgetPrefabs = nullptr;
             ZoltUtils::showPrivacyWidget(&placement);
         },
         {std::string("ShowPrivacyWidget #adParame=") + kNoPlacement, "erro , 隐私协议挂件预制体不存在！"}},
        {[] {
             // Without its template no banner is made, but the refresh time is still read and
             // logged.
             ZoltUtils::instance->nativeBannerAdPrefabs = nullptr;
             ads().showBannerAd(1);
         },
         {"展示Banner广告 #location=1", kTimeChecked,
          "当前位置服务器Banner的配置：#location=-1 #show_banner_ad=True #show_intersitial_ad=True",
          "[createNativeBanner]", "原生Banner预制体不存在！", "服务器Banner 配置：#refreshBannerTime:30"}},
    };
    takeLog();
    for (const auto& [request, lines] : requests) {
        request();
        EXPECT_EQ(takeLog(), lines);
    }
    // This replaces the whole configuration. A delay of 2 instead of 0 makes the request announce
    // a wait.
    configure(R"("interstitial_delay_show_time": 2)");
    run(1);
    ads().showIntersititialAd(4);
    EXPECT_THAT(takeLog(), Contains("延迟：2秒，展示插屏广告 #location=4"));
}

// The second `start` instantiates another facade while the first still lives. The first stays the
// instance and keeps its manager; the launch time moves by the 2 seconds, or 2000 ms, that have
// run.
TEST_F(StartUp, ASecondFacadeOnlyResetsTheLaunchTime) {
    start();
    const auto first = ZoltUtils::instance;
    const ZoltAdManager* manager = &ads();
    run(2);
    start();
    EXPECT_EQ(ZoltUtils::luanch_time, kLaunchTime + 2000);
    EXPECT_EQ(ZoltUtils::instance, first);
    EXPECT_EQ(&ads(), manager);
}

TEST_F(StartUp, ABadConfigurationIsLoggedAndLeavesTheGameWithoutAdverts) {
    // Errors are compared with their prefix, which `takeErrors` leaves on.
    constexpr char kInvalid[] = "[ZoltCommon]:本地配置验证失败，请先检查本地配置！";
    // An absent id is named before the general message; a section that is an array gets the
    // general message alone. The 100'000 open brackets must be refused for their depth, not
    // followed until the stack runs out.
    const std::pair<std::string, testing::Matcher<Lines>> cases[] = {
        {R"({"other": {}, "test": {}})", ElementsAre("jorn_app_id 未配置！组件不执行初始化！", kInvalid)},
        {R"({"other": {"jorn_app_id": 1}, "test": [1]})", ElementsAre(kInvalid)},
        {R"({"other": {"jorn_app_id": 1}})", ElementsAre(HasSubstr("no member \"test\""))},
        {R"({"test": {}})", ElementsAre(HasSubstr("no member \"other\""))},
        {"{", ElementsAre(HasSubstr("not JSON"))},
        {std::string(100'000, '['), ElementsAre(HasSubstr("nested"))},
    };
    for (const auto& [text, errors] : cases) {
        startWithText(text);
        EXPECT_THAT(takeErrors(), errors) << text.substr(0, 50);
        // After a failed start both stay null, so the calls below must manage without them.
        EXPECT_FALSE(ZoltUtils::adManager || ZoltUtils::zoltTool);

        takeLog();
        ZoltUtils::registerServerInitEvent([] { ADD_FAILURE(); });
        EXPECT_FALSE(ZoltUtils::checkCommonIsInit());
        ZoltUtils::vibrate();
        ZoltUtils::instance->rewardVideoAdCallBack("x");
        // Four calls leave three lines, so one of them gives up silently.
        EXPECT_THAT(takeLog(), ElementsAre("组件未完成基础初始化，不执行回调监听", "组件未初始化成功！",
                                           "rewardVideoAdCallBack result：x"));
        ZoltGameAnalytics::GameWin(1);
        // Without this the next round would add a second facade, which does not start the SDK
        // again.
        ZoltUtils::instance->object().destroyNow();
    }
}

TEST_F(StartUp, RefusesLaunchSettingsThatCannotWork) {
    // Desktop needs an analytics host, and one written as a plain http address is refused as well.
    EXPECT_THROW(applyLaunchSettings({.platform = Platform::Desktop}), engine::Error);
    EXPECT_THROW(applyLaunchSettings({.platform = Platform::Desktop, .analyticsHost = "http://a/"}),
                 engine::Error);

    // Android without Java is tried in a new process, since one that has started its machine keeps it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process must end by itself with code 0 and have the text on stderr. If the
    // settings were accepted, nothing would be printed and the match would fail. The changed
    // JAVA_HOME stays in the child.
    EXPECT_EXIT(
        {
            setenv("JAVA_HOME", "/nowhere", 1);
            try {
                applyLaunchSettings({.platform = Platform::Android});
            } catch (const engine::Error& refusal) {
                // stderr is unbuffered, so the text gets out although `_Exit` need not flush
                // anything.
                std::fputs(refusal.what(), stderr);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "install default-j");
}

TEST_F(StartUp, ReadsSettingsThroughTheirTextForm) {
    // Each value is turned into text and then parsed: true becomes "True", " 30 " and 30.0 both
    // give 30, but 30.5 is no whole number and throws. A null has no text form and throws even
    // when a string is asked for.
    start(R"("flag": true, "text": " 30 ", "whole": 30.0, "fraction": 30.5, "none": null, "list": [1])");
    takeLog();
    EXPECT_EQ(ZoltUtils::getConfigStrValue("flag"), "True");
    EXPECT_TRUE(ZoltUtils::getConfigBooleanValue("flag"));
    EXPECT_EQ(ZoltUtils::getConfigIntValue("text"), 30);
    EXPECT_EQ(ZoltUtils::getConfigIntValue("whole"), 30);
    EXPECT_EQ(ZoltUtils::getConfigFloatValue("fraction"), 30.5f);
    EXPECT_THROW(ZoltUtils::getConfigIntValue("fraction"), engine::Error);
    EXPECT_THROW(ZoltUtils::getConfigBooleanValue("list"), engine::Error);
    EXPECT_THROW(ZoltUtils::getConfigStrValue("none"), engine::Error);

    // An absent member is no error. With a default given, it is returned without a log line;
    // otherwise the result is -1 or an empty value, and the log names the parameter.
    EXPECT_EQ(ZoltUtils::getConfigStrValue("a", "default"), "default");
    EXPECT_EQ(ZoltUtils::getConfigIntValue("b"), -1);
    EXPECT_EQ(engine::jsonText(ZoltUtils::getConfigJsonArryValue("c")), "");
    EXPECT_THAT(takeLog(), ElementsAre("配置中没有b参数！", "配置中没有c参数！"));
}

TEST_F(StartUp, ASettingThatCannotBeReadCostsTheAdvertButNeverTheCaller) {
    // Each of the three values has a type or text that its reader refuses, and each request below
    // meets one of them. The errors are logged, no call throws, and the canvas stays empty.
    start(R"("first_show_ad_time": "soon", "auto_video_interval": [], "is_privacy": 2)");
    ZoltAdParame placement;
    ads().showBannerAd(ZoltAdLocation::Home);
    ZoltGameAnalytics::GameWin(1);
    ZoltUtils::showPrivacyWidget(&placement);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("first_show_ad_time"), HasSubstr("auto_video_interval"),
                                          HasSubstr("is_privacy")));
    EXPECT_EQ(canvas.childCount(), 0);
}

TEST_F(StartUp, CountsMillisecondsTowardsZero) {
    // 999.9 ms becomes 999. Below zero, -0.5 ms becomes 0, where rounding down would give -1.
    wallClock.set(engine::WallClock::Instant(std::chrono::microseconds(999'900)));
    EXPECT_EQ(ZoltUtils::ConvertDateTimeToLong(), 999);
    wallClock.set(engine::WallClock::Instant(std::chrono::microseconds(-500)));
    EXPECT_EQ(ZoltUtils::ConvertDateTimeToLong(), 0);
}

}  // namespace
}  // namespace sdk
