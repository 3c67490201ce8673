// What a car sounds like when things go wrong. These are mono, since they are heard from where the car is.
#pragma once

#include "content/sounds/synth/signal.h"

namespace content::sound {

Sound landing();
Sound crash();
Sound explosion();

/// Tyres that slide, at a pitch that moves from one frequency to the other.
struct Skid {
    float seconds;
    float fromHertz, toHertz;
    float judderHertz;  ///< How often the rubber grips and lets go.
    float judder;       ///< The share of the level that it then loses.
};

Sound squeal(const Skid& skid);

}  // namespace content::sound
