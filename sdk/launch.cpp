/*
 * Checks the launch settings and stores them in the static fields that the SDK reads when its
 * facade starts, so it has to run before the scene is built. On Android it also brings up the Java
 * side first. A second entry point registers the component types that templates may hold.
 */
#include "sdk/launch.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/json.h"
#include "sdk/ads/ad_triggers.h"
#include "sdk/ads/ad_views.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/widgets.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/android_java_class_helper.h"

namespace sdk {
namespace {

constexpr char kBridgeJar[] = "bridge.jar";

bool isHostAndPort(std::string_view text) {
    // Tests characters, not structure, so a slash or a blank is refused. Empty text passes, which
    // lets platforms other than the desktop go without a host.
    return std::ranges::all_of(text, [](unsigned char letter) {
        return std::isalnum(letter) || std::string_view(".-_:[]").find(letter) != std::string_view::npos;
    });
}

std::string androidSection(const std::string& configText) {
    try {
        return engine::jsonText(engine::member(engine::parseJson(configText), "test"));
    } catch (const engine::Error&) {
        return configText;  // If it is malformed, start-up will say so.
    }
}

void startJavaSide(const LaunchSettings& settings) {
    // The virtual machine must run before Instance looks up the bridge class.
    engine::startJavaVm(settings.contentFolder / kBridgeJar);
    const engine::JavaClass& bridge = AndroidJavaClassHelper::Instance();
    bridge.bindMessageSender("sendMessage");
    if (settings.configText) bridge.call("setLocalConfig", {androidSection(*settings.configText)});
}

}  // namespace

void applyLaunchSettings(const LaunchSettings& settings) {
    if (settings.platform == Platform::Desktop && settings.analyticsHost.empty()) {
        engine::fail("the desktop platform needs an analytics host");
    }
    if (!isHostAndPort(settings.analyticsHost)) {
        engine::fail("the analytics host \"{}\" is not of the form HOST[:PORT]", settings.analyticsHost);
    }
    // Done before the assignments, so if Java cannot start, the fields below keep their values.
    if (settings.platform == Platform::Android) startJavaSide(settings);

    PlatUtils::platform = settings.platform;
    ZoltGameAnalytics::host = settings.analyticsHost;
    ZoltUtils::replacementConfig = settings.configText;
    ZoltAdManager::customAgent = settings.adAgent;
}

void registerComponents() {
    engine::registerComponent<ZoltUtils, PrivacyWidget, MoreGameWidget, NativeBannerAd, NativeIconAd,
                              NativeIntersititialAd, bannerad, insterad>();
}

}  // namespace sdk
