/*
 * Carries out what the SDK asks of its platform. The base class writes the log lines; the Android
 * tool adds calls to Java methods and the mini-game tool calls to its host, while the debug tool
 * only logs and signs in. Start-up leads to emitServerInit, directly on Android and after the
 * analytics login elsewhere. Device details gather in a shared Json body, which the mini-game path
 * fills before it answers through the callback.
 */
#include "sdk/platform/platform_tools.h"

#include "engine/platform/json.h"
#include "engine/platform/key_value_store.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/android_java_class_helper.h"

namespace sdk {
namespace {

using engine::Json;

constexpr char kDeviceInfoDone[] = "微信获取设备信息完成";

std::string levelReportLine(const std::string& levelStatus, int level) {
    return fmt::format("关卡上报：#levelStatus={} #level={}", levelStatus, level);
}

void addDeviceFields(Json& body, const HostSystemInfo& info) {
    const std::size_t blank = info.system.find(' ');
    body["device_model"] = info.model;
    body["device_manufactory"] = info.brand;
    body["screen_height"] = info.screenHeight;
    body["screen_width"] = info.screenWidth;
    body["language"] = info.language;
    body["os"] = info.platform;
    // The version is what follows the first blank: "iOS 15.1" gives "15.1". A text without a blank
    // is kept whole.
    body["os_version_release"] = blank == std::string::npos ? info.system : info.system.substr(blank + 1);
    body["benchmarkLevel"] = info.benchmarkLevel;
}

// Keeps the field names of HostSystemInfo and serves the log alone; the caller's body gets its
// different names from addDeviceFields.
Json toJson(const HostSystemInfo& info) {
    return {{"model", info.model},
            {"brand", info.brand},
            {"screenHeight", info.screenHeight},
            {"screenWidth", info.screenWidth},
            {"language", info.language},
            {"platform", info.platform},
            {"system", info.system},
            {"benchmarkLevel", info.benchmarkLevel}};
}

// Whoever waits for the device details goes on after either outcome; after a failed login the body
// simply has no code. The captured pointer keeps the body alive until the host answers.
void logInToHost(const std::shared_ptr<Json>& body, const ResultCallBack& callBack) {
    MiniGameHost::current().login(
        [body, callBack](const std::string& code) {
            // The login code is a credential, so a fixed mask is logged in its place.
            logInfo("微信登录成功：{}", ZoltConstant::MaskedSecret);
            (*body)[ZoltConstant::LoginCodeMember] = code;
            // The code must be in the body by now, since the receiver may use the body at once.
            callBack(true, kDeviceInfoDone);
        },
        [callBack](const std::string& message) {
            callBack(true, kDeviceInfoDone);
            logInfo("微信登录失败：{}", message);
        });
}

}  // namespace

void LoggingTool::jumpMoreGame() {
    logInfo("点击了更多游戏挂件");
}

void LoggingTool::jumpPravicy() {
    logInfo("点击了隐私协议挂件");
}

void LoggingTool::exitGame() {
    logInfo("调用退出游戏功能");
}

void LoggingTool::vibrate(VibrateType vibrateType) {
    ZoltUtils::showLog(vibrateType == VibrateType::Short ? "调用了短震动" : "调用了长震动");
}

// The lambda holds bare pointers until the login answers, so both lines must outlive this call, as
// string literals do.
void LoggingTool::logInThenEmit(const char* successLine, const char* failureLine) {
    ZoltGameAnalytics::login([successLine, failureLine](bool success, const std::string&) {
        ZoltUtils::showLog(success ? successLine : failureLine,
                           success ? ZoltLogType::Info : ZoltLogType::Error);
        ZoltUtils::instance->emitServerInit();
    });
}

void ZoltToolNativeAndroid::init(const Json&) {
    try {
        // No login comes first here. A std::exception that leaves the call is logged and does not
        // reach the caller of init.
        ZoltUtils::instance->emitServerInit();
    } catch (const std::exception& failure) {
        logInfo("erro 初始化安卓端工具类异常！ #msg={}", failure.what());
    }
}

void ZoltToolNativeAndroid::jumpMoreGame() {
    LoggingTool::jumpMoreGame();
    AndroidJavaClassHelper::Instance().call("showNativeMoreGame");
}

void ZoltToolNativeAndroid::jumpPravicy() {
    LoggingTool::jumpPravicy();
    AndroidJavaClassHelper::Instance().call("showPrivacyAgreement");
}

void ZoltToolNativeAndroid::exitGame() {
    LoggingTool::exitGame();
    AndroidJavaClassHelper::Instance().call("gameExit");
}

void ZoltToolNativeAndroid::vibrate(VibrateType vibrateType) {
    LoggingTool::vibrate(vibrateType);
    AndroidJavaClassHelper::Instance().call(vibrateType == VibrateType::Short ? "vibrateShort"
                                                                              : "vibrateLong");
}

void ZoltToolNativeAndroid::ReportLevel(const std::string& levelStatus, int level) {
    ZoltUtils::showLog(levelReportLine(levelStatus, level));
    // The Java method takes the level first, the reverse of the order here.
    AndroidJavaClassHelper::Instance().call("eventLevel", {level, levelStatus});
}

void ZoltToolDebug::init(const Json&) {
    logInThenEmit("测试模式拉取配置成功", "测试模式拉取配置失败");
}

void ZoltToolDebug::ReportLevel(const std::string& levelStatus, int level) {
    logInfo("{}，成功！", levelReportLine(levelStatus, level));
}

void ZoltToolWechat::init(const Json&) {
    logFailureOf("the analytics login",
                 [] { logInThenEmit("微信获取服务器配置完成！", "微信拉取服务器配置失败"); });
}

void ZoltToolWechat::vibrate(VibrateType vibrateType) {
    MiniGameHost& host = MiniGameHost::current();
    vibrateType == VibrateType::Short ? host.vibrateShort() : host.vibrateLong();
    LoggingTool::vibrate(vibrateType);
}

void ZoltToolWechat::getDeviceInfo(std::shared_ptr<Json> jsonData, ResultCallBack callBack) {
    // The lambda captures `this`, so the tool must still exist when the host answers.
    MiniGameHost::current().start([this, jsonData, callBack](int) {
        systemInfo = MiniGameHost::current().systemInfo();
        addDeviceFields(*jsonData, systemInfo);
        logInfo("微信SDK初始化成功！");
        // A missing id reads as 0 and leads to the login; a stored 7 answers at once, without a
        // login code in the body.
        if (engine::store().getInt(ZoltConstant::ST_KEY_UID, 0) < 1) {
            logInToHost(jsonData, callBack);
        } else {
            callBack(true, kDeviceInfoDone);
        }
        logInfo("打印设备信息:{}", engine::jsonText(toJson(systemInfo)));
    });
}

}  // namespace sdk
