// The advert manager's banner that lifts a button out of its way.
#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "engine/ui/canvas.h"
#include "sdk/core/zolt_timer.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {
namespace {

// Replaces the reported height where `isDebug` holds.
constexpr float kEditorBannerHeight = 160;
constexpr float kGapAboveBanner = 10;

bool isBanner(JornAdType type) {
    using enum JornAdType;
    return type == BANNER || type == NATIVE_BANNER || type == NATIVE_TEMPLATE_BANNER;
}

}  // namespace

// Without a delay the button moves at once and the banner is requested straight after. With one,
// `isMoveBtnBanner` marks the button as waiting, and `adShowListener` lifts it when a banner is
// shown.
void ZoltAdManager::ShowMoveBtnBanner(int location, engine::SceneObject* button) {
    moveButton = button;
    // Asked once per request, since the call can also advance the request count.
    const std::optional<float> delay = PlatUtils::isWechat ? moveButtonDelay() : std::nullopt;
    if (!delay) {
        moveBannerAdButton();
        return showBannerAd(location);
    }
    hideBannerAd();
    logInfo("触发移动Banner的按钮策略！");
    isMoveBtnBanner = true;
    ZoltTimer::SetTimeout(*delay, [this, location] {
        logInfo("达到延迟出发展示Banner广告");
        showBannerAd(location);
    });
}

std::optional<float> ZoltAdManager::moveButtonDelay() {
    const int interval = ZoltUtils::getConfigIntValue("move_btn_banner_show_interval", -1);
    const float delay = ZoltUtils::getConfigFloatValue("move_btn_banner_delay_time", -1);
    const int start = ZoltUtils::getConfigIntValue("move_btn_banner_start_count", -1);
    const int most = ZoltUtils::getConfigIntValue("move_btn_banner_max_count", -1);
    logInfo(
        "展示移动按钮的Banner广告： #bannerShowCount:{} #moveBtnBannerShowCount={}"
        " #move_btn_banner_show_interval={} #move_btn_banner_max_count={}"
        " #move_btn_banner_delay_time={} #move_btn_banner_start_count={}",
        bannerShowCount, moveBtnBannerShowCount, interval, most, engine::floatText(delay), start);

    // A start of 0 applies from the first request; a start of 3 waits until a fourth banner has
    // been shown. An interval or delay left out reads as -1 and turns the rule off.
    const bool inForce = interval >= 0 && delay > 0 && (start == 0 || bannerShowCount > start);
    if (!inForce) return std::nullopt;
    // Requests count only while the rule is in force. With an interval of 2 the divisor is 3, so
    // counts 0, 3 and 6 take a turn. The 64-bit sum keeps the largest `int` from overflowing.
    const bool itsTurn = moveBtnBannerRequestCount++ % (std::int64_t{interval} + 1) == 0;
    return itsTurn && moveBtnBannerShowCount < most ? std::optional(delay) : std::nullopt;
}

void ZoltAdManager::moveBannerAdButton() {
    isMoveBtnBanner = false;
    if (!moveButton) return;
    // For a button 100 high and a banner of 315, the clearance is 50 + 10 and the button goes to
    // 375.
    const float clearance = moveButton->get<engine::UiRect>().extent().y / 2 + kGapAboveBanner;
    bannerHeight = (PlatUtils::isDebug() ? kEditorBannerHeight : bannerHeight) + clearance;
    const engine::Vec3 position = moveButton->position();
    moveButton->setPosition({position.x, bannerHeight, position.z});
}

void ZoltAdManager::adShowListener(JornAdType adType, JornAdStatus status, const engine::Json* data) {
    logInfo("AdManager adShowListener #type={} #status={}", static_cast<int>(adType),
            static_cast<int>(status));
    if (!isBanner(adType) || status != JornAdStatus::SHOW_SUCCESS) return;
    ++bannerShowCount;
    const bool measured = data && data->contains("height");
    // Set before the button is lifted, since the lift adds its clearance to this value.
    bannerHeight = measured ? engine::parseFloat(memberText(*data, "height")) : kDefaultBannerHeight;
    if (isMoveBtnBanner) moveBannerAdButton();
}

}  // namespace sdk
