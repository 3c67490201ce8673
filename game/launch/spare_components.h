// Components that a scene may use but that the game's own does not.
#pragma once

#include "game/launch/load_ab_controller.h"
#include "game/ui/adverts.h"

namespace game {

struct AdvertisingMgr : SceneSingleton<LoadABController> {
    /// The banner of location `BannerAd`, and an interstitial if the switch named `IntersititialAd` is on.
    void showAdvertising(const std::string& IntersititialAd, int BannerAd) {
        showBannerWithInterstitial(IntersititialAd, BannerAd);
    }
};

struct AudioSourcesMgr : engine::Component {};

/// Removes itself on its second frame.
struct CheckFrame : engine::Component {
    int frameCnt = 0;

    void onFrame() override {
        if (++frameCnt == 2) destroy();
    }
};

}  // namespace game
