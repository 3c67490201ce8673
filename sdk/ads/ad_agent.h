// An agent shows, in its platform's way, the adverts that the advert manager has let through. The manager
// owns the one agent.
#pragma once

#include <memory>

#include "sdk/ads/ad_types.h"

namespace sdk {

class AdAgent {
public:
    virtual ~AdAgent() = default;

    virtual void init() = 0;
    virtual void showBannerAd(const ZoltAdParame& adParame) = 0;
    virtual void hideBannerAd() = 0;
    virtual void showIntersititialAd(const ZoltAdParame& adParame) = 0;

    /// The agent either runs the callback itself or has a result sent to `rewardVideoAdCallBack`.
    virtual void showReardVideo(std::optional<RewardVideoCallBack> callBack) = 0;

    /// The parameter stays shared with the caller: each refresh reads it again.
    virtual engine::SceneObject* showNativeIcon(std::shared_ptr<ZoltAdParame> adParame) = 0;
    virtual void hideNativeIcon() = 0;

    virtual void showIntersititialVideoAd() = 0;

    /// Once the SDK is initialised and the configuration is final.
    virtual void initAdConfig() = 0;

    virtual void showCustomAd(const ZoltAdParame& adParame) = 0;
    virtual void hideCustomAd(int location) = 0;
};

using AdAgentFactory = std::function<std::unique_ptr<AdAgent>()>;

}  // namespace sdk
