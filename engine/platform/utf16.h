// Between the engine's UTF-8 texts and the 16-bit code units that JSON escapes and Java strings are made of.
// Whatever is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);

}  // namespace engine
