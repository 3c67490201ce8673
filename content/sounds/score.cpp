/*
 * Holds the race music as data: chords, and four sections that raceScore() strings together. The
 * texts are literals, so the views that a Section keeps stay valid after its function returns. The
 * gains of lead and strings only weigh the sections against each other, as the mixer later levels
 * each track as a whole. A pattern that a section leaves out is empty and plays nothing.
 */
#include "content/sounds/score.h"

namespace content::sound {
namespace {

// The arpeggio's digits index the last four pitches directly, so each chord needs all five.
constexpr std::string_view kBMinor = "B1 F#3 B3 D4 F#4";
constexpr std::string_view kD = "D2 A3 D4 F#4 A4";
constexpr std::string_view kEMinor = "E2 G3 B3 E4 G4";
constexpr std::string_view kFSharpMinor = "F#1 A3 C#4 E4 F#4";
constexpr std::string_view kFSharpSuspended = "F#1 F#3 B3 C#4 F#4";
// Differs from the suspended chord in one note: B3 falls to A#3, a semitone under the B to which
// the loop returns.
constexpr std::string_view kFSharp = "F#1 F#3 A#3 C#4 F#4";
constexpr std::string_view kG = "G1 G3 B3 D4 G4";
constexpr std::string_view kGMajor7 = "G1 G3 B3 D4 F#4";
constexpr std::string_view kA = "A1 A3 C#4 E4 A4";

// clang-format off

/// A riff and its answer in B minor, over a galloping bass.
Section verse() {
    // The patterns line up, so that a step can be read down a column. Each has 16 characters; a
    // longer one would run into the next bar.
    return {
        .lead = reedLead, .leadGain = 0.66f, .stringsGain = 0.35f,
        .groove = {.kick  = "x...x...x...x...",
                   .snare = "....x.......x...",
                   .hats  = "4.x34.x34.x34.o."},
        .fill   = {.kick  = "x...x...x...x.7.",
                   .snare = "....x..4.5..x.68",
                   .hats  = "4.x34.x34.x3...."},
        .bassLine =         "0.000.020.000.12",
        .stabs    =         "..x...x...x..x..",
        .bars = {{kBMinor, "F#4:2 B4:1 -:1 B4:2 D5:3 C#5:1 B4:2 A4:2 B4:2"},
                 {kBMinor, "-:2 F#5:3 E5:3 D5:2 E5:2 F#5:4"},
                 {kG,      "G4:2 B4:1 -:1 B4:2 D5:3 C#5:1 B4:2 A4:2 B4:2"},
                 {kA,      "-:2 E5:3 D5:3 C#5:2 A4:6"},
                 {kBMinor, "F#4:2 B4:1 -:1 B4:2 D5:3 C#5:1 B4:2 A4:2 B4:2"},
                 {kD,      "-:2 F#5:3 E5:3 D5:2 F#5:2 A5:4"},
                 {kG,      "G5:3 F#5:3 D5:2 B4:3 D5:3 E5:2"},
                 {kA,      "E5:3 C#5:3 A4:2 C#5:6 -:2"}}};
}

/// One figure, a step higher in each bar.
Section climb() {
    // The last bar breaks the figure, and its fill has no kick on the fourth beat, where the toms
    // fall from high to low.
    return {
        .lead = reedLead, .leadGain = 0.7f, .stringsGain = 0.8f,
        .groove = {.kick  = "x...x...x...x...",
                   .snare = "....x..3....x.3.",
                   .hats  = "63836383638363o."},
        .fill   = {.kick  = "x...x...x.......",
                   .snare = "6.446.445678x...",
                   .toms  = "............2110"},
        .bassLine =         "0-0-0-0-0-0-0-2-",
        .arpeggio =         "1234123412341234",
        .riserBars = 2,
        .bars = {{kEMinor,      "E5:3 B4:3 E5:2 G5:6 F#5:1 E5:1"},
                 {kFSharpMinor, "F#5:3 C#5:3 F#5:2 A5:6 G5:1 F#5:1"},
                 {kG,           "G5:3 D5:3 G5:2 B5:6 A5:1 G5:1"},
                 {kA,           "A5:2 A5:1 -:1 A5:2 -:4 D5:2 E5:2 F#5:2"}}};
}

/// The whole band, opening out into D major.
Section chorus() {
    // The bass plays its root on each kick, where the ducking is deepest, and mostly the octave in
    // between, where it comes through.
    return {
        .lead = sawLead, .leadGain = 1.3f, .stringsGain = 1,
        .groove = {.kick  = "x...x...x...x...",
                   .snare = "....x.......x..3",
                   .hats  = "54o.54o.54o.54o."},
        .fill   = {.kick  = "x...x...x...x...",
                   .snare = "....x...x6......",
                   .hats  = "54o.54o.........",
                   .toms  = "..........221100"},
        .bassLine =         "0-220-220-220-21",
        .stabs    =         "x-.x-.x-..x-.x..",
        .arpeggio =         "1341341342431342",
        .bars = {{kGMajor7,     "B5:3 A5:3 F#5:2 -:2 D5:2 F#5:2 A5:2"},
                 {kA,           "A5:3 F#5:3 E5:6 -:2 E5:1 F#5:1"},
                 {kFSharpMinor, "A5:3 F#5:3 E5:2 -:2 C#5:2 E5:2 F#5:2"},
                 {kBMinor,      "E5:3 D5:3 B4:4 D5:2 E5:2 F#5:2"},
                 {kGMajor7,     "B5:3 A5:3 F#5:2 -:2 D5:2 F#5:2 A5:2"},
                 {kA,           "C#6:3 B5:3 A5:6 -:2 A5:1 B5:1"},
                 {kD,           "D6:3 A5:3 F#5:2 G5:2 F#5:2 E5:2 F#5:2"},
                 {kD,           "D5:12 -:4"}}};
}

/// A breath at half speed, in which bells recall the chorus and lead back to B minor.
Section breather() {
    // The tempo stays the same: one snare stroke on step 8, in place of steps 4 and 12, halves the
    // pulse. In the fill the snare grows from 0.4 to 0.9 under the riser, towards the crash that
    // opens the verse again.
    return {
        .lead = bell, .leadGain = 0.7f, .stringsGain = 1,
        .groove = {.kick  = "x.....8...8.....",
                   .snare = "........x.......",
                   .hats  = "6.4.6.436.4.6.43"},
        .fill   = {.kick  = "x...x...x.8.x.8.",
                   .snare = "4.4.5.5.55667789"},
        .bassLine =         "0-----0---0---2-",
        .arpeggio =         "1.3.4.31.3.4.324",
        .riserBars = 1,
        .bars = {{kEMinor,          "B5:3 G5:3 E5:6 F#5:2 G5:2"},
                 {kG,               "B5:3 G5:3 D5:6 G5:2 A5:2"},
                 {kFSharpSuspended, "B5:3 F#5:3 C#5:6 F#5:2 B5:2"},
                 {kFSharp,          "A#5:3 F#5:3 C#5:2 A#4:4 -:4"}}};
}

// clang-format on

}  // namespace

// A step lasts 60 / 150 / 4 = 0.1 s and a bar 1.6 s, so 8 + 4 + 8 + 4 = 24 bars make a loop of
// 38.4 s.
Score raceScore() {
    return {.beatsPerMinute = 150, .sections = {verse(), climb(), chorus(), breather()}};
}

}  // namespace content::sound
