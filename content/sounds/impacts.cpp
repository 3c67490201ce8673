/*
 * Builds collision and skid sounds by layering short parts: thuds for weight, noise bursts for the
 * hit, clanks for metal and debris for what falls afterwards. The three impacts mix these at small
 * offsets and gains, then pass the sum through overdriven(), which distorts, filters and ends it.
 * squeal() stands by itself but also lends a short layer to landing(). All seeds are fixed or
 * derived from the arguments, so the same call gives the same sound.
 */
#include "content/sounds/impacts.h"

#include "content/sounds/synth/modules.h"

namespace content::sound {
namespace {

/// A heavy blow, whose pitch drops to `hertz`.
Signal thud(float hertz, float ringSeconds) {
    Oscillator body;
    return render(6 * ringSeconds, [&](float t) {
        // The pitch starts at 2.8 times `hertz`, so thud(62) falls from about 174 Hz. The decay
        // sits inside tanh, so the tone is flattened while loud and becomes cleaner as it fades.
        return std::tanh(2.5f * body.sine(hertz * (1 + 1.8f * decay(t, 0.4f * ringSeconds))) *
                         decay(t, ringSeconds));
    });
}

/// A puff of noise around `hertz`.
Signal burst(float hertz, float ringSeconds, std::uint64_t seed) {
    WhiteNoise noise(seed);
    Filter band;
    return render(6 * ringSeconds, [&](float t) {
        // A band of fixed sharpness is narrower in hertz when it is low, and so passes less noise.
        // The root makes up for that: the factor is 1 at 4000 Hz and about 3.1 at 420 Hz. `hertz`
        // must be above zero.
        return band.bandPass(noise(), hertz, 0.9f) * std::sqrt(4000 / hertz) * decay(t, ringSeconds);
    });
}

/// Struck metal or glass: partials that are no harmonics, of which the higher die sooner.
Signal clank(float hertz, float ringSeconds) {
    Signal sum;
    for (const float ratio : {1.0f, 1.47f, 2.09f, 2.56f, 3.39f, 4.18f}) {
        // Partials near half the sample rate would fold back as false tones. The ratios ascend, so
        // the first that is too high ends the loop; at 5600 Hz the last would be at 23.4 kHz.
        if (hertz * ratio > 0.45f * kSampleRate) break;
        Oscillator mode;
        const auto ring = [&](float t) {
            return mode.sine(hertz * ratio) * decay(t, ringSeconds / std::sqrt(ratio));
        };
        mixInto(sum, render(6 * ringSeconds, ring), 0, 0.4f / std::sqrt(ratio));
    }
    return sum;
}

/// Pieces that fall for `seconds`, ever fewer and fainter.
Signal debris(int pieces, float seconds, float lowHertz, float highHertz) {
    // The count is also the seed, so changing it gives a different fall, not just a longer or
    // shorter one.
    engine::Random random(pieces);
    Signal sum;
    for (int i = 0; i < pieces; ++i) {
        const float share = (i + random.range(0.0f, 1.0f)) / pieces;
        const float hertz = random.range(lowHertz, highHertz);
        // Squaring the share crowds the starts towards the beginning: over 0.42 s, the piece at
        // half the count starts at 0.105 s.
        const float start = seconds * share * share, gain = random.range(0.4f, 1.0f) * (1 - 0.85f * share);
        mixInto(sum, clank(hertz, random.range(0.008f, 0.03f)), start, gain);
        mixInto(sum, burst(hertz, 0.005f, random.next()), start, gain);
    }
    return sum;
}

/// Overdriven, as a blow too loud for the microphone is, and rid of what lies below hearing.
Sound overdriven(Signal signal, float drive, float seconds) {
    Filter rumble, fizz;
    // The filters come after tanh because the distortion itself adds high overtones, which the
    // low-pass must still catch.
    for (float& sample : signal) sample = fizz.lowPass(rumble.highPass(std::tanh(drive * sample), 30), 9000);
    Sound sound = Sound::mono(std::move(signal));
    sound.endAt(seconds, seconds / 3);
    return sound;
}

}  // namespace

Sound landing() {
    constexpr float kRearAxleSeconds = 0.07f;
    Signal mix = thud(62, 0.055f);
    mixInto(mix, burst(420, 0.05f, 1), 0, 1.5f);
    mixInto(mix, thud(74, 0.04f), kRearAxleSeconds, 0.5f);
    mixInto(mix, burst(700, 0.035f, 2), kRearAxleSeconds, 0.8f);
    mixInto(mix, clank(260, 0.06f), 0.01, 0.6f);
    mixInto(mix, debris(5, 0.16f, 900, 1800), 0.03, 0.22f);
    // squeal() returns a whole sound, of which the one mono channel is mixed in here.
    mixInto(mix, squeal({0.13f, 1250, 950, 40, 0.3f}).channels[0], 0.015, 0.25f);
    return overdriven(mix, 1.1f, 0.45f);
}

Sound crash() {
    Signal mix = thud(78, 0.045f);
    mixInto(mix, burst(2600, 0.035f, 3), 0, 1.2f);
    mixInto(mix, burst(750, 0.07f, 4), 0, 1.1f);
    mixInto(mix, clank(330, 0.11f), 0.002, 0.8f);
    mixInto(mix, clank(545, 0.08f), 0.035, 0.6f);
    mixInto(mix, debris(16, 0.17f, 500, 1700), 0.01, 0.6f);
    mixInto(mix, debris(20, 0.42f, 2800, 5600), 0.06, 0.24f);
    return overdriven(mix, 1.2f, 0.65f);
}

Sound explosion() {
    constexpr float kSeconds = 1.7f;
    WhiteNoise noise(5);
    Drift billow(6, 28);
    Filter fire, roll;
    Signal mix = render(kSeconds, [&](float t) {
        // The cutoff closes from about 5000 Hz towards 520 Hz, so the roar grows duller as well as
        // quieter.
        const float roar = 3.6f * fire.lowPass(noise(), 520 + 4500 * decay(t, 0.16f)) * decay(t, 0.42f);
        const float thunder = 6 * roll.lowPass(noise(), 130, 1.2f) * decay(t, 0.5f);
        return (roar * (1 + 0.6f * billow()) + thunder) * attack(t, 0.004f);
    });
    mixInto(mix, burst(2500, 0.02f, 7), 0, 1.5f);
    mixInto(mix, thud(44, 0.16f), 0, 0.9f);
    mixInto(mix, debris(26, 1.1f, 700, 3600), 0.2, 0.16f);
    return overdriven(mix, 1.2f, kSeconds);
}

Sound squeal(const Skid& skid) {
    // The pitch serves as the seed and must not be negative. Tyre 0 takes offsets 0, 2 and 4 and
    // tyre 1 takes 1, 3 and 5, so no two sources share one.
    const auto seed = static_cast<std::uint64_t>(skid.fromHertz);
    Signal mix;
    // Two tyres, which never agree on a pitch.
    for (const int tyre : {0, 1}) {
        Oscillator rubber;
        Drift wander(seed + tyre, 14), flutter(seed + tyre + 2, 170);
        WhiteNoise noise(seed + tyre + 4);
        Filter tone, road;
        const Signal slide = render(skid.seconds, [&](float t) {
            // The grip swings between 0 and 1. With a judder of 0.3 the level dips to 0.7 and the
            // pitch by 0.3 semitones, both at once.
            const float grip = 0.5f + 0.5f * std::sin(kTurn * skid.judderHertz * t), shake = flutter();
            const float bend =
                1.7f * tyre + 0.5f * wander() + 0.8f * shake - skid.judder * grip - 3 * decay(t, 0.025f);
            const float hertz = std::lerp(skid.fromHertz, skid.toHertz, t / skid.seconds) * semitones(bend);
            const float voice = tone.lowPass(rubber.saw(hertz), 2600) * (1 + 0.4f * shake);
            return (voice + 0.6f * road.bandPass(noise(), 900, 0.8f)) * (1 - skid.judder * grip) *
                   gate(t, 0.025f, 0.55f * skid.seconds, 0.45f * skid.seconds);
        });
        mixInto(mix, slide, 0, tyre == 0 ? 1 : 0.55f);
    }
    return Sound::mono(mix);
}

}  // namespace content::sound
