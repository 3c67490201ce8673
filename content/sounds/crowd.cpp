/*
 * Mixes a cheering crowd out of hundreds of separately made shouts, claps and whistles. cheer()
 * walks through a table of groups, and each entry says which function makes the noise, how many
 * there are and when they start. One generator with a fixed seed feeds every choice, so the result
 * repeats exactly, but adding or reordering a draw changes all that follows.
 */
#include "content/sounds/crowd.h"

#include "content/sounds/synth/modules.h"
#include "content/sounds/synth/studio.h"

namespace content::sound {
namespace {

using engine::Random;

constexpr float kSeconds = 5.2f;
constexpr float kHighestHertz = 5000;

/// The two resonances of the mouth, in hertz.
struct Vowel {
    float low, high;
};

/// A cry opens from one vowel to another.
struct Cry {
    Vowel from, to;
};

constexpr Cry kCries[] = {
    {{320, 2200}, {720, 1650}},  // "yeah"
    {{330, 750}, {480, 920}},    // "woo"
    {{400, 850}, {800, 1250}},   // "wow"
    {{650, 1800}, {480, 2150}},  // "hey"
};

Signal shout(Random& random) {
    const Cry& cry = kCries[random.range(0, static_cast<int>(std::size(kCries)))];
    // The pitch lies between 190 Hz and, 19 semitones higher, about 569 Hz.
    const float seconds = random.range(0.7f, 1.8f), hertz = 190 * semitones(random.range(0.0f, 19.0f));
    const float mouth = random.range(0.9f, 1.2f);
    Oscillator throat;
    Drift waver(random.next(), 25);
    WhiteNoise breath(random.next());
    // A filter remembers past samples, so each resonance needs one of its own.
    Filter low, high, ring;
    return render(seconds, [&](float t) {
        const float share = t / seconds, open = attack(t, 0.25f);
        // The voice slides up into its note, wavers, and sinks by up to five semitones at the end;
        // the cube keeps that fall late.
        const float bend = 0.5f * waver() - 5 * decay(t, 0.1f) - 5 * share * share * share;
        const float source = throat.saw(hertz * semitones(bend)) + 0.6f * breath();
        return (low.bandPass(source, mouth * std::lerp(cry.from.low, cry.to.low, open), 4) +
                high.bandPass(source, mouth * std::lerp(cry.from.high, cry.to.high, open), 6) +
                0.5f * ring.bandPass(source, mouth * 2800, 7)) *
               gate(t, 0.12f, 0.5f * seconds, 0.5f * seconds);
    });
}

Signal clap(Random& random) {
    const float hertz = random.range(900.0f, 2400.0f);
    WhiteNoise noise(random.next());
    Filter palms;
    return render(0.05f, [&](float t) { return palms.bandPass(noise(), hertz, 2) * decay(t, 0.007f); });
}

Signal whistle(Random& random) {
    const float seconds = random.range(0.4f, 0.8f), hertz = random.range(2000.0f, 2700.0f);
    Oscillator lips;
    Drift waver(random.next(), 40);
    return render(seconds, [&](float t) {
        // The closing fall begins at 70% of the length, together with the fade: at 0.35 s in a
        // whistle of 0.5 s.
        const float bend =
            0.2f * waver() - 7 * decay(t, 0.06f) - 6 * attack(t - 0.7f * seconds, 0.3f * seconds);
        return lips.sine(hertz * semitones(bend)) * gate(t, 0.05f, 0.7f * seconds, 0.3f * seconds);
    });
}

/// What one kind of noise-maker adds to the crowd.
struct Group {
    Signal (*make)(Random&);
    int count;
    float gain;
    float firstStart, lastStart;
};

constexpr Group kGroups[] = {{shout, 30, 1, 0, 0.4f},
                             {shout, 100, 1, 0.4f, 3.6f},
                             {clap, 600, 3.5f, 0.3f, kSeconds},
                             {whistle, 5, 0.5f, 0.8f, 4}};

}  // namespace

Sound cheer() {
    Random random(7);
    Sound crowd = Sound::stereo();
    for (const Group& group : kGroups) {
        for (int i = 0; i < group.count; ++i) {
            // Each noise gets its own slot and a random place within it, which avoids both a
            // steady beat and long gaps. The 600 claps share 4.9 s, so a slot is about 8 ms.
            const float share = (i + random.range(0.0f, 1.0f)) / group.count;
            const float distance = random.range(1.0f, 3.0f), pan = random.range(-1.0f, 1.0f);
            crowd.add(group.make(random), std::lerp(group.firstStart, group.lastStart, share),
                      group.gain / distance, pan);
        }
    }
    // The echo is made from the dry mix before being added to it.
    crowd.add(reverb(crowd, 1.8f), 0, 0.6f);
    for (Signal& channel : crowd.channels) {
        // Filters start anew for each channel, so that left does not leak into right.
        Filter air, moreAir;
        for (float& sample : channel)
            sample = moreAir.lowPass(air.lowPass(sample, kHighestHertz), kHighestHertz);
    }
    crowd.endAt(kSeconds, 1.6f);
    return crowd;
}

}  // namespace content::sound
