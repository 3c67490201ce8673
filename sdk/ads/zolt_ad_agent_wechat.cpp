/*
 * Drives one rewarded-video object of the host and passes the other adverts to `ZoltUtils`.
 * `initAdConfig` has to run first: it creates the video object and attaches the handlers that
 * report loading, errors and closing. `showReardVideo` keeps the caller's callback in
 * `rewardVideoCallBack`, and the handler that ends the video takes it out to answer it, so one
 * callback gets at most one answer. The handlers hold `this`, so the agent has to outlive the
 * video's events.
 */
#include "sdk/ads/zolt_ad_agent_wechat.h"

#include "engine/platform/value_text.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {
namespace {

using enum JornAdStatus;

// Recorded when there is no video object, and so no error code from the host.
constexpr int kNoAdvertCode = -1;

std::string videoAdId() {
    return ZoltUtils::getConfigStrValue("reward_video_pos_id", "");
}

// The details fill the constructor's parameters in order: advert id, code, message. With the id
// alone, the code stays `kNoCode` and is left out of the record.
template <class... Details>
void record(JornAdStatus status, const Details&... details) {
    ZoltGameAnalytics::EventAdWithObj(JornAdType::REWARD_VIDEO, status, AdEventParameter(details...));
}

}  // namespace

void ZoltAdAgentWechat::initAdConfig() {
    readConfiguration([](std::string_view line) { ZoltUtils::showLog(line); });
    sysInfo = MiniGameHost::current().systemInfo();
    initRewardVideoAd();
}

void ZoltAdAgentWechat::initRewardVideoAd() {
    const std::string adId = videoAdId();
    logInfo("Wechat initRewardVideoAd id={}", adId);
    rewardedVideoAd = MiniGameHost::current().createRewardedVideoAd(adId);
    if (!rewardedVideoAd) engine::fail("the host made no rewarded-video advert");

    // The handlers copy `adId`, since they can run after this function's local is gone.
    rewardedVideoAd->onError([this, adId](int code, const std::string& message) {
        record(REQUEST_FAIL, adId, code, message);
        logInfo("reward videoAd error:{}", message);
        failHeldVideo("激励视频加载异常！");
    });
    rewardedVideoAd->onClose([this, adId](bool watchedToEnd) { onVideoClosed(adId, watchedToEnd); });
    rewardedVideoAd->onLoad([adId] {
        record(REQUEST_SUCCESS, adId);
        logInfo("reward video OnLoad");
    });
    record(REQUEST, adId);
}

void ZoltAdAgentWechat::showReardVideo(std::optional<RewardVideoCallBack> callBack) {
    rewardVideoCallBack = std::move(callBack);
    if (!rewardedVideoAd) {
        record(REQUEST_FAIL, videoAdId(), kNoAdvertCode, "创建激励视频对象失败！");
        return failHeldVideo(kVideoLoadFailed);
    }
    rewardedVideoAd->show(
        [] {
            record(SHOW_SUCCESS, videoAdId());
            logInfo("激励视频展示成功！");
        },
        [this](int code, const std::string& message) { onShowFailed(code, message); });
}

void ZoltAdAgentWechat::onShowFailed(int code, const std::string& message) {
    record(SHOW_FAIL, videoAdId(), code, message);
    logInfo("激励视频展示失败！");
    // Asks for a video again, for a later request to show; this load is recorded as a new REQUEST.
    rewardedVideoAd->load();
    record(REQUEST, videoAdId());
    failHeldVideo(kVideoLoadFailed);
}

void ZoltAdAgentWechat::onVideoClosed(const std::string& adId, bool watchedToEnd) {
    logInfo("reward videoAd close:{}", engine::boolText(watchedToEnd));
    // Emptied before the delegate runs, so a callback stored by a new request from there is not
    // lost. A close with no callback waiting records no reward.
    const auto held = std::exchange(rewardVideoCallBack, std::nullopt);
    if (!held) return;
    record(watchedToEnd ? REWARD_SUCCESS : REWARD_FAIL, adId);
    watchedToEnd ? held->onSuccess() : held->onFail("播放完整激励视频才能获取到奖励！");
}

void ZoltAdAgentWechat::failHeldVideo(const std::string& reason) {
    // Once the callback has been answered nothing is held, and a further failure is ignored here.
    if (const auto held = std::exchange(rewardVideoCallBack, std::nullopt)) held->onFail(reason);
}

void ZoltAdAgentWechat::showBannerTimerTask(int location, bool) {
    ZoltUtils::showMivoBannerAd(location);
}

void ZoltAdAgentWechat::removeBanner() {
    ZoltUtils::hideMivoBannerAd();
}

void ZoltAdAgentWechat::sendInterstitial(int location) {
    ZoltUtils::showMivoIntersititialAd(location);
}

void ZoltAdAgentWechat::showCustomAd(const ZoltAdParame& adParame) {
    ZoltUtils::showMivoCustomAd(adParame.json());
}

void ZoltAdAgentWechat::hideCustomAd(int location) {
    ZoltUtils::hideMivoCustomAd(location);
}

}  // namespace sdk
