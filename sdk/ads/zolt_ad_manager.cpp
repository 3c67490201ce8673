/*
 * Chooses the advert agent at start-up, then decides whether a request may reach it. Show requests
 * need an initialised SDK and a finished start-up delay, and interstitials also their spacing;
 * hide requests need only the initialised SDK. A rewarded video takes its own route: its callback
 * is stored in `rewardVideoCallBackObj` before the agent is asked, for `rewardVideoAdCallBack` to
 * answer.
 */
#include "sdk/ads/zolt_ad_manager.h"

#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "sdk/ads/zolt_ad_agent_debug.h"
#include "sdk/ads/zolt_ad_agent_native_android.h"
#include "sdk/ads/zolt_ad_agent_wechat.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {
namespace {

using engine::floatText;

constexpr int kWatchedToEnd = 1;

std::unique_ptr<AdAgent> makePlatformAgent() {
    if (PlatUtils::isAndroid()) return std::make_unique<ZoltAdAgentNativeAndroid>();
    if (PlatUtils::isWechat) return std::make_unique<ZoltAdAgentWechat>();
    return std::make_unique<ZoltAdAgentDebug>();
}

/// Runs `request` if the SDK is initialised, and keeps its failure from the caller.
template <class Request>
void whenInitialised(Request request) {
    if (ZoltUtils::checkCommonIsInit()) logFailureOf("an advert request", request);
}

// Missing, zero and negative settings alike give `otherwise`.
float positiveSetting(std::string_view key, float otherwise) {
    const float value = ZoltUtils::getConfigFloatValue(key, 0);
    return value > 0 ? value : otherwise;
}

// Cuts the fraction off: 1999 ms count as 1 second.
std::int64_t wholeSeconds(std::int64_t milliseconds) {
    return milliseconds / 1000;
}

}  // namespace

void ZoltAdManager::init() {
    logInfo("ZoltAdManager init!");
    adAgent = customAgent ? customAgent() : makePlatformAgent();
    adAgent->init();
}

// With a delay of 30, a request 29,999 ms after launch counts 29 seconds and is refused; from
// 30,000 ms on it passes.
bool ZoltAdManager::checkShowAdTime() {
    if (!ZoltUtils::checkCommonIsInit()) return false;
    const std::int64_t elapsed = wholeSeconds(ZoltUtils::ConvertDateTimeToLong() - ZoltUtils::luanch_time);
    const float delay = positiveSetting("first_show_ad_time", 0);
    logInfo("验证当前广告显示时间：#showAdTime={} #interval={}", floatText(delay), elapsed);
    return delay <= static_cast<float>(elapsed);
}

// Only a request that passes moves the time, so refused ones do not push the next interstitial
// back. With a spacing of 60, 59,400 ms count as 59 and are refused. No spacing reads as -1, which
// holds nothing back. The initial time of 0 lies decades ago, so the first request passes any
// ordinary spacing.
bool ZoltAdManager::checkInsertAdTime() {
    if (!ZoltUtils::checkCommonIsInit()) return false;
    const float spacing = positiveSetting("interstitial_show_interval_time", -1);
    const std::int64_t now = ZoltUtils::ConvertDateTimeToLong();
    const std::int64_t elapsed = wholeSeconds(now - _insertLastShowTime);
    logInfo("验证当前插屏广告显示时间：#showAdTime={} #interval={}", floatText(spacing), elapsed);
    if (spacing > static_cast<float>(elapsed)) return false;
    _insertLastShowTime = now;
    return true;
}

void ZoltAdManager::showBannerAd(int location) {
    logInfo("展示Banner广告 #location={}", location);
    whenInitialised([&] {
        if (checkShowAdTime()) adAgent->showBannerAd(ZoltAdParame(location, false));
    });
}

void ZoltAdManager::hideBannerAd() {
    whenInitialised([&] {
        logInfo("隐藏Banner广告");
        adAgent->hideBannerAd();
    });
}

