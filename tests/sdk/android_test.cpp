// The Android variant against a real Java virtual machine.
#include <thread>

#include "engine/platform/json.h"
#include "sdk/platform/android_java_class_helper.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk {
namespace {

struct Android : SdkTest {
    /// The machine lasts as long as the process, so the stand-in for the app's side starts each test anew.
    Android() {
        settings.platform = Platform::Android;
        // The machine has to run before java() reaches for a class in it.
        engine::startJavaVm(settings.contentFolder / "bridge.jar");
        java().call("reset");
    }

    // Looked up at each call, so a test that swaps the instance changes what this returns too.
    static const engine::JavaClass& java() { return AndroidJavaClassHelper::Instance(); }

    // Gives one line for each call, in the order made, and leaves the Java side's record empty for
    // the next check.
    static Lines takeCalls() {
        Lines calls;
        std::istringstream text(java().callForText("takeCalls"));
        for (std::string line; std::getline(text, line);) calls.push_back(line);
        return calls;
    }
};

TEST_F(Android, StartsAtOnceAndAVideoIsAnsweredLaterOnTheMainThread) {
    // The emoji lies beyond 16 bits: Java holds it as a surrogate pair, which JNI's modified UTF-8
    // writes in six bytes instead of four. Bytes taken over unconverted would not equal this text.
    startWithText(R"({"channel": "商店😀"})");
    EXPECT_TRUE(ZoltUtils::commonIsInit);
    EXPECT_EQ(PlatUtils::native_channel, "商店😀");
    EXPECT_THAT(takeLog(),
                testing::IsSupersetOf({"当前平台为：Android", "(bare) ad_location_configs:no value"}));

    std::optional<std::thread::id> answeredOn;
    ads().showReardVideoAd(RewardVideoCallBack{[&] { answeredOn = std::this_thread::get_id(); }});
    // The answer must not arrive inside the request, and it has to come on the thread that runs
    // the frames, whichever thread Java answers from.
    EXPECT_FALSE(answeredOn);
    waitUntil([&] { return answeredOn.has_value(); });
    EXPECT_EQ(answeredOn, std::this_thread::get_id());

    java().call("setVideoResult", {R"({"code": 0, "msg": "跳过"})"});
    ads().showReardVideoAd(video());
    waitUntil([&] { return !outcomes.empty(); });
    EXPECT_THAT(outcomes, ElementsAre("video failed: 跳过"));

    // A win asks for its interstitial before it reports the level, as the order of the calls
    // shows.
    ZoltGameAnalytics::GameStart(5);
    ZoltGameAnalytics::GameWin(5);
    EXPECT_THAT(takeCalls(),
                ElementsAre("getLocalConfig()", "showVideo()", "showVideo()", "eventLevel(5, start)",
                            "showInterstitial()", "eventLevel(5, complete)"));
    EXPECT_FALSE(http.busy());
}

TEST_F(Android, EveryRequestReachesItsJavaMethod) {
    start(R"("banner_refresh_time": 5, "native_icon_refresh_time": 60, "interval_time_show_cp": 6)");
    takeCalls();
    ads().showBannerAd(1);
    // The screen grows between the request and its refresh, so the first JSON has a height of 1920
    // and the second 2340: the size is read at each sending. Within the 6 seconds the banner
    // refreshes once, at 5, and the timed interstitial comes once, at 6.
    scene.screenSize = {1080, 2340};
    run(6);
    ads().hideBannerAd();
    // The parent reaches Java as null although one is given, and 0.8f arrives as 0.8, where plain
    // widening to double would give 0.800000011920929.
    ads().showNativeIconAd(std::make_shared<ZoltAdParame>(&canvas, 0, 150, -1, -1, 0.8f));
    ads().hideNativeIcon();
    ads().showIntersitialVideoAd();
    ads().showCustomAd(ZoltAdParame());
    EXPECT_THAT(
        takeCalls(),
        ElementsAre(
            R"(showBanner({"location":1,"isTimeRefresh":false,"parent":null,"left":-1,"top":-1,)"
            R"("right":-1,"bottom":-1,"scale":1,"winSizeWidth":1080,"winSizeHeight":1920}))",
            testing::ContainsRegex(R"(^showBanner.*"isTimeRefresh":true.*"winSizeHeight":2340)"),
            "showInterstitial()", "hideBanner()",
            testing::ContainsRegex(R"(^showNativeIcon.*"parent":null,"left":0,"top":150.*"scale":0.8,)"),
            "hideNativeIcon()", "showFullScreenVideo()"));

    takeLog();
    ZoltUtils::vibrate();
    ZoltUtils::vibrate(VibrateType::Long);
    ZoltUtils::zoltTool->jumpMoreGame();
    ZoltUtils::zoltTool->jumpPravicy();
    ZoltUtils::exitGame();
    ZoltGameAnalytics::EventWithName("a");
    ZoltGameAnalytics::EventWithNameAndstringValue("b", "文");
    ZoltGameAnalytics::EventWithNameAndIntValue("c", 2.5f);
    ZoltGameAnalytics::EventWithNameAndJsonValue("d", {{"k", 1}});
    EXPECT_THAT(takeLog(), ElementsAre("调用了短震动", "调用了长震动", "点击了更多游戏挂件",
                                       "点击了隐私协议挂件", "调用退出游戏功能", "上报自定义事件:a",
                                       "上报带字符串参数自定义事件:#name=b #value=文",
                                       "上报带数字参数自定义事件:#name=c #value=2.5",
                                       "上报带JSON对象参数自定义事件:#name=d #value=JSON object"));
    EXPECT_THAT(
        takeCalls(),
        ElementsAre("vibrateShort()", "vibrateLong()", "showNativeMoreGame()", "showPrivacyAgreement()",
                    "gameExit()", "eventWithName(a)", "eventWithNameAndstringValue(b, 文)",
                    "eventWithNameAndIntValue(c, 2.5)", R"(eventWithNameAndJsonValue(d, {"k":1}))"));
}

TEST_F(Android, FailuresOnEitherSideOfTheBridgeAreContained) {
    // An entry without members breaks off the setup of the Android side with a log line, but the
    // SDK still counts as started.
    start(R"("ad_location_configs": [{}])");
    EXPECT_THAT(takeLog().back(), testing::StartsWith("erro 初始化安卓端工具类异常！ #msg="));
    EXPECT_TRUE(ZoltUtils::commonIsInit && ZoltUtils::instance->object().survivesSceneLoads);

    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<engine::Error>(HasSubstr(text));
    };
    // Each Java exception becomes an engine::Error that names its class. JNI permits hardly any
    // call while an exception is pending, so each has to be cleared for the next call to work.
    EXPECT_THAT([] { engine::JavaClass("no.such.Class"); }, failsWith("NoClassDefFoundError"));
    EXPECT_THAT([] { java().call("showVideo", {1}); }, failsWith("NoSuchMethodError"));
    EXPECT_THAT([] { engine::JavaClass("java.lang.System").callForText("getProperty", {""}); },
                failsWith("IllegalArgumentException"));

    // 2 << 20 makes 2,097,152 brackets. The error is about the length and not the nesting, and the
    // callback is not run.
    java().call("setVideoResult", {std::string(2 << 20, '[')});
    ads().showReardVideoAd(video());
    waitUntil([&] { return !log.errors.empty(); });
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("longer than")));
    EXPECT_THAT(outcomes, IsEmpty());

    // java.lang.Object has neither method, so both calls fail in the bridge, yet they return and
    // leave one error each.
    AndroidJavaClassHelper::setInstance(engine::JavaClass("java.lang.Object"));
    ZoltUtils::vibrate();
    ZoltGameAnalytics::GameWin(1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("vibrateShort"), HasSubstr("eventLevel")));
}

}  // namespace
}  // namespace sdk
