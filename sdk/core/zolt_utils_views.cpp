// The facade's advert views, which the editor's agent shows in place of real adverts.
#include "engine/platform/value_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "sdk/ads/ad_views.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {
namespace {

using engine::scene;
using engine::SceneObject;

/// How many whole times the screen holds the width that the views are drawn for; 0 on a narrower one.
float screenRatio() {
    constexpr int kPortraitWidth = 1080;
    constexpr int kLandscapeWidth = 1920;
    constexpr float kLandscapeScale = 0.7f;
    const glm::ivec2 screen = scene().screenSize;
    if (screen.y < screen.x) return static_cast<float>(screen.x / kLandscapeWidth) * kLandscapeScale;
    return static_cast<float>(screen.x / kPortraitWidth);
}

/// A copy in the middle of the canvas, scaled for the screen.
SceneObject& createOnCanvas(const engine::Template& source) {
    SceneObject& view = scene().instantiate(source, &scene().find(ZoltConstant::CanvasObject));
    const float ratio = screenRatio();
    view.setLocalScale(engine::Vec3(ratio > 0 ? ratio : 1));
    view.setLocalPosition(engine::Vec3(0));
    return view;
}

float heightOf(const SceneObject& object) {
    return object.get<engine::UiRect>().extent().y;
}

}  // namespace

NativeBannerAd* ZoltUtils::createNativeBanner() {
    logInfo("[createNativeBanner]");
    if (!nativeBannerAdPrefabs) {
        logInfo("原生Banner预制体不存在！");
        return nullptr;
    }
    discard(_nativeBannerAd);
    SceneObject& view = createOnCanvas(*nativeBannerAdPrefabs);
    _nativeBannerAd = view;
    logInfo("ratio={} Screen.width={} Screen.height={}", engine::floatText(screenRatio()),
            scene().screenSize.x, scene().screenSize.y);
    const float drawnHeight = heightOf(view) * view.localScale().y;
    view.setLocalPosition({0, (drawnHeight - heightOf(*view.parent())) / 2, 0});
    return view.tryGet<NativeBannerAd>();
}

NativeIntersititialAd* ZoltUtils::createNativeIntersitial() {
    logInfo("[createNativeIntersitial]");
    if (!nativeIntersitialAdPrefabs) {
        logInfo("原生插屏预制体不存在！");
        return nullptr;
    }
    discard(_nativeIntersitialAd);
    _nativeIntersitialAd = createOnCanvas(*nativeIntersitialAdPrefabs);
    return _nativeIntersitialAd->tryGet<NativeIntersititialAd>();
}

NativeIconAd* ZoltUtils::createNativeIcon(ZoltAdParame& adParame) {
    if (!nativeIconAdPrefabs) {
        logInfo("原生悬浮ICON预制体不存在！");
        return nullptr;
    }
    discard(_nativeIconAd);
    _nativeIconAd = scene().instantiate(*nativeIconAdPrefabs);
    setNodeTransform(*_nativeIconAd, adParame);
    return _nativeIconAd->tryGet<NativeIconAd>();
}

}  // namespace sdk
