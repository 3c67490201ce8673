/*
 * Arranges the band's instruments into three short sounds for the interface. click() is rendered
 * directly in mono, while purchase() and fanfare() place notes in a stereo mix. In both of those
 * the reverb is made once all the notes are in, so that it covers them, and endAt() comes last to
 * bring the echo to an end as well.
 */
#include "content/sounds/jingles.h"

#include "content/sounds/instruments.h"
#include "content/sounds/notation.h"
#include "content/sounds/synth/modules.h"
#include "content/sounds/synth/studio.h"

namespace content::sound {
namespace {

/// Bells, one after the other, from left to right.
void addChimes(Sound& sound, std::string_view pitches, double start, double interval, float gain) {
    const std::vector<float> notes = readPitches(pitches);
    // Notes sit in the middle of equal slices: four are panned to -0.375, -0.125, 0.125 and 0.375,
    // and a single one is centred.
    for (std::size_t i = 0; i < notes.size(); ++i)
        sound.add(bell(notes[i], 0.05f), start + i * interval, gain, (i + 0.5f) / notes.size() - 0.5f);
}

}  // namespace

Sound click() {
    Oscillator pop, glint;
    WhiteNoise noise(1);
    Filter snap;
    return Sound::mono(render(0.06f, [&](float t) {
        // The pitch jumps up from 625 Hz to 1175 Hz within a few milliseconds.
        const float body = pop.sine(1175 - 550 * decay(t, 0.006f)) * decay(t, 0.012f);
        const float edge = 0.35f * glint.sine(2960) + 0.7f * snap.bandPass(noise(), 4500, 1.2f);
        return (body + edge * decay(t, 0.004f)) * attack(t, 0.0004f);
    }));
}

Sound purchase() {
    Sound sound = Sound::stereo();
    sound.add(cymbal(0.025f, 1), 0, 0.9f, -0.3f);
    sound.add(cymbal(0.07f, 2), 0.06, 0.7f, 0.3f);
    addChimes(sound, "A5 F#6 E6 A6", 0, 0.06, 0.6f);
    addChimes(sound, "D6 F#6 D7", 0.26, 0.012, 0.55f);
    addWide(sound, pluck, readPitches("D5")[0], 0.26, 0.2f, 0.3f);
    sound.add(reverb(sound, 0.8f), 0, 0.15f);
    sound.endAt(0.8f, 0.3f);
    return sound;
}

Sound fanfare() {
    constexpr float kStepSeconds = 0.1f;
    constexpr double kLastChord = kStepsPerBar * kStepSeconds;
    struct Line {
        std::string_view tune;
        float gain;
    };
    // clang-format off
    constexpr Line kLines[] = {{"A4:1  D5:1  E5:1  F#5:3 D5:2  G5:3 F#5:1 G5:1 A5:2 C#6:1 D6:12  -:4", 1},
                               {"F#4:1 A4:1  C#5:1 D5:3  A4:2  D5:3 D5:1  D5:1 E5:2 G5:1  F#5:12 -:4", 0.6f},
                               {"-:3               A4:3  F#4:2 B4:3 -:2        C#5:3      A4:12  -:4", 0.5f},
                               {"-:3               D3:3  F#3:2 G3:3 -:2        A3:3       D3:12  -:4", 0.8f}};
    // clang-format on

    Sound sound = Sound::stereo();
    // Each tune fills 16 steps before its final long note, so all four reach the last chord
    // together. Keep the sums equal when editing one.
    for (const Line& line : kLines) {
        for (const Note& note : readTune(line.tune)) {
            // Every note is released 0.35 steps early, which sets repeated notes apart: one step
            // is held for 0.065 s.
            const float start = note.step * kStepSeconds, seconds = (note.steps - 0.35f) * kStepSeconds;
            addWide(sound, brass, note.hertz, start, seconds, 0.3f * line.gain);
            sound.add(brass(note.hertz, seconds), start, 0.6f * line.gain);
        }
    }
    for (const Hit& hit : readPattern("456x..6.x..55678x")) {
        // Digits grade the strokes of the roll, from 0.24 for 4 to 0.48 for 8, and x is an accent.
        // The final x is on step 16, with the chord.
        sound.add(snare(), hit.step * kStepSeconds, hit.symbol == 'x' ? 0.7f : 0.06f * (hit.symbol - '0'));
        if (hit.symbol == 'x') sound.add(tom(readPitches("D2")[0]), hit.step * kStepSeconds, 0.9f);
    }
    // The sides get seeds 1 and 3, so their noise differs and the crash sounds wide.
    for (const int side : {-1, 1}) sound.add(cymbal(0.5f, 2 + side), kLastChord, 0.5f, side);
    addChimes(sound, "D6 F#6 A6 D7 A6 F#6 A6 D7", kLastChord + kStepSeconds, 0.075, 0.2f);
    sound.add(reverb(sound, 1.8f), 0, 0.25f);
    sound.endAt(3.6f, 0.6f);
    return sound;
}

}  // namespace content::sound
