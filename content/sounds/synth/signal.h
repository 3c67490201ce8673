// Sound while it is being made: runs of samples in which 1 is full scale, and the ways to put them together.
// Times are in seconds and levels in decibels.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace content::sound {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

using Signal = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float gainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Brings the last `seconds` down to silence.
void fadeOut(Signal& signal, float seconds);

/// Asks `sampleAt(time)` for each sample in turn. The end is faded, so that it never clicks.
template <class Function>
Signal render(float seconds, Function sampleAt) {
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = sampleAt(static_cast<float>(i) / kSampleRate);
    fadeOut(signal, 0.01f);
    return signal;
}

/// Adds `part` from time `start` on. The mix grows to hold it.
void mixInto(Signal& mix, const Signal& part, double start = 0, float gain = 1);

/// One channel, or left and right. They are equally long.
struct Sound {
    std::vector<Signal> channels;

    static Sound mono(Signal signal) { return {{std::move(signal)}}; }
    static Sound stereo(double seconds = 0) { return {{2, Signal(samplesIn(seconds))}}; }

    std::size_t length() const { return channels[0].size(); }

    /// For a stereo sound. `pan` runs from -1, left, to 1, right.
    void add(const Signal& part, double start, float gain = 1, float pan = 0);
    void add(const Sound& part, double start = 0, float gain = 1);

    void amplify(float gain);

    /// Fades out so as to end at that time.
    void endAt(float seconds, float fadeSeconds);

    /// Makes a loop of that length: whatever rings on past its end is heard at its beginning.
    void wrap(double seconds);
};

}  // namespace content::sound
