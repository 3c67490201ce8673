// The engine notes. A motor is a train of exhaust puffs that ring in a pipe; how unevenly its cylinders fire
// gives it its character. The race plays the loops at 0.5 to 3.5 times their speed, so they are made dark.
#pragma once

#include "content/sounds/synth/signal.h"

namespace content::sound {

struct Motor {
    float firingHertz;             ///< Puffs a second.
    std::vector<float> cylinders;  ///< The strength of each puff, in firing order.
    float limp = 0.3f;             ///< Weak puffs come late: by this many intervals at no strength.
    float roughness = 0.1f;        ///< The share by which a puff's strength varies at random.
    float pipeHertz;               ///< The exhaust's lowest resonance.
    float rasp = 0.2f;             ///< Rushing gas in each puff.
    float drive = 1.5f;            ///< Distortion: 1 purrs and 4 snarls.
    float whine = 0;               ///< The level of a supercharger or of gears.
    float mufflerHertz;            ///< Little is left above this.
};

/// Six of them; the last is the player's.
const std::vector<Motor>& motors();

/// A seamless mono loop.
Sound run(const Motor& motor);

}  // namespace content::sound
