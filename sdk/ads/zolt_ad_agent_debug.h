// The agent for the editor and for every platform without an advert network. It shows the facade's own views
// in place of adverts and grants each rewarded video at once.
#pragma once

#include "sdk/ads/configured_ad_agent.h"

namespace sdk {

class ZoltAdAgentDebug : public ConfiguredAdAgent {
public:
    ZoltAdAgentDebug();

    /// Unlike the other agents', its timed interstitial needs listed locations and may take a fraction.
    void initAdConfig() override;
    void showReardVideo(std::optional<RewardVideoCallBack> callBack) override;
    void showBannerTimerTask(int location, bool isTimerRefresh) override;

private:
    void removeBanner() override;
    void sendInterstitial(int location) override;
    void prepareIcon(ZoltAdParame&) override {}
    void sendIcon(ZoltAdParame& adParame) override;
    void removeIcon() override;
};

}  // namespace sdk
