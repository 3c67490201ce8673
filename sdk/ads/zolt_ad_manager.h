// The advert policy. Every request passes its gates (the SDK is initialised, the start-up delay is over,
// interstitials keep their distance) and then goes to the platform's agent. A request that is refused, or
// that meets a setting which cannot be read, is only logged: no advert may stop the screen that asked for it.
// The one manager is `ZoltUtils::adManager`.
#pragma once

#include <cstdint>

#include "engine/platform/json_fwd.h"
#include "sdk/ads/ad_agent.h"
#include "sdk/analytics/ad_event_kinds.h"

namespace sdk {

class ZoltAdManager {
public:
    static constexpr float kDefaultBannerHeight = 315;

    /// If set, makes the agent in place of the platform's own.
    static inline AdAgentFactory customAgent;

    std::optional<RewardVideoCallBack> rewardVideoCallBackObj;  ///< Waits for `rewardVideoAdCallBack`.
    std::unique_ptr<AdAgent> adAgent;
    int bannerShowCount = 0;
    float bannerHeight = kDefaultBannerHeight;
    std::int64_t _insertLastShowTime = 0;  ///< When an interstitial last passed: milliseconds since 1970.
    int moveBtnBannerShowCount = 0;
    int moveBtnBannerRequestCount = 0;
    bool isMoveBtnBanner = false;  ///< A button waits for its banner.
    engine::Handle<engine::SceneObject> moveButton;

    ZoltAdManager() { init(); }

    void initAdConfig() { adAgent->initAdConfig(); }

    void showBannerAd(int location);
    void hideBannerAd();
    void showIntersititialAd(int location);
    void showIntersitialVideoAd();

    /// Always returns nothing, also when the icon is shown.
    engine::SceneObject* showNativeIconAd(std::shared_ptr<ZoltAdParame> adParame);
    void hideNativeIcon();

    void showCustomAd(const ZoltAdParame& adParame);
    void hideCustomAd(int location);

    /// No time gate applies. A callback that is still waiting is replaced and never answered. An agent that
    /// fails is logged like any advert request's, and its request's callback is let go unanswered.
    void showReardVideoAd(std::optional<RewardVideoCallBack> callBack = std::nullopt);

    /// `result` is a JSON object with "code", 1 for a video watched to its end, and "msg". Anything else is
    /// an Error and leaves the callback waiting.
    void rewardVideoAdCallBack(std::string_view result);

    /// Whether the delay after start-up is over.
    bool checkShowAdTime();

    /// Whether the last interstitial is long enough ago; if so, this one becomes the last.
    bool checkInsertAdTime();

    // The banner that lifts a button: zolt_ad_manager_move_button.cpp.

    /// Lifts `button` above a banner. On the mini-game host, at set counts, the button first shows alone.
    void ShowMoveBtnBanner(int location, engine::SceneObject* button);
    void moveBannerAdButton();

    /// Tells the manager of an advert event. `data` may give a banner's "height".
    void adShowListener(JornAdType adType, JornAdStatus status, const engine::Json* data);

private:
    void init();

    /// The seconds for which this request's button shows alone; nothing if it does not.
    std::optional<float> moveButtonDelay();
};

}  // namespace sdk
