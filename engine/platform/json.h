// Reading and writing JSON text. The reader is for bytes from outside: a text that is malformed, too long,
// too deeply nested or made of too many values is an Error.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/platform/json_fwd.h"

namespace engine {

inline constexpr std::size_t kMaxJsonBytes = 1 << 20;
inline constexpr int kMaxJsonDepth = 32;
inline constexpr int kMaxJsonValues = 5000;

Json parseJson(std::string_view text);

/// Compact and in printable ASCII: any other character is escaped, in upper-case digits. A floating-point
/// number has at most 15 significant digits, and always a point or an exponent.
std::string jsonText(const Json& value);

/// A value that is nothing yet, not even null. Its JSON text is empty.
Json emptyJson();

/// A member of an object; a missing one, or a value that is no object, is an Error.
const Json& member(const Json& object, std::string_view name);

}  // namespace engine
