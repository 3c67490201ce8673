// Performs a score and mixes it.
#pragma once

#include "content/sounds/score.h"

namespace content::sound {

/// A seamless stereo loop.
Sound perform(const Score& score);

}  // namespace content::sound
