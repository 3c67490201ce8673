// The agent for Android. It shows nothing itself: each advert is a static call on the Java bridge class, and
// the result of a rewarded video comes back as a message to the facade.
#pragma once

#include "engine/platform/java_vm.h"
#include "sdk/ads/configured_ad_agent.h"

namespace sdk {

class ZoltAdAgentNativeAndroid : public ConfiguredAdAgent {
public:
    void init() override;
    void initAdConfig() override;
    void showReardVideo(std::optional<RewardVideoCallBack>) override { call("showVideo"); }
    void showIntersititialVideoAd() override { call("showFullScreenVideo"); }
    void showBannerTimerTask(int location, bool isTimerRefresh) override;

private:
    void removeBanner() override { call("hideBanner", {""}); }
    void sendInterstitial(int) override { call("showInterstitial"); }
    void sendIcon(ZoltAdParame& adParame) override { call("showNativeIcon", {adParame.json()}); }
    void removeIcon() override { call("hideNativeIcon"); }

    friend void resetStaticState();

    /// Does nothing if the class was not found.
    static void call(const char* method, std::initializer_list<engine::JavaArgument> arguments = {});

    static inline std::optional<engine::JavaClass> androidJavaClass;
};

}  // namespace sdk
