// The small words of a figures file: numbers, places and the names of measures. Whatever cannot be read
// throws std::runtime_error.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "tools/roadfit/figures/design.h"

namespace roadfit {

/// Stands where a value is left out.
inline constexpr std::string_view kBlank = "_";

std::vector<std::string> split(const std::string& text, char separator);
/// What stands before and after the first `separator`; nothing after if there is none.
std::pair<std::string, std::optional<std::string>> cut(const std::string& text, std::string_view separator);

int parseInteger(const std::string& text, int least, int most);
float parseFloat(const std::string& text);
Bound parseBound(std::string text);
Stretch parseStretch(const std::string& text, int pointCount);

/// `name.lanes[back,ahead]`, with any defined name resolved.
struct MeasureName {
    std::string name;
    std::string lanes;
    std::optional<Window> window;
    double sign = 1;
};

using Definitions = std::map<std::string, MeasureName>;

MeasureName parseMeasureName(const std::string& text, const Definitions& definitions);

/// The lanes that `suffix` names, as one pool for each figure.
std::vector<std::vector<Lanes>> parseLanes(const std::string& suffix, Subject subject);

}  // namespace roadfit
