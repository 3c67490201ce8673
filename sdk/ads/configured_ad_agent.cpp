/*
 * Applies the configuration to advert requests and renews the banner and the icon with repeating
 * timers. readConfiguration fills the table of switches that banner and interstitial requests
 * consult; the showing itself is left to calls such as showBannerTimerTask, sendInterstitial and
 * sendIcon. Banner and icon have one refresh timer each, stopped before a new one starts and when
 * the advert is hidden.
 */
#include "sdk/ads/configured_ad_agent.h"

#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {
namespace {

constexpr int kTimedInterstitialLocation = 99999;
constexpr int kDefaultIconSeconds = 15;
constexpr int kTooFewIconSeconds = 3;

// Forgets the id as it clears the timer, so that a second stop does not pass the old one again.
void stop(int& timer) {
    ZoltTimer::ClearTimer(std::exchange(timer, ZoltTimer::kNoTimer));
}

int repeat(int seconds, Action action) {
    return ZoltTimer::SetInterval(static_cast<float>(seconds), std::move(action), ZoltTimer::kForever);
}

}  // namespace

void ConfiguredAdAgent::readConfiguration(void (*log)(std::string_view)) {
    const engine::Json& configs = ZoltUtils::getConfigJsonArryValue(kLocationsKey);
    log("ad_location_configs:" + ZoltUtils::getConfigStrValue(kLocationsKey, "no value"));
    readLocationSwitches(configs);
    startTimedInterstitial(static_cast<float>(ZoltUtils::getConfigIntValue(kTimedInterstitialKey, -1)));
}

void ConfiguredAdAgent::readLocationSwitches(const engine::Json& configs) {
    adConfigs.clear();
    // Without the setting the table stays empty, and every location has the default switches,
    // which allow both kinds.
    if (configs.is_discarded()) return;
    if (!configs.is_array()) engine::fail("the setting \"{}\" is not an array", kLocationsKey);
    for (const engine::Json& element : configs) {
        ZoltAdConfig switches;
        switches.show_banner_ad = engine::parseBool(memberText(element, "show_banner_ad"));
        switches.show_intersitial_ad = engine::parseBool(memberText(element, "show_intersitial_ad"));
        switches.location = engine::parseInt(memberText(element, "location"));
        // emplace keeps the first entry and refuses the second, so a repeated location is reported
        // instead of silently dropped.
        if (!adConfigs.emplace(switches.location, switches).second) {
            engine::fail("the setting \"{}\" lists location {} twice", kLocationsKey, switches.location);
        }
    }
}

void ConfiguredAdAgent::startTimedInterstitial(float seconds) {
    // The setting defaults to -1, which means no timed interstitial.
    if (seconds <= 0) return;
    const auto tick = [] {
        logInfo("定时调用插屏广告！");
        // Goes through the manager, which decides what reaches an agent, instead of sending the
        // advert directly.
        ZoltUtils::adManager->showIntersititialAd(kTimedInterstitialLocation);
    };
    ZoltTimer::SetInterval(seconds, tick, ZoltTimer::kForever);
}

// An unlisted location gets a default entry, so its log line shows #location=-1.
ZoltAdConfig ConfiguredAdAgent::switchesOf(int location) const {
    const auto listed = adConfigs.find(location);
    return listed == adConfigs.end() ? ZoltAdConfig() : listed->second;
}

void ConfiguredAdAgent::showBannerAd(const ZoltAdParame& adParame) {
    const int location = adParame.location;
    const ZoltAdConfig switches = switchesOf(location);
    logInfo("当前位置服务器Banner的配置：{}", switches.text());
    if (!switches.show_banner_ad) {
        logInfo("当前位置不显示Banner！");
        // Also takes down a banner that an earlier location put up, and ends its refresh.
        return hideBannerAd();
    }
    showBannerTimerTask(location, false);

    stop(refreshBannerTimer);
    const int seconds = ZoltUtils::getConfigIntValue("banner_refresh_time", -1);
    logInfo("{}{}", bannerRefreshLog_, seconds);
    if (seconds < 1) return;
    // The location is captured by value, because the parameter may be gone by the first tick.
    refreshBannerTimer = repeat(seconds, [this, seconds, location] {
        logInfo("定时{}秒刷新Banner！", seconds);
        showBannerTimerTask(location, true);
    });
}

void ConfiguredAdAgent::hideBannerAd() {
    // Without this the next tick would bring the banner back.
    stop(refreshBannerTimer);
    removeBanner();
}

void ConfiguredAdAgent::showIntersititialAd(const ZoltAdParame& adParame) {
    const ZoltAdConfig switches = switchesOf(adParame.location);
    logInfo("当前位置服务器插屏的配置：{}", switches.text());
    if (!switches.show_intersitial_ad) return logInfo("当前位置不显示插屏！");
    sendInterstitial(adParame.location);
}

// Changes the caller's own parameter. Refreshes do not pass through here, so they keep the screen
// size taken now.
void ConfiguredAdAgent::prepareIcon(ZoltAdParame& adParame) {
    adParame.takeScreenSize();
    adParame.parent = {};
}

engine::SceneObject* ConfiguredAdAgent::showNativeIcon(std::shared_ptr<ZoltAdParame> adParame) {
    if (!adParame) engine::fail("the floating icon needs a placement");
    prepareIcon(*adParame);
    sendIcon(*adParame);

    stop(refreshIconTimer);
    int seconds = ZoltUtils::getConfigIntValue("native_icon_refresh_time", kDefaultIconSeconds);
    logInfo("{}{}", iconRefreshLog_, seconds);
    // A setting of 3 becomes 15, while 4 is kept.
    if (seconds <= kTooFewIconSeconds) {
        logInfo("悬浮ICON必须大于3秒，当前默认为15秒刷新");
        seconds = kDefaultIconSeconds;
    }
    // The timer shares ownership of the parameter, which therefore lives at least as long as the
    // refresh needs it.
    refreshIconTimer = repeat(seconds, [this, seconds, adParame] {
        logInfo("定时{}秒刷新ICON！", seconds);
        sendIcon(*adParame);
    });
    return nullptr;
}

void ConfiguredAdAgent::hideNativeIcon() {
    stop(refreshIconTimer);
    removeIcon();
}

}  // namespace sdk
