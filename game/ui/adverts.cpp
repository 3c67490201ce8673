/*
 * Tests ZoltUtils::adManager for null before using it; a video's callback goes either to onFail
 * here, inside the call, or by move to the manager, never to both.
 */
#include "game/ui/adverts.h"

#include "sdk/core/zolt_utils.h"

namespace game {

using sdk::ZoltUtils;

void showBannerWithInterstitial(const std::string& switchKey, int location) {
    if (!ZoltUtils::adManager) return;
    ZoltUtils::adManager->showBannerAd(location);
    if (ZoltUtils::getConfigStrValue(switchKey, "") == "true")
        ZoltUtils::adManager->showIntersititialAd(sdk::ZoltAdLocation::Level);
}

void requestVideo(sdk::RewardVideoCallBack callback) {
    if (!ZoltUtils::adManager) return callback.onFail("激励视频加载失败！");
    ZoltUtils::adManager->showReardVideoAd(std::move(callback));
}

}  // namespace game
