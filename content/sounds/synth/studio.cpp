/*
 * Treats whole sounds: echo, reverb, levelling by heard loudness, and a compressor that also
 * serves as the limiter in master(). Echo and reverb work from the mean of the channels and spread
 * their output over two. The compressor takes the sound to be a loop. In master() the order
 * matters: the level is set first, and the limiter then holds down the peaks which that has
 * raised, before the samples are rounded to 16 bits.
 */
#include "content/sounds/synth/studio.h"

#include <array>
#include <limits>

#include "content/sounds/synth/modules.h"

namespace content::sound {
namespace {

constexpr float kCeilingDecibels = -1.5f;

class DelayLine {
public:
    explicit DelayLine(float seconds) : samples_(samplesIn(seconds)) {}

    // Read before push(), this is the sample that went in one full length ago; push() then
    // overwrites it.
    float oldest() const { return samples_[next_]; }

    void push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

    /// Smears the signal in time and leaves its spectrum as it is.
    float allPass(float input) {
        constexpr float kFeedback = 0.6f;
        const float delayed = oldest(), fed = input + kFeedback * delayed;
        push(fed);
        return delayed - kFeedback * fed;
    }

private:
    Signal samples_;
    std::size_t next_ = 0;
};

Signal middleOf(const Sound& sound) {
    Signal middle;
    for (const Signal& channel : sound.channels) mixInto(middle, channel, 0, 1.0f / sound.channels.size());
    return middle;
}

}  // namespace

void addEcho(Sound& sound, float delaySeconds, float firstGain, float feedback) {
    constexpr float kFaintest = 0.02f, kDullHertz = 3500;
    // A copy, taken before a repeat is added. It is filtered again for each one, so later repeats
    // are duller.
    Signal repeat = middleOf(sound);
    float pan = -0.8f, start = delaySeconds;
    // A first gain of 0.24 with a feedback of 0.45 gives 0.24, 0.108, 0.049 and 0.022: four
    // repeats. A first gain of 0 gives none. The feedback must be below 1, or the loop would not
    // end.
    for (float gain = firstGain; gain > kFaintest; gain *= feedback, pan = -pan, start += delaySeconds) {
        Filter dull;
        for (float& sample : repeat) sample = dull.lowPass(sample, kDullHertz);
        sound.add(repeat, start, gain, pan);
    }
}

Sound reverb(const Sound& dry, float seconds) {
    constexpr float kLowestHertz = 250, kDampingHertz = 6000;
    struct Path {
        DelayLine line;
        float gain;
        Filter damping;
    };

    // The delays have no common measure, or the hall would ring at a pitch.
    std::array diffusers{DelayLine(0.0047f), DelayLine(0.0083f), DelayLine(0.0127f)};
    std::vector<Path> paths;
    // Each pass loses its share of 60 decibels, so that short and long lines fade together: for a
    // hall of 1.6 s, the line of 0.0313 s loses 1.2 decibels a pass.
    for (const float delay : {0.0313f, 0.0379f, 0.0431f, 0.0503f, 0.0593f, 0.0677f, 0.0797f, 0.0911f})
        paths.push_back({DelayLine(delay), gainOf(-60 * delay / seconds)});

    Signal input = middleOf(dry);
    input.resize(input.size() + samplesIn(seconds));
    Sound wet{{2, Signal(input.size())}};
    Filter thin;
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sample = thin.highPass(input[i], kLowestHertz);
        for (DelayLine& diffuser : diffusers) sample = diffuser.allPass(sample);

        // Each path feeds all the others, in a way that neither adds energy nor loses it.
        float shared = 0;
        for (const Path& path : paths) shared += path.line.oldest() * 2 / paths.size();
        for (std::size_t n = 0; n < paths.size(); ++n) {
            Path& path = paths[n];
            const float heard = path.line.oldest();
            // Even paths go left and odd ones right, half of each inverted, so the sides differ
            // although the input is mono.
            wet.channels[n % 2][i] += (n % 4 < 2 ? heard : -heard) / 2;
            path.line.push(path.gain * path.damping.lowPass(sample + heard - shared, kDampingHertz));
        }
    }
    return wet;
}

void setLoudness(Sound& sound, float decibels) {
    constexpr float kBassHertz = 50, kTrebleHertz = 1500;
    const std::size_t window = samplesIn(0.4);
    Signal power(sound.length());
    for (const Signal& channel : sound.channels) {
        Filter bass, treble;
        for (std::size_t i = 0; i < power.size(); ++i) {
            const float heard = bass.highPass(channel[i], kBassHertz, 0.5f);
            const float bright = treble.highPass(heard, kTrebleHertz);
            power[i] += (heard * heard + 1.5f * bright * bright) / sound.channels.size();
        }
    }
    // Slides a window of 0.4 s along and keeps the loudest, so that rests do not count. A shorter
    // sound is still divided by the whole window: a steady tone of 0.1 s measures 6 decibels below
    // one that fills it.
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i < window ? 0 : power[i - window]);
        most = std::max(most, sum);
    }
    if (most > 0) sound.amplify(gainOf(decibels) / static_cast<float>(std::sqrt(most / window)));
}

void compress(Sound& sound, float threshold, float ratio) {
    const float release = decay(1.0f / kSampleRate, 0.06f), lookAhead = decay(1.0f / kSampleRate, 0.002f);
    const float knee = gainOf(threshold);

    Signal cut(sound.length());  // The share of each sample that is taken away.
    for (const Signal& channel : sound.channels) {
        for (std::size_t i = 0; i < cut.size(); ++i) {
            const float excess = std::abs(channel[i]) / knee;
            // Both channels share the deeper cut, which keeps the stereo image still. At a ratio
            // of 2, a peak 6 decibels over the knee loses 3; at an infinite ratio the exponent is
            // -1, and the peak lands on the knee.
            if (excess > 1) cut[i] = std::max(cut[i], 1 - std::pow(excess, 1 / ratio - 1));
        }
    }
    const auto spread = [](auto first, auto last, float kept) {
        float held = 0;
        // The second lap starts with what the first one ended on, so a cut near the loop's end
        // carries on across the seam.
        for (int lap = 0; lap < 2; ++lap)
            for (auto each = first; each != last; ++each)
                *each = held = std::max(*each, held * kept + 1e-20f);
    };
    spread(cut.begin(), cut.end(), release);
    // Run backwards, the same decay eases the cut in over the few milliseconds before a peak.
    spread(cut.rbegin(), cut.rend(), lookAhead);
    for (Signal& channel : sound.channels)
        for (std::size_t i = 0; i < cut.size(); ++i) channel[i] *= 1 - cut[i];
}

engine::AudioClip master(Sound sound, float loudness, Bandwidth bandwidth) {
    setLoudness(sound, loudness);
    compress(sound, kCeilingDecibels, std::numeric_limits<float>::infinity());

    const int stride = static_cast<int>(bandwidth);
    engine::AudioClip clip;
    clip.sampleRate = kSampleRate / stride;
    clip.channels = static_cast<int>(sound.channels.size());
    // Keeps one sample in `stride` without filtering, so a sound meant for a narrow bandwidth must
    // already be dark. The channels are interleaved.
    for (std::size_t i = 0; i < sound.length(); i += stride) {
        for (const Signal& channel : sound.channels)
            clip.samples.push_back(static_cast<std::int16_t>(std::lround(channel[i] * INT16_MAX)));
    }
    return clip;
}

}  // namespace content::sound
