// The sounds that answer the player and reward them. They are in D major, like the music's chorus.
#pragma once

#include "content/sounds/synth/signal.h"

namespace content::sound {

/// Very short, since a new click is not played while one still sounds.
Sound click();
Sound purchase();
Sound fanfare();

}  // namespace content::sound
