// What a program does for the SDK before it builds its scene. The SDK itself starts when the object that
// carries its facade, ZoltUtils, becomes active.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/ads/ad_agent.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {

struct LaunchSettings {
    Platform platform = Platform::Editor;

    /// "host" or "host:port". The desktop platform needs one.
    std::string analyticsHost;

    /// Takes the place of the built-in configuration. On Android the Java side is given its "test" section
    /// to hand out, or the whole text if it has none.
    std::optional<std::string> configText;

    /// Where the baked content lies. Android finds its Java classes there.
    std::filesystem::path contentFolder;

    /// Makes an advert agent to use in place of the platform's own. To decide when and how rewarded videos
    /// end, derive from ZoltAdAgentDebug, override `showReardVideo` and answer as the Java side would,
    /// through `ZoltUtils::rewardVideoAdCallBack`.
    AdAgentFactory adAgent;
};

/// Needs no engine service yet. Settings that cannot work, Android without Java for one, are an Error whose
/// text is fit to show to the player.
void applyLaunchSettings(const LaunchSettings& settings);

/// Lets templates that hold the SDK's components be read from bundles.
void registerComponents();

}  // namespace sdk
