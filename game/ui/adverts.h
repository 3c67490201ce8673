// The game's requests to the advert manager. There is none if the SDK failed to start: adverts are then
// skipped and a video fails at once.
#pragma once

#include <string>

#include "sdk/ads/zolt_ad_manager.h"

namespace game {

/// The banner of `location`, then an interstitial if the configuration's text for `switchKey` is exactly
/// "true".
void showBannerWithInterstitial(const std::string& switchKey, int location = sdk::ZoltAdLocation::Home);

/// Runs one of the callback's two actions, later or before it returns.
void requestVideo(sdk::RewardVideoCallBack callback);

}  // namespace game
