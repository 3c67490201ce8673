// The SDK's built-in configuration. It suits a player: no banner, interstitial or widget, and rewarded videos
// that grant at once. everything_on.json beside it, given to `--config`, shows the rest; docs/sdk.md lists
// the keys.
#pragma once

#include "engine/assets/resources.h"

namespace content {

/// The resource `sdk::ZoltConstant::ConfigResource`.
engine::Ref<engine::TextAsset> builtInConfig();

}  // namespace content
