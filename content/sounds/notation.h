// How music is written down here. Time is counted in steps, which are sixteenth notes. Text that cannot be
// read is an Error.
#pragma once

#include <string_view>
#include <vector>

namespace content::sound {

inline constexpr int kStepsPerBar = 16;

struct Note {
    int step, steps;
    float hertz;
};

struct Hit {
    int step, steps;
    char symbol;
};

/// The frequencies of pitches such as "B1 F#3 Bb3". A4 is 440 Hz.
std::vector<float> readPitches(std::string_view text);

/// Notes and rests with their lengths, such as "F#4:2 -:2 B4:12". They must fill whole bars.
std::vector<Note> readTune(std::string_view text);

/// A character for each step, such as "x--.o...": '.' is silent, '-' holds, and any other is a hit.
std::vector<Hit> readPattern(std::string_view text);

}  // namespace content::sound
