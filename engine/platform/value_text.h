// Numbers and booleans as text and back, in one form whatever the machine's locale. The parsers ignore white
// space around the value; any other text that is not such a value, or does not fit, is an Error.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// General format without trailing zeros ("30", "2.5", "1E+20"), in at most 7 significant digits.
std::string floatText(float value);

/// The same in at most 15.
std::string doubleText(double value);

/// "True" or "False".
std::string_view boolText(bool value);

/// Decimal, with an optional sign.
int parseInt(std::string_view text);
float parseFloat(std::string_view text);

/// "true" or "false" in any letter case.
bool parseBool(std::string_view text);

}  // namespace engine
