// The analytics client's reports of levels and custom events, and the advert that ends a level.
#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/android_java_class_helper.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {
namespace {

using engine::Json;

constexpr int kCustomEventType = 2;

// postEvent sends the number itself as event_value_type, so renumbering changes what the server
// receives.
enum class EventValueType { None = 0, Number = 1, Text = 2, JsonText = 3 };

/// Adds the common members and posts. The reply is only logged.
void post(const std::string& url, Json body, const char* successLine, const char* failureLine) {
    ZoltGameAnalytics::getStaticParame(body);
    // The lambda copies the two line pointers, not their text, and may run after post has
    // returned, so callers must pass text that lives on, such as literals.
    ZoltGameAnalytics::connect(url, body, [=](bool success, const std::string&) {
        ZoltGameAnalytics::showLog(success ? successLine : failureLine);
    });
}

void reportLevel(int level, const std::string& status) {
    if (!ZoltGameAnalytics::checkSwitch()) return;
    if (PlatUtils::isAndroid()) {
        // What the Java side throws costs the report, not the player's reward that follows.
        return logFailureOf("a level report", [&] {
            AndroidJavaClassHelper::Instance().call("eventLevel", {level, status});
        });
    }
    // checkSwitch has returned true off Android, so ZoltUtils::config is set, as getStaticParame
    // requires.
    post(ZoltGameAnalytics::EVENT_LEVEL_URL(), EventLevelInfo(level, status).toJsonData(),
         "上报关卡事件成功:", "上报关卡事件失败:");
}

// Without a value the member event_value is left out, not sent as null: the name "jump" with None
// gives event_key "jump", event_type 2 and event_value_type 0.
void postEvent(const std::string& name, EventValueType type, const Json& value = {}) {
    Json body = {{"event_key", name}, {"event_type", kCustomEventType}};
    if (type != EventValueType::None) body["event_value"] = value;
    body["event_value_type"] = static_cast<int>(type);
    post(ZoltGameAnalytics::EVENT_URL(), std::move(body), "上报自定义事件成功:", "上报自定义事件失败:");
}

// Sends one value either to the named Java method or over HTTP. Callers run checkSwitch first,
// since the test is not repeated here.
template <class Value>
void reportEvent(const char* javaMethod, const std::string& name, EventValueType type, const Value& value) {
    if (PlatUtils::isAndroid()) return AndroidJavaClassHelper::Instance().call(javaMethod, {name, value});
    postEvent(name, type, value);
}

// Picks one of three adverts. With interval 3 and occasion "success", winning level 6 brings a
// video, while losing level 6 or winning level 7 brings the plain interstitial. With the default
// interval of -1 no video is due.
void pickGameOverAd(const std::string& levelStatus, int level) {
    const int interval = ZoltUtils::getConfigIntValue("auto_video_interval", -1);
    const std::string occasion = ZoltUtils::getConfigStrValue("auto_video_show_type", "all");
    const std::string videoType = ZoltUtils::getConfigStrValue("auto_video_type", "full_video");
    // An occasion other than "all", "success" or "fail" fits no outcome and so rules out the
    // video.
    const bool fitsOutcome = occasion == "all" ||
                             (occasion == "success" && levelStatus == LevelStatus::GameWin) ||
                             (occasion == "fail" && levelStatus == LevelStatus::GameFail);
    // The interval is tested first, which keeps zero out of the % operation. Level 0 counts as a
    // multiple of every interval.
    const bool videoDue = interval >= 1 && level % interval == 0 && fitsOutcome;

    // Without a manager the choice is only logged.
    ZoltAdManager* manager = ZoltUtils::adManager.get();
    if (!videoDue) {
        logInfo("结算显示插屏广告！");
        if (manager) manager->showIntersititialAd(ZoltAdLocation::Over);
    } else if (videoType == "reward_video") {
        logInfo("结算显示激励视频广告！");
        if (manager) manager->showReardVideoAd();
    } else {
        logInfo("结算显示插屏视频广告！");
        if (manager) manager->showIntersitialVideoAd();
    }
}

}  // namespace

void ZoltGameAnalytics::GameStart(int level) {
    // Set ahead of the switch test in reportLevel, so the level is kept even when nothing is
    // reported.
    cur_level = level;
    logInfo("GameStart #level={}", level);
    reportLevel(level, LevelStatus::GameStart);
}

void ZoltGameAnalytics::GameWin(int level) {
    logInfo("GameWin #level={}", level);
    showGameOverAd(LevelStatus::GameWin, level);
    reportLevel(level, LevelStatus::GameWin);
}

void ZoltGameAnalytics::GameFail(int level) {
    logInfo("GameFail #level={}", level);
    showGameOverAd(LevelStatus::GameFail, level);
    reportLevel(level, LevelStatus::GameFail);
}

void ZoltGameAnalytics::showGameOverAd(const std::string& levelStatus, int level) {
    // A setting that cannot be read costs the advert, not the report and the player's reward that follow.
    logFailureOf("the game-over advert", [&] { pickGameOverAd(levelStatus, level); });
}

void ZoltGameAnalytics::EventWithName(const std::string& name) {
    logInfo("上报自定义事件:{}", name);
    if (!checkSwitch()) return;
    if (PlatUtils::isAndroid()) return AndroidJavaClassHelper::Instance().call("eventWithName", {name});
    postEvent(name, EventValueType::None);
}

void ZoltGameAnalytics::EventWithNameAndstringValue(const std::string& name, const std::string& value) {
    if (!checkSwitch()) return;
    logInfo("上报带字符串参数自定义事件:#name={} #value={}", name, value);
    reportEvent("eventWithNameAndstringValue", name, EventValueType::Text, value);
}

void ZoltGameAnalytics::EventWithNameAndIntValue(const std::string& name, float value) {
    if (!checkSwitch()) return;
    logInfo("上报带数字参数自定义事件:#name={} #value={}", name, engine::floatText(value));
    // The value goes out as a float; floatText serves only the log line.
    reportEvent("eventWithNameAndIntValue", name, EventValueType::Number, value);
}

void ZoltGameAnalytics::EventWithNameAndJsonValue(const std::string& name, const Json& value) {
    if (!checkSwitch()) return;
    // textForm throws on null, hence the empty text; an object is logged as "JSON object", without
    // its content.
    logInfo("上报带JSON对象参数自定义事件:#name={} #value={}", name, value.is_null() ? "" : textForm(value));
    // The value is serialised first, so event_value is a string holding JSON text, not a nested
    // object.
    reportEvent("eventWithNameAndJsonValue", name, EventValueType::JsonText, engine::jsonText(value));
}

}  // namespace sdk
