/*
 * Starts the SDK, tells listeners when it is ready, and passes on device calls and Java messages.
 * Activation runs init, which loads the configuration, creates the advert manager and the platform
 * tool, and then lets the tool initialise itself. emitServerInit sets commonIsInit and runs the
 * queued listeners, among them the one that starts the adverts. After a failed start-up the
 * manager and tool are not created, so vibration, exit and reward results do nothing.
 */
#include "sdk/core/zolt_utils.h"

#include "engine/core/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/java_vm.h"
#include "engine/platform/json.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "sdk/platform/plat_utils.h"
#include "sdk/platform/platform_tools.h"

namespace sdk {
namespace {

std::unique_ptr<ZoltTool> makePlatformTool() {
    if (PlatUtils::isAndroid()) {
        logInfo("当前平台为：Android");
        return std::make_unique<ZoltToolNativeAndroid>();
    }
    if (PlatUtils::isWechat) {
        logInfo("当前平台为：微信小游戏");
        return std::make_unique<ZoltToolWechat>();
    }
    logInfo("当前平台为：编辑器");
    return std::make_unique<ZoltToolDebug>();
}

/// The facade's own server-init listener.
void startAdverts() {
    ZoltUtils::show_log_to_console = ZoltUtils::getConfigBooleanValue("show_log_to_console", false);
    logInfo("组件配置初始化完成，执行广告配置初始化！");
    ZoltUtils::adManager->initAdConfig();
}

}  // namespace

void ZoltUtils::describe(engine::Archive& archive) {
    archive(moreGamesWidgetPrefabs, privacyWidgetPrefabs, nativeBannerAdPrefabs, nativeIntersitialAdPrefabs,
            nativeIconAdPrefabs);
}

void ZoltUtils::init() {
    luanch_time = ConvertDateTimeToLong();
    // While a facade lives, a second one only refreshes the launch time, so the running
    // configuration, manager and tool are not replaced.
    if (instance) return;
    logInfo("Zolt广告组件， 版本：{} init", version);
    instance = this;
    engine::deliverJavaMessagesTo(&engine::scene());
    engine::logPlain("VEMRA_ANDROID");

    // Must come before loadConfig, which outside Android writes the jorn_app_id into this object.
    config.emplace();
    configJsonData = loadConfig();
    if (!configJsonData || !config->init_local_config(*configJsonData)) {
        showLog("本地配置验证失败，请先检查本地配置！", ZoltLogType::Error);
        return;
    }
    logInfo("本地配置文件：{}", engine::jsonText(*configJsonData));

    adManager = std::make_unique<ZoltAdManager>();
    zoltTool = makePlatformTool();
    // Registration is dropped while there is no tool, so this follows its creation. It precedes
    // the tool's init so that the adverts' listener is already waiting if that call announces
    // success at once.
    registerServerInitEvent(startAdverts);
    zoltTool->init(*configJsonData);
    object().survivesSceneLoads = true;
}

void ZoltUtils::onDestroy() {
    // A duplicate facade that goes away must not cut off the messages of the one in use.
    if (instance.get() == this) engine::deliverJavaMessagesTo(nullptr);
}

void ZoltUtils::registerServerInitEvent(std::function<void()> action) {
    if (!zoltTool) {
        logInfo("组件未完成基础初始化，不执行回调监听");
    } else if (commonIsInit) {
        action();
    } else {
        serverInitEvents.push_back(std::move(action));
    }
}

void ZoltUtils::emitServerInit() {
    logInfo("组件初始化成功！");
    // Set before the listeners run: one that registers another action then has it run at once,
    // instead of adding it to the list that is cleared below. The loop walks a copy, so changes to
    // the list cannot disturb it.
    commonIsInit = true;
    for (const auto& listener : std::vector(serverInitEvents)) listener();
    serverInitEvents.clear();
}

bool ZoltUtils::checkCommonIsInit() {
    if (!commonIsInit) logInfo("组件未初始化成功！");
    return commonIsInit;
}

std::int64_t ZoltUtils::ConvertDateTimeToLong() {
    const auto sinceEpoch = engine::WallClock::current().utcNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::string ZoltUtils::agenerteUUID() {
    return engine::newGuid();
}

void ZoltUtils::vibrate(VibrateType vibrateType) {
    // A device that refuses must not end the step of the car that asked.
    if (zoltTool) logFailureOf("a vibration", [&] { zoltTool->vibrate(vibrateType); });
}

void ZoltUtils::exitGame() {
    if (zoltTool) zoltTool->exitGame();
}

void ZoltUtils::sendGetRequest(std::string url, std::optional<HttpRequestCallBack> callBack) {
    instance->startRoutine(ZoltHttpRequest::GetRequest(std::move(url), std::move(callBack)));
}

void ZoltUtils::sendPostRequest(std::string url, engine::HttpForm form,
                                std::optional<HttpRequestCallBack> callBack) {
    instance->startRoutine(
        ZoltHttpRequest::PostRequest(std::move(url), std::move(form), std::move(callBack)));
}

void ZoltUtils::rewardVideoAdCallBack(std::string_view result) {
    logInfo("rewardVideoAdCallBack result：{}", result);
    // Java messages are routed here before the configuration is checked, so a result can find no
    // manager.
    if (adManager) adManager->rewardVideoAdCallBack(result);
}

bool ZoltUtils::onMessage(std::string_view method, std::string_view text) {
    if (method == "rewardVideoAdCallBack") {
        rewardVideoAdCallBack(text);
    } else if (method == "MivoEventAd") {
        MivoEventAd(text);
    } else if (method == "MivoEventAdWithObj") {
        MivoEventAdWithObj(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace sdk
