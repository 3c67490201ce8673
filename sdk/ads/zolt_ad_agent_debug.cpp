/*
 * Passes the base class's show and remove steps straight to `ZoltUtils::instance`, which therefore
 * has to exist before they run.
 */
#include "sdk/ads/zolt_ad_agent_debug.h"

#include "engine/platform/json.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {

ZoltAdAgentDebug::ZoltAdAgentDebug() {
    bannerRefreshLog_ = "服务器Banner 配置：#refreshBannerTime:";
    iconRefreshLog_ = "服务器原生悬浮ICON 配置：#icon_jump_native=";
}

// The switches are read first, and the timer is reached only with a non-empty list. A missing
// interval reads as -1, which starts no timer.
void ZoltAdAgentDebug::initAdConfig() {
    const engine::Json& configs = ZoltUtils::getConfigJsonArryValue(kLocationsKey);
    readLocationSwitches(configs);
    if (configs.is_discarded() || configs.empty()) return;
    startTimedInterstitial(ZoltUtils::getConfigFloatValue(kTimedInterstitialKey, -1));
}

// Answers inside the call itself, so the delegate runs before this returns.
void ZoltAdAgentDebug::showReardVideo(std::optional<RewardVideoCallBack> callBack) {
    if (callBack) callBack->onSuccess();
}

void ZoltAdAgentDebug::showBannerTimerTask(int, bool) {
    ZoltUtils::instance->createNativeBanner();
}

void ZoltAdAgentDebug::removeBanner() {
    ZoltUtils::instance->destroyBanner();
}

void ZoltAdAgentDebug::sendInterstitial(int) {
    ZoltUtils::instance->createNativeIntersitial();
}

void ZoltAdAgentDebug::sendIcon(ZoltAdParame& adParame) {
    ZoltUtils::instance->createNativeIcon(adParame);
}

void ZoltAdAgentDebug::removeIcon() {
    ZoltUtils::instance->destroyNativeIcon();
}

}  // namespace sdk
