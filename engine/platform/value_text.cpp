/*
 * Writes numbers with fixed format strings and reads them with from_chars, neither of which
 * consults the locale. The number parsers share one path: trim, convert, and refuse whatever does
 * not come out whole.
 */
#include "engine/platform/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Blank text comes back empty, which the parsers then refuse.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

[[noreturn]] void reject(std::string_view text, std::string_view kind) {
    // Keeps the message short when the text is long.
    constexpr std::size_t kQuotedBytes = 60;
    fail("\"{}\" is not {}", text.substr(0, kQuotedBytes), kind);
}

template <class Number>
Number parseNumber(std::string_view text, std::string_view kind) {
    std::string_view digits = trimmed(text);
    // from_chars takes a minus but no plus. One plus is dropped, except in "+-5", which would
    // otherwise pass as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Catches overflow and missing digits, then a tail as in "12px", then the "inf" and "nan" that
    // from_chars accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(value)) reject(text, kind);
    return value;
}

bool spells(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(trimmed(text), lowerCaseWord, [](char letter, char lower) {
        return letter == lower || letter == lower - 'a' + 'A';
    });
}

}  // namespace

std::string floatText(float value) {
    return fmt::format("{:.7G}", value);
}

std::string doubleText(double value) {
    return fmt::format("{:.15G}", value);
}

std::string_view boolText(bool value) {
    return value ? "True" : "False";
}

int parseInt(std::string_view text) {
    return parseNumber<int>(text, "a 32-bit integer");
}

float parseFloat(std::string_view text) {
    return parseNumber<float>(text, "a number");
}

bool parseBool(std::string_view text) {
    if (spells(text, "true")) return true;
    if (!spells(text, "false")) reject(text, "true or false");
    return false;
}

}  // namespace engine
