/*
 * Parses three small notations, for chords, tunes and patterns, into frequencies and timed events.
 * Chords and tunes share one pitch reader, which fails on a name it cannot resolve. Tunes carry
 * explicit lengths and are checked against the bar; patterns take their timing from each
 * character's position, and their length is not checked.
 */
#include "content/sounds/notation.h"

#include <sstream>
#include <string>

#include "content/sounds/synth/modules.h"
#include "engine/core/error.h"

namespace content::sound {
namespace {

float readPitch(std::string_view name) {
    // A letter's index is its distance from C in semitones, with dots for the black keys. "F#4" is
    // 4 * 12 + 5 = 53, raised to 54, which is 3 below concert A's 57: 370 Hz.
    constexpr std::string_view kLetters = "C.D.EF.G.A.B", kAccidentals[] = {"b", "", "#"};
    constexpr int kConcertA = 4 * 12 + 9;
    const auto letter = name.size() < 2 || name[0] == '.' ? name.npos : kLetters.find(name[0]);
    if (letter != name.npos && std::isdigit(name.back())) {
        const int natural = 12 * (name.back() - '0') + static_cast<int>(letter);
        for (const int shift : {-1, 0, 1}) {
            if (name.substr(1, name.size() - 2) == kAccidentals[shift + 1])
                return 440 * semitones(natural + shift - kConcertA);
        }
    }
    engine::fail("\"{}\" is not a pitch", name);
}

}  // namespace

std::vector<float> readPitches(std::string_view text) {
    std::vector<float> pitches;
    std::istringstream words{std::string(text)};
    for (std::string name; words >> name;) pitches.push_back(readPitch(name));
    return pitches;
}

std::vector<Note> readTune(std::string_view text) {
    std::vector<Note> notes;
    std::istringstream words{std::string(text)};
    int step = 0;
    // Text left over without a ':' is still taken as a name, and then fails for want of a length.
    for (std::string name; std::getline(words >> std::ws, name, ':');) {
        int steps = 0;
        if (!(words >> steps) || steps <= 0) engine::fail("a note of \"{}\" has no length", text);
        if (name != "-") notes.push_back({step, steps, readPitch(name)});
        step += steps;
    }
    if (step % kStepsPerBar != 0) engine::fail("\"{}\" does not fill its bars: it has {} steps", text, step);
    return notes;
}

std::vector<Hit> readPattern(std::string_view text) {
    std::vector<Hit> hits;
    for (std::size_t step = 0; step < text.size(); ++step) {
        if (text[step] == '.' || text[step] == '-') continue;
        // A hold that runs to the end finds nothing, and npos is cut to the text's size.
        const std::size_t end = std::min(text.find_first_not_of('-', step + 1), text.size());
        hits.push_back({static_cast<int>(step), static_cast<int>(end - step), text[step]});
    }
    return hits;
}

}  // namespace content::sound
