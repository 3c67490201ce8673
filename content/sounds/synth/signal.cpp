/*
 * Does the sample-by-sample work of fading, mixing and looping. Both forms of add() go through
 * mixInto() channel by channel, with the same start and length for a part's left and right, which
 * keeps the channels equally long.
 */
#include "content/sounds/synth/signal.h"

#include <algorithm>

namespace content::sound {

void fadeOut(Signal& signal, float seconds) {
    const std::size_t count = std::min(samplesIn(seconds), signal.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / count;
        // Counts back from the last sample, which becomes exactly 0, along a curve that is level
        // at both ends.
        signal[signal.size() - 1 - i] *= share * share * (3 - 2 * share);
    }
}

void mixInto(Signal& mix, const Signal& part, double start, float gain) {
    // `start` must not be negative, as it becomes an unsigned index.
    const std::size_t first = samplesIn(start);
    mix.resize(std::max(mix.size(), first + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[first + i] += gain * part[i];
}

void Sound::add(const Signal& part, double start, float gain, float pan) {
    // The squares of the two gains add up to 2 wherever the part is placed: a pan of 0.6 gives
    // 0.63 and 1.26.
    mixInto(channels.at(0), part, start, gain * std::sqrt(1 - pan));
    mixInto(channels.at(1), part, start, gain * std::sqrt(1 + pan));
}

void Sound::add(const Sound& part, double start, float gain) {
    for (std::size_t i = 0; i < channels.size(); ++i) mixInto(channels[i], part.channels.at(i), start, gain);
}

void Sound::amplify(float gain) {
    for (Signal& channel : channels)
        for (float& sample : channel) sample *= gain;
}

void Sound::endAt(float seconds, float fadeSeconds) {
    for (Signal& channel : channels) {
        channel.resize(samplesIn(seconds));
        fadeOut(channel, fadeSeconds);
    }
}

void Sound::wrap(double seconds) {
    const std::size_t period = samplesIn(seconds);
    for (Signal& channel : channels) {
        // A tail longer than the loop folds more than once: with a period of 4, sample 9 lands on
        // sample 1.
        for (std::size_t i = period; i < channel.size(); ++i) channel[i % period] += channel[i];
        channel.resize(period);
    }
}

}  // namespace content::sound
