// The crowd at the finish: voices, clapping and whistles, each made singly and spread over the stands.
#pragma once

#include "content/sounds/synth/signal.h"

namespace content::sound {

/// It outlasts the fanfare that it is heard with, and has no high treble.
Sound cheer();

}  // namespace content::sound