void ZoltAdManager::showIntersititialAd(int location) {
    logInfo("展示插屏广告 #location={}", location);
    whenInitialised([&] {
        // The order matters: a request refused by the start-up delay must not use up the spacing,
        // which `checkInsertAdTime` restarts as it passes.
        if (!checkShowAdTime() || !checkInsertAdTime()) return;
        // Holds its own copy of the parameters, because the timer may run it after this function
        // has returned. The gates are not asked again then, and the spacing counts from the
        // request.
        const auto show = [this, adParame = ZoltAdParame(location, false)] {
            adAgent->showIntersititialAd(adParame);
        };
        const float delay = ZoltUtils::getConfigFloatValue("interstitial_delay_show_time", 0);
        if (delay <= 0) return show();
        logInfo("延迟：{}秒，展示插屏广告 #location={}", floatText(delay), location);
        ZoltTimer::SetTimeout(delay, show);
    });
}

void ZoltAdManager::showIntersitialVideoAd() {
    logInfo("展示插屏视频广告");
    whenInitialised([&] {
        if (checkShowAdTime()) adAgent->showIntersititialVideoAd();
    });
}

engine::SceneObject* ZoltAdManager::showNativeIconAd(std::shared_ptr<ZoltAdParame> adParame) {
    logInfo("展示原生悬浮ICON广告");
    whenInitialised([&] {
        if (!checkShowAdTime()) return;
        // A missing setting reads as -1, so the icon is off unless a refresh time of at least 1 is
        // configured.
        if (ZoltUtils::getConfigIntValue("native_icon_refresh_time", -1) < 1) {
            return logInfo("服务器未开启原生悬浮ICON");
        }
        adAgent->showNativeIcon(std::move(adParame));
    });
    return nullptr;
}

void ZoltAdManager::hideNativeIcon() {
    whenInitialised([&] {
        logInfo("隐藏原生悬浮ICON广告");
        adAgent->hideNativeIcon();
    });
}

void ZoltAdManager::showCustomAd(const ZoltAdParame& adParame) {
    whenInitialised([&] {
        if (!checkShowAdTime()) return;
        logInfo("显示原生模版广告");
        adAgent->showCustomAd(adParame);
    });
}

void ZoltAdManager::hideCustomAd(int location) {
    whenInitialised([&] {
        logInfo("隐藏原生模版广告");
        adAgent->hideCustomAd(location);
    });
}

void ZoltAdManager::showReardVideoAd(std::optional<RewardVideoCallBack> callBack) {
    logInfo("展示激励视频广告");
    // Checked here and not through `whenInitialised`, because a refused request still owes its
    // callback an answer.
    if (!ZoltUtils::checkCommonIsInit()) {
        if (callBack) callBack->onFail(kVideoLoadFailed);
        return;
    }
    const bool holdsItsCallback = callBack.has_value();
    // Stored before the agent is asked, so a result that arrives during the call finds it. A
    // request without a callback leaves an earlier one waiting.
    if (holdsItsCallback) rewardVideoCallBackObj = callBack;
    bool asked = false;
    logFailureOf("an advert request", [&] {
        adAgent->showReardVideo(std::move(callBack));
        asked = true;
    });
    // No result is coming for a request that failed: a later one must not pay this request's delegate.
    if (!asked && holdsItsCallback) rewardVideoCallBackObj.reset();
}

void ZoltAdManager::rewardVideoAdCallBack(std::string_view result) {
    const engine::Json parsed = engine::parseJson(result);
    const int code = engine::parseInt(memberText(parsed, "code"));
    const std::string msg = memberText(parsed, "msg");
    logInfo("rewardVideoAdCallBack #code={} #msg={}", code, msg);

    // Taken out first: the delegate may ask for another video, or fail.
    const auto held = std::exchange(rewardVideoCallBackObj, std::nullopt);
    // Code 1 calls `onSuccess`; code 0 with the message "closed" calls `onFail` with "closed".
    // With nothing held, the result is only logged.
    if (held) code == kWatchedToEnd ? held->onSuccess() : held->onFail(msg);
}

}  // namespace sdk
