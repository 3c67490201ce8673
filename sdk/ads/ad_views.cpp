/*
 * Handles the buttons of the advert views: each listener logs the pressed button's name, then
 * passes it to react with the click line of its own kind.
 */
#include "sdk/ads/ad_views.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/zolt_log.h"

namespace sdk {

// A download button only writes the click line to the log; names other than these three do
// nothing.
void AdView::react(const std::string& buttonName, std::string_view clickLine) {
    if (buttonName == kCloseButton) return object().destroy();
    if (buttonName == kDownloadButton || buttonName == kHiddenDownloadButton) logInfo("{}", clickLine);
}

void NativeBannerAd::OnBtnClickListener(const std::string& buttonName) {
    engine::logPlain("NativeBanner btnName >>>" + buttonName);
    react(buttonName, "点击了原生Banner广告");
}

void NativeIconAd::OnBtnClickListener(const std::string& buttonName) {
    engine::logPlain("NativeIcon btnName >>>" + buttonName);
    react(buttonName, "点击了原生悬浮ICON广告");
}

void NativeIntersititialAd::OnBtnClickListener(const std::string& buttonName) {
    logInfo("NativeIntersititialAd btnName >>>{}", buttonName);
    react(buttonName, "点击了原生插屏广告");
}

}  // namespace sdk
