/*
 * Turns the words of a figures file into numbers, bounds, stretches, measure names and pools of
 * lanes. cut and split take the text apart, and parseInteger and parseFloat accept a piece only if
 * all of it is a number in range, so the larger parsers leave most checks to them. Nothing is kept
 * between calls: the point count and the definitions are handed in by the caller.
 */
#include "tools/roadfit/figures/notation.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace roadfit {
namespace {

/// "About 100" is not taken to mean anything from 50 to 150.
constexpr double kLoosestAbout = 0.05;
constexpr int kWidestWindow = 100;

// Half a unit of the last place written: "12.50" is within 0.005, and "1.5e3" within 50.
double roundingOf(const std::string& number, double value, bool about) {
    const auto [digits, exponent] = cut(number, "e");
    const auto [whole, decimals] = cut(digits, ".");
    const int places = decimals ? static_cast<int>(decimals->size()) : 0;
    const double written = 0.5 * std::pow(10, (exponent ? std::stoi(*exponent) : 0) - places);
    // With a question mark, closing zeros of a whole number count as rounded too, up to a
    // twentieth of the value. "1200?" is within 50, while "100?" is held to 5. Decimals show the
    // precision already, so there the mark changes nothing.
    if (!about || decimals) return written;
    const double zeros = static_cast<double>(whole.size() - 1 - whole.find_last_not_of('0'));
    return std::max(written, std::min(written * std::pow(10, zeros), kLoosestAbout * std::abs(value)));
}

std::vector<Lanes> everyLane(Subject subject) {
    // Neighbouring lanes only; the full width is what parseLanes gives for an empty suffix.
    if (subject == Subject::Pair) return {{0, 1}, {1, 2}, {2, 3}};
    if (subject == Subject::MiddleLane) return {{1}, {2}};
    return {{0}, {1}, {2}, {3}};
}

}  // namespace

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    // Empty parts in the middle are kept, but a closing separator adds none: "a,b," gives two
    // parts, and empty text gives none.
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::pair<std::string, std::optional<std::string>> cut(const std::string& text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

int parseInteger(const std::string& text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text. Spaces, a plus sign and overflow are refused as well.
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
        throw std::runtime_error("'" + text + "' is not a whole number from " + std::to_string(least) +
                                 " to " + std::to_string(most));
    }
    return value;
}

float parseFloat(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan" and overflows to infinity, which isfinite turns away.
    if (text.empty() || *end || !std::isfinite(value))
        throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

Bound parseBound(std::string text) {
    const bool about = text.ends_with('?');
    if (about) text.pop_back();
    // The value has float precision, though Bound stores a double.
    const double value = parseFloat(text);
    return {value, roundingOf(text, value, about)};
}

Stretch parseStretch(const std::string& text, int pointCount) {
    if (pointCount == 0) throw std::runtime_error("`points` must come first");
    if (text == "all") return {0, pointCount - 1};
    const auto [from, to] = cut(text, "-");
    const int first = parseInteger(from, 0, pointCount - 1);
    // Taking `first` as the least value refuses a stretch that runs backwards; a single number
    // gives a stretch of one point.
    return {first, to ? parseInteger(*to, first, pointCount - 1) : first};
}

MeasureName parseMeasureName(const std::string& text, const Definitions& definitions) {
    const bool negated = text.starts_with('-');
    const auto [head, window] = cut(text.substr(negated ? 1 : 0), "[");
    const auto [name, lanes] = cut(head, ".");
    // The definition comes first, so lanes and a window written here replace its own, while a
    // minus sign multiplies: negating a negated definition gives 1 again.
    MeasureName result = definitions.contains(name) ? definitions.at(name) : MeasureName{name};
    if (negated) result.sign = -result.sign;
    if (lanes) result.lanes = *lanes;
    if (window) {
        const auto [back, ahead] = cut(*window, ",");
        if (!ahead || !ahead->ends_with(']')) throw std::runtime_error("a window is written [back,ahead]");
        result.window = {parseInteger(back, 0, kWidestWindow),
                         parseInteger(ahead->substr(0, ahead->size() - 1), 0, kWidestWindow)};
    }
    return result;
}

std::vector<std::vector<Lanes>> parseLanes(const std::string& suffix, Subject subject) {
    // One pool of several lanes makes one figure, whereas "each" below makes a figure for each.
    if (suffix == "*" || (suffix.empty() && subject == Subject::MiddleLane)) return {everyLane(subject)};
    if (suffix == "each") {
        std::vector<std::vector<Lanes>> pools;
        for (const Lanes& lanes : everyLane(subject)) pools.push_back({lanes});
        return pools;
    }
    Lanes lanes{subject == Subject::Pair ? 0 : kCentre};
    if (subject == Subject::Pair && !suffix.empty()) {
        // One digit for each lane, so "13" runs from lane 1 to lane 3; a lone digit leaves the
        // second empty and throws.
        lanes = {parseInteger(suffix.substr(0, 1), 0, kLastLane),
                 parseInteger(suffix.substr(1), 0, kLastLane)};
    } else if (!suffix.empty()) {
        lanes.lane = parseInteger(suffix, 0, kLastLane);
    }
    return {std::vector{lanes}};
}

}  // namespace roadfit
