/*
 * Synthesises the notes and drum strokes that tunes are built from. The pitched instruments share
 * a pattern: an oscillator or SawStack feeds a filter whose cutoff usually falls after the attack,
 * and gate() shapes the level. Each renders `seconds` plus a release, and the same release is
 * given to gate(); change both together, or the note is cut off before it has faded. Oscillators
 * and filters carry state from sample to sample, so each note makes its own.
 */
#include "content/sounds/instruments.h"

#include <array>

#include "content/sounds/synth/modules.h"

namespace content::sound {
namespace {

/// Three sawtooths, the outer two `spread` semitones out of tune.
class SawStack {
public:
    // The ratio divides one outer saw and multiplies the other, so the stack stays centred on the
    // note. A spread of 0.12 puts them at about 437 and 443 Hz around 440 Hz.
    explicit SawStack(float spread) : ratio_(semitones(spread)) {}

    float operator()(float hertz) {
        return 0.55f * middle_.saw(hertz) + 0.2f * (flat_.saw(hertz / ratio_) + sharp_.saw(hertz * ratio_));
    }

private:
    Oscillator middle_, flat_{0.17f}, sharp_{0.92f};
    float ratio_;
};

/// How a player bends a note: up into it from `scoop` semitones below, with vibrato once it is held.
float expression(float time, float scoop) {
    // Vibrato sets in only after 0.16 s, so quick notes stay straight. The result is a factor for
    // the frequency, not an offset.
    const float vibrato = 0.22f * attack(time - 0.16f, 0.2f) * std::sin(kTurn * 5.8f * time);
    return semitones(vibrato - scoop * decay(time, 0.018f));
}

}  // namespace

Signal bass(float hertz, float seconds) {
    Oscillator saw, sub;
    Filter tone;
    return render(seconds + 0.03f, [&](float t) {
        const float growl = tone.lowPass(saw.saw(hertz), 520 + 2400 * decay(t, 0.05f), 1.5f);
        // The sine skips the filter and the distortion, which keeps the low end steady while the
        // growl changes.
        return (0.7f * std::tanh(2 * growl) + 0.3f * sub.sine(hertz)) * gate(t, 0.003f, seconds, 0.03f);
    });
}

Signal reedLead(float hertz, float seconds) {
    Oscillator pulse;
    Filter tone;
    return render(seconds + 0.06f, [&](float t) {
        const float wave = pulse.pulse(hertz * expression(t, 0.6f), 0.4f - 0.15f * decay(t, 0.15f));
        return tone.lowPass(wave, 2400 + 4000 * decay(t, 0.08f), 1) * (0.7f + 0.3f * decay(t, 0.1f)) *
               gate(t, 0.004f, seconds, 0.06f);
    });
}

Signal sawLead(float hertz, float seconds) {
    SawStack saws(0.12f);
    Oscillator octaveBelow;
    Filter tone;
    return render(seconds + 0.1f, [&](float t) {
        const float bent = hertz * expression(t, 0.8f);
        const float wave = saws(bent) + 0.18f * octaveBelow.pulse(bent / 2, 0.5f);
        return tone.lowPass(wave, 4200 + 3500 * decay(t, 0.12f)) * gate(t, 0.005f, seconds, 0.1f);
    });
}

Signal brass(float hertz, float seconds) {
    SawStack saws(0.05f);
    Filter tone;
    return render(seconds + 0.15f, [&](float t) {
        // One envelope drives both loudness and cutoff, so louder also means brighter. At 440 Hz
        // the cutoff is 4000 Hz for a breath of 1 and 2932 Hz for 0.7, and it closes down to the
        // note itself.
        const float breath = gate(t, 0.035f, seconds, 0.15f) * (0.7f + 0.3f * decay(t, 0.2f));
        return tone.lowPass(saws(hertz * expression(t, 0.7f)), hertz + (1800 + 4 * hertz) * breath, 1.1f) *
               breath;
    });
}

Signal strings(float hertz, float seconds) {
    SawStack saws(0.14f);
    Filter tone;
    return render(seconds + 0.25f,
                  [&](float t) { return tone.lowPass(saws(hertz), 2200) * gate(t, 0.08f, seconds, 0.25f); });
}

Signal stab(float hertz, float seconds) {
    SawStack saws(0.18f);
    Filter tone;
    return render(seconds + 0.08f, [&](float t) {
        return tone.lowPass(saws(hertz), 1100 + 6000 * decay(t, 0.07f), 1.1f) *
               gate(t, 0.003f, seconds, 0.08f);
    });
}

Signal pluck(float hertz, float seconds) {
    Oscillator square;
    Filter tone;
    return render(seconds + 0.1f, [&](float t) {
        // The tone dies by its own decay, so holding the note longer adds little; `seconds` mainly
        // matters when it is short.
        return tone.lowPass(square.pulse(hertz, 0.5f), hertz + 6000 * decay(t, 0.035f), 1.3f) *
               decay(t, 0.07f) * gate(t, 0.002f, seconds, 0.1f);
    });
}

Signal bell(float hertz, float seconds) {
    Oscillator prime, octave, clang;
    return render(seconds + 0.5f, [&](float t) {
        // The upper partials lie slightly off whole multiples and fade sooner, leaving a pure tone
        // after a metallic start.
        const float wave = prime.sine(hertz) * decay(t, 0.35f) +
                           0.4f * octave.sine(2.003f * hertz) * decay(t, 0.15f) +
                           0.3f * clang.sine(4.02f * hertz) * decay(t, 0.05f);
        return wave * gate(t, 0.001f, seconds, 0.5f);
    });
}

void addWide(Sound& sound, Instrument instrument, float hertz, double start, float seconds, float gain) {
    // The note is rendered once for each side, at 0.06 semitones below and above: about 438.5 and
    // 441.5 Hz for 440 Hz.
    for (const float side : {-1.0f, 1.0f})
        sound.add(instrument(hertz * semitones(0.06f * side), seconds), start, gain, 0.9f * side);
}

Signal kick() {
    Oscillator skin;
    WhiteNoise noise(1);
    Filter beater;
    return render(0.24f, [&](float t) {
        // The pitch plunges from 582 Hz to 52 Hz; the fastest part of the drop is heard as a
        // click.
        const float body = skin.sine(52 + 130 * decay(t, 0.025f) + 400 * decay(t, 0.003f));
        return std::tanh(1.8f * body * gate(t, 0.0005f, 0.04f, 0.2f)) +
               0.6f * beater.bandPass(noise(), 3500, 1) * decay(t, 0.005f);
    });
}

// The claps restart every 9 ms, at 0, 9 and 18 ms, and a last one at 27 ms rings on for longer. At
// 20 ms, for example, fmod gives 2 ms into the third clap.
Signal snare() {
    Oscillator skin, overtone;
    WhiteNoise noise(2);
    Filter wires, clap;
    return render(0.3f, [&](float t) {
        const float body = skin.sine(185 + 80 * decay(t, 0.01f)) + 0.5f * overtone.sine(330);
        // Hands that clap along never land quite together.
        const float hands = t < 0.027f ? decay(std::fmod(t, 0.009f), 0.004f) : decay(t - 0.027f, 0.045f);
        const float rattle = wires.bandPass(noise(), 4500, 0.5f) * decay(t, 0.06f);
        return std::tanh(0.8f * body * decay(t, 0.04f) + 1.2f * rattle +
                         1.8f * clap.bandPass(noise(), 1400, 1.4f) * hands);
    });
}

Signal tom(float hertz) {
    Oscillator skin;
    WhiteNoise noise(3);
    Filter stick;
    return render(0.45f, [&](float t) {
        return std::tanh(1.5f * skin.sine(hertz * (1 + 0.7f * decay(t, 0.04f))) * decay(t, 0.09f)) +
               0.7f * stick.bandPass(noise(), 2200, 0.8f) * decay(t, 0.012f);
    });
}

Signal cymbal(float ringSeconds, int seed) {
    constexpr std::array kModes{317.0f, 443.0f, 587.0f, 709.0f, 863.0f};
    std::array<Oscillator, kModes.size()> modes;
    WhiteNoise noise(seed);
    Filter thin, sheen;
    return render(5 * ringSeconds, [&](float t) {
        float wave = noise();
        for (std::size_t i = 0; i < modes.size(); ++i) wave += 0.3f * modes[i].pulse(kModes[i], 0.5f);
        // The high-pass removes the fundamentals, which all lie below 900 Hz, and leaves their
        // clashing overtones mixed with the noise.
        return sheen.bandPass(thin.highPass(wave, 4500), 8500, 0.6f) * attack(t, 0.0005f) *
               decay(t, ringSeconds);
    });
}

Signal riser(float seconds, int seed) {
    WhiteNoise noise(seed);
    Filter sweep;
    return render(seconds, [&](float t) {
        const float share = t / seconds;
        // The band climbs evenly in pitch, from 500 Hz through about 1890 Hz halfway to 7100 Hz.
        // Loudness follows the square, a quarter at halfway, and the sound stops at its peak.
        return sweep.bandPass(noise(), 500 * semitones(46 * share), 2) * share * share;
    });
}

}  // namespace content::sound
