// The agent for the mini-game host. It plays rewarded videos through the host and records each of their steps
// as an advert event. Banners, interstitials and template adverts go to the facade's hooks; there is no icon.
#pragma once

#include "sdk/ads/configured_ad_agent.h"
#include "sdk/platform/mini_game_host.h"

namespace sdk {

class ZoltAdAgentWechat : public ConfiguredAdAgent {
public:
    void initAdConfig() override;
    void initRewardVideoAd();
    void showReardVideo(std::optional<RewardVideoCallBack> callBack) override;
    void showBannerTimerTask(int location, bool isTimerRefresh) override;
    void showCustomAd(const ZoltAdParame& adParame) override;
    void hideCustomAd(int location) override;

private:
    void removeBanner() override;
    void sendInterstitial(int location) override;
    void sendIcon(ZoltAdParame&) override {}
    void removeIcon() override {}

    void onVideoClosed(const std::string& adId, bool watchedToEnd);
    void onShowFailed(int code, const std::string& message);
    void failHeldVideo(const std::string& reason);

    std::shared_ptr<HostRewardedVideoAd> rewardedVideoAd;
    std::optional<RewardVideoCallBack> rewardVideoCallBack;  ///< Of the video being shown.
    HostSystemInfo sysInfo;
};

}  // namespace sdk
