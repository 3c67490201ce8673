/*
 * Makes raw tones and filters them, one sample at a call. An oscillator moves its phase on and
 * looks the old one up in a shared set of sawtooth tables, from which the pulse is built too. The
 * filter's three outputs share one step, so asking for two of them for the same sample would move
 * it on twice.
 */
#include "content/sounds/synth/modules.h"

#include <array>

namespace content::sound {
namespace {

constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr int kMostHarmonics = 128;
constexpr int kTableSize = 2048;

/// One period, and its first sample again.
using WaveTable = std::array<float, kTableSize + 1>;

/// Entry n is a sawtooth of n harmonics.
std::vector<WaveTable> sawTables() {
    std::vector<WaveTable> tables(kMostHarmonics + 1);
    for (int harmonic = 1; harmonic <= kMostHarmonics; ++harmonic) {
        for (int i = 0; i <= kTableSize; ++i) {
            // The remainder keeps the angle within one turn, where a float is precise, and makes
            // the last entry equal the first.
            const float wave = std::sin(kTurn * (harmonic * i % kTableSize) / kTableSize);
            tables[harmonic][i] = tables[harmonic - 1][i] + 4 / kTurn * wave / harmonic;
        }
    }
    return tables;
}

float sawAt(float phase, float hertz) {
    static const std::vector<WaveTable> tables = sawTables();
    // The highest harmonic must stay within 14400 Hz: at 440 Hz the table of 32 is taken, which
    // reaches 14080 Hz. `hertz` must be above 0.
    const WaveTable& table = tables[std::min(static_cast<int>(kHighestHertz / hertz), kMostHarmonics)];
    const float place = phase * kTableSize;
    // pulse() asks for phases beyond 1, which the remainder brings back: 1.25 gives entry 512.
    const int whole = static_cast<int>(place), index = whole % kTableSize;
    return table[index] + (table[index + 1] - table[index]) * (place - whole);
}

}  // namespace

float Oscillator::advance(float hertz) {
    const double phase = phase_;
    phase_ += static_cast<double>(hertz) / kSampleRate;
    if (phase_ >= 1) phase_ -= 1;
    return static_cast<float>(phase);
}

float Oscillator::saw(float hertz) {
    return sawAt(advance(hertz), hertz);
}

float Oscillator::pulse(float hertz, float width) {
    const float phase = advance(hertz);
    // The slopes of the two saws cancel and leave two levels: at a width of 0.5, 1 for half a turn
    // and then -1.
    return sawAt(phase, hertz) - sawAt(phase + width, hertz);
}

void Filter::step(float input, float hertz, float resonance) {
    if (hertz != hertz_) {
        hertz_ = hertz;
        // Worked out only when `hertz` changes. The limit keeps the tangent away from half the
        // sample rate, where it has no bound.
        slope_ = std::tan(kTurn / 2 * std::min(hertz, kHighestHertz) / kSampleRate);
    }
    const float feedback = 1 / resonance + slope_;
    high_ = (input - feedback * bandState_ - lowState_) / (1 + feedback * slope_);
    band_ = bandState_ + slope_ * high_;
    low_ = lowState_ + slope_ * band_;
    // The offset keeps a dying tail out of the denormal numbers, which are very slow.
    bandState_ = band_ + slope_ * high_ + 1e-20f;
    lowState_ = low_ + slope_ * band_;
}

float Filter::lowPass(float input, float hertz, float resonance) {
    step(input, hertz, resonance);
    return low_;
}

float Filter::highPass(float input, float hertz, float resonance) {
    step(input, hertz, resonance);
    return high_;
}

float Filter::bandPass(float input, float hertz, float resonance) {
    step(input, hertz, resonance);
    return band_ / resonance;
}

}  // namespace content::sound
