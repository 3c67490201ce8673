// Two components that let a screen ask for an advert by being shown, with no code of its own. Without an
// advert manager they do nothing.
#pragma once

#include "sdk/core/zolt_utils.h"

namespace sdk {

class AdTrigger : public engine::Component {
public:
    int pos = ZoltAdLocation::None;

    void describe(engine::Archive& archive) override { archive(pos); }
};

/// A banner for as long as it is enabled.
class bannerad : public AdTrigger {
public:
    static constexpr std::string_view kTypeName = "bannerad";

protected:
    void onEnable() override {
        if (ZoltUtils::adManager) ZoltUtils::adManager->showBannerAd(pos);
    }

    void onDisable() override {
        // When the scene ends, the facade may have gone first.
        if (ZoltUtils::adManager && ZoltUtils::instance) ZoltUtils::adManager->hideBannerAd();
    }
};

/// An interstitial each time it is enabled.
class insterad : public AdTrigger {
public:
    static constexpr std::string_view kTypeName = "insterad";

protected:
    void onEnable() override {
        if (ZoltUtils::adManager) ZoltUtils::adManager->showIntersititialAd(pos);
    }
};

}  // namespace sdk
