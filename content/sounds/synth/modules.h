// The modules from which a voice is patched: oscillators, noise, a filter and envelopes. Those with a state
// move on by one sample at each call. Frequencies are in hertz.
#pragma once

#include <algorithm>

#include "content/sounds/synth/signal.h"
#include "engine/core/random.h"

namespace content::sound {

/// Its waves hold only the harmonics that the sample rate can carry, so high notes stay clean.
class Oscillator {
public:
    /// `phase` is in turns.
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    float sine(float hertz) { return std::sin(kTurn * advance(hertz)); }
    float saw(float hertz);

    /// A `width` of 0.5 gives a square wave.
    float pulse(float hertz, float width);

private:
    float advance(float hertz);

    double phase_;
};

class WhiteNoise {
public:
    explicit WhiteNoise(std::uint64_t seed) : random_(seed) {}

    float operator()() { return random_.range(-1.0f, 1.0f); }

private:
    engine::Random random_;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept. Use each for one signal.
class Filter {
public:
    static constexpr float kFlat = 0.707f;  ///< The highest resonance that gives no peak.

    float lowPass(float input, float hertz, float resonance = kFlat);
    float highPass(float input, float hertz, float resonance = kFlat);

    /// Leaves the level at `hertz` as it is.
    float bandPass(float input, float hertz, float resonance);

private:
    void step(float input, float hertz, float resonance);

    float hertz_ = 0, slope_ = 0;
    float bandState_ = 0, lowState_ = 0;
    float low_ = 0, band_ = 0, high_ = 0;
};

/// Wanders smoothly and at random, mostly between -1 and 1.
class Drift {
public:
    Drift(std::uint64_t seed, float hertz)
        : noise_(seed), hertz_(hertz), gain_(0.6f * std::sqrt(kSampleRate / hertz)) {}

    float operator()() { return gain_ * filter_.lowPass(noise_(), hertz_); }

private:
    WhiteNoise noise_;
    Filter filter_;
    float hertz_, gain_;
};

/// From 1, falling to 37% in every `seconds`.
inline float decay(float time, float seconds) {
    return std::exp(-std::min(time / seconds, 30.0f));
}

/// From 0 up to 1 in `seconds`.
inline float attack(float time, float seconds) {
    return std::clamp(time / seconds, 0.0f, 1.0f);
}

/// Rises in `rise` seconds, holds until `length`, and is silent `release` seconds after that.
inline float gate(float time, float rise, float length, float release) {
    const float left = 1 - attack(time - length, release);
    return attack(time, rise) * left * left;
}

/// The ratio of frequencies that an interval spans.
inline float semitones(float count) {
    return std::exp2(count / 12);
}

}  // namespace content::sound
