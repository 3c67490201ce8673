/*
 * Both directions let the standard converter run as far as it can; where it stops short of the
 * end, one U+FFFD replaces one input unit and the conversion resumes behind it.
 */
#include "engine/platform/utf16.h"

#include <locale>

namespace engine {
namespace {

/// The standard converter, which is the same in every locale.
const auto& converter() {
    return std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic());
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    const std::u8string input(utf8.begin(), utf8.end());
    // Room enough, since no byte gives more than one unit: four bytes make a surrogate pair, and a
    // bad byte one U+FFFD.
    std::u16string output(input.size(), u'\0');
    const char8_t* from = input.data();
    const char8_t* end = from + input.size();
    char16_t* to = output.data();
    while (from != end) {
        std::mbstate_t state{};
        converter().in(state, from, end, from, to, output.data() + output.size(), to);
        if (from == end) break;
        *to++ = u'\uFFFD';
        ++from;
    }
    output.resize(to - output.data());
    return output;
}

std::string fromUtf16(std::u16string_view utf16) {
    constexpr std::u8string_view kReplacement = u8"\uFFFD";  // No code unit takes more bytes than this one.
    // Three bytes a unit suffice for a surrogate pair too, whose two units become four bytes.
    std::u8string output(utf16.size() * kReplacement.size(), u8'\0');
    const char16_t* from = utf16.data();
    const char16_t* end = from + utf16.size();
    char8_t* to = output.data();
    while (from != end) {
        std::mbstate_t state{};
        converter().out(state, from, end, from, to, output.data() + output.size(), to);
        if (from == end) break;
        to += kReplacement.copy(to, kReplacement.size());
        ++from;
    }
    return {output.data(), to};
}

}  // namespace engine
