// The race music as it is written down. See notation.h for how pitches, tunes and patterns are spelt.
#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/instruments.h"

namespace content::sound {

/// Patterns of one bar. An 'x' is a full stroke, and a digit that many tenths of one.
struct Drums {
    std::string_view kick, snare;
    std::string_view hats;  ///< 'o' is the open hi-hat.
    std::string_view toms;  ///< '0' is the lowest of three.
};

struct Bar {
    std::string_view chord;  ///< The bass note, then the four that the band holds, from the lowest up.
    std::string_view tune;
};

struct Section {
    Instrument lead;
    float leadGain = 1;
    float stringsGain = 0;
    Drums groove;
    Drums fill;                 ///< Takes the place of the groove in the last bar.
    std::string_view bassLine;  ///< '0' is the bass note, '1' the fifth above it and '2' the octave.
    std::string_view stabs;
    std::string_view arpeggio;  ///< '1' to '4' are the chord's notes, played an octave up.
    int riserBars = 0;          ///< How long the riser at its end lasts.
    std::vector<Bar> bars;
};

struct Score {
    double beatsPerMinute;
    std::vector<Section> sections;
};

Score raceScore();

}  // namespace content::sound
