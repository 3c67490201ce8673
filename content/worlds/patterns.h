// The repeating pictures of roads and seas, and the soft spot of light that effects use.
#pragma once

#include "content/worlds/theme.h"

namespace content::worlds {

/// A road's pattern is two lanes wide.
Ref<engine::Texture> patternTexture(Pattern pattern);

/// White, and clear towards its rim.
Ref<engine::Texture> softSpot();

}  // namespace content::worlds
