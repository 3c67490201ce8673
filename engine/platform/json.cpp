/*
 * Reads JSON under limits on its bytes, depth and number of values, and writes it back as compact
 * ASCII. `parseJson` checks the length and looks for NULs first, then counts in a callback while
 * the parser runs, so an oversized text is given up early. `jsonText` walks a value recursively,
 * with helpers for strings and fractions.
 */
#include "engine/platform/json.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/platform/utf16.h"
#include "engine/platform/value_text.h"

namespace engine {
namespace {

std::string quotedText(std::string_view text) {
    constexpr std::u16string_view kEscaped = u"\"\\\n\r\t\b\f";
    // Matches `kEscaped` place by place: a tab is at index 4 there, and so is its letter t here.
    constexpr std::string_view kEscapeLetters = "\"\\nrtbf";
    std::string out = "\"";
    for (const char16_t unit : toUtf16(text)) {
        if (const std::size_t escape = kEscaped.find(unit); escape != std::u16string_view::npos) {
            out += {'\\', kEscapeLetters[escape]};
        } else if (unit >= u' ' && unit <= u'~') {
            out += static_cast<char>(unit);
        } else {
            out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        }
    }
    return out + '"';
}

std::string fractionText(double number) {
    if (!std::isfinite(number)) return "null";  // JSON has no word for these.
    const std::string text = doubleText(number);
    // A bare "3" becomes "3.0", so that it reads back as a floating-point number and not as an
    // integer.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

}  // namespace

Json parseJson(std::string_view text) {
    if (text.size() > kMaxJsonBytes) fail("the JSON text is longer than {} bytes", kMaxJsonBytes);
    // The parser would take a NUL for the end of the text, and so accept whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        fail("the text is not JSON (at byte {})", nul + 1);
    }
    int values = 0;
    const auto keepWithinBounds = [&values](int depth, Json::parse_event_t event, Json&) {
        using enum Json::parse_event_t;
        if (depth > kMaxJsonDepth) fail("the JSON text is nested more than {} deep", kMaxJsonDepth);
        // Keys and closing brackets do not count: [1,{"a":2}] holds four values, the array, the 1,
        // the object and the 2.
        if (event == value || event == object_start || event == array_start) ++values;
        if (values > kMaxJsonValues) fail("the JSON text holds more than {} values", kMaxJsonValues);
        return true;
    };
    try {
        return Json::parse(text, keepWithinBounds);
    } catch (const Json::parse_error& error) {
        fail("the text is not JSON (at byte {})", error.byte);
    } catch (const Json::out_of_range&) {
        fail("the JSON text holds a number that is too large");
    }
}

std::string jsonText(const Json& value) {
    // Has to come first, as `dump` would write a placeholder for a discarded value.
    if (value.is_discarded()) return {};
    if (value.is_string()) return quotedText(value.get_ref<const std::string&>());
    if (value.is_number_float()) return fractionText(value.get<double>());
    if (!value.is_structured()) return value.dump();

    std::string entries;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        if (entry != value.begin()) entries += ',';
        if (value.is_object()) entries += quotedText(entry.key()) + ':';
        entries += jsonText(*entry);
    }
    return value.is_object() ? '{' + entries + '}' : '[' + entries + ']';
}

Json emptyJson() {
    return Json(Json::value_t::discarded);
}

// On a value that is no object `find` gives the end, so one test covers both failures. The result
// refers into `object` and must not outlive it.
const Json& member(const Json& object, std::string_view name) {
    const auto found = object.find(std::string(name));
    if (found == object.end()) fail("the JSON value has no member \"{}\"", name);
    return *found;
}

}  // namespace engine
