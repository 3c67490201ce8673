// What the three agents have in common: the switches of each location, the refreshing of the banner and the
// floating icon, and the timed interstitial. An agent adds the last step, which shows or hides the advert.
// Its timers refer to it, so it has to live as long as they run.
#pragma once

#include <map>

#include "engine/platform/json_fwd.h"
#include "sdk/ads/ad_agent.h"
#include "sdk/core/zolt_timer.h"

namespace sdk {

class ConfiguredAdAgent : public AdAgent {
public:
    void showBannerAd(const ZoltAdParame& adParame) override;
    void hideBannerAd() override;
    void showIntersititialAd(const ZoltAdParame& adParame) override;
    engine::SceneObject* showNativeIcon(std::shared_ptr<ZoltAdParame> adParame) override;
    void hideNativeIcon() override;

    // Most platforms have nothing to do for these.
    void init() override {}
    void showIntersititialVideoAd() override {}
    void showCustomAd(const ZoltAdParame&) override {}
    void hideCustomAd(int) override {}

    /// Sends the banner, at first and at each refresh.
    virtual void showBannerTimerTask(int location, bool isTimerRefresh) = 0;

protected:
    static constexpr std::string_view kLocationsKey = "ad_location_configs";
    static constexpr std::string_view kTimedInterstitialKey = "interval_time_show_cp";

    /// The heads of the log lines that give the two refresh times.
    std::string_view bannerRefreshLog_ = "服务器Banner 配置：#refreshBannerTime";
    std::string_view iconRefreshLog_ = "服务器原生悬浮ICON 配置：#native_icon_refresh_time=";

    virtual void removeBanner() = 0;
    virtual void sendInterstitial(int location) = 0;

    /// Before the icon is first sent. A platform that places it by itself wants the screen's size, no parent.
    virtual void prepareIcon(ZoltAdParame& adParame);
    virtual void sendIcon(ZoltAdParame& adParame) = 0;
    virtual void removeIcon() = 0;

    /// Reads the switches, gives `log` a line about them, and starts the timed interstitial in whole seconds.
    void readConfiguration(void (*log)(std::string_view));

    /// An element that cannot be read, or repeats a location, is an Error; those before it stay.
    void readLocationSwitches(const engine::Json& configs);

    /// Does nothing unless `seconds` is positive. Nothing ever stops it.
    static void startTimedInterstitial(float seconds);

private:
    ZoltAdConfig switchesOf(int location) const;

    std::map<int, ZoltAdConfig> adConfigs;
    int refreshBannerTimer = ZoltTimer::kNoTimer;
    int refreshIconTimer = ZoltTimer::kNoTimer;
};

}  // namespace sdk
