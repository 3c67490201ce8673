// The game's sounds. Each is synthesised from a description when the content is baked.
#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

/// The clip of that `game::AudioType`. It is the same at every call, and any thread may ask.
engine::AudioClip soundClip(int audioType);

}  // namespace content
