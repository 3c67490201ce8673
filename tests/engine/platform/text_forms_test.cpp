// JSON, numbers, dates, Base64 and identifiers: each has one text form, and its reader takes nothing else.
#include <gmock/gmock.h>

#include <locale>

#include "engine/platform/crypto.h"
#include "engine/platform/json.h"
#include "engine/platform/utf16.h"
#include "engine/platform/value_text.h"
#include "engine/platform/wall_clock.h"

namespace engine {
namespace {

TEST(JsonText, IsCompactOrderedAndAscii) {
    // The float 0.1f is widened to double and written with 15 significant digits, hence
    // 0.100000001490116, while -2.0 keeps its point and so stays apart from an integer. DEL is
    // escaped though JSON does not demand it, the emoji leaves as a surrogate pair, and the stray
    // byte FF becomes U+FFFD.
    const Json value = {{"z", "\"\\\n\r\t\b\f/\x01\x7F é中😀\xFF"},
                        {"名", {1, -2.0, 0.1f, 1e20, 1798306065123, true, nullptr, Json::object()}}};
    EXPECT_EQ(jsonText(value), R"({"z":"\"\\\n\r\t\b\f/\u0001\u007F \u00E9\u4E2D\uD83D\uDE00\uFFFD",)"
                               R"("\u540D":[1,-2.0,0.100000001490116,1E+20,1798306065123,true,null,{}]})");
    EXPECT_EQ(jsonText(emptyJson()), "");
}

TEST(JsonText, ReaderRefusesWhatIsMalformedHugeOrDeep) {
    // One 0 and kMaxJsonValues more exceed the limit on values. Below, the quotes take the long
    // string past the byte limit, the 100 closed arrays are well formed but too deep, and 500,000
    // open brackets would exhaust the stack of a reader that recursed without a bound.
    std::string crowded = "[0";
    for (int i = 0; i < kMaxJsonValues; ++i) crowded += ",0";
    const std::string texts[] = {"",
                                 "{\"a\":1} x",
                                 "\"\xFF\"",
                                 "1e999",
                                 '"' + std::string(kMaxJsonBytes, 'x') + '"',
                                 std::string(100, '[') + std::string(100, ']'),
                                 std::string(500'000, '['),
                                 crowded + ']'};
    for (const std::string& text : texts) EXPECT_THROW(parseJson(text), Error) << text.substr(0, 20);
    EXPECT_EQ(jsonText(parseJson("\xEF\xBB\xBF { \"b\": [[1]], \"a\": 2 }")), R"({"b":[[1]],"a":2})");
}

TEST(Utf16, ReplacesOnlyWhatIsMalformed) {
    EXPECT_EQ(fromUtf16(toUtf16("a中😀")), "a中😀");
    // C0 never occurs in UTF-8 and E4 opens a three-byte character that the text cuts short. Each
    // costs one U+FFFD, and the z between them survives.
    EXPECT_EQ(toUtf16("a\xC0z\xE4"), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(fromUtf16(std::u16string{u'a', 0xD83D, u'z', 0xD83D}), "a\uFFFDz\uFFFD");
}

TEST(ValueText, IgnoresTheLocaleAndRefusesWhatDoesNotFit) {
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and frees it. The global locale belongs to the whole process,
    // so it is put back before the remaining checks.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaPoint));
    EXPECT_EQ(floatText(30) + ' ' + floatText(2.5f) + ' ' + floatText(0.8f) + ' ' + floatText(-1),
              "30 2.5 0.8 -1");
    EXPECT_EQ(parseFloat(" 2.5e1\n"), 25);
    std::locale::global(previous);

    EXPECT_EQ(parseInt(" +30 "), 30);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    EXPECT_TRUE(parseBool(" tRUE "));
    EXPECT_FALSE(parseBool("False"));
    for (const char* text : {"", "30.5", "2147483648", "+-1", "1 2"})
        EXPECT_THROW(parseInt(text), Error) << text;
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    for (const char* text : {"2,5", "nan", "inf", "1e39"}) EXPECT_THROW(parseFloat(text), Error) << text;
    for (const char* text : {"1", "", "truer"}) EXPECT_THROW(parseBool(text), Error) << text;
}

TEST(WallClock, GivesTheLocalDateAndReadsOnlyItsOwnText) {
    // POSIX counts the offset westward, so EAST-8 is eight hours ahead of UTC: 16:00 UTC on 28
    // February 2028 is midnight on the 29th.
    setenv("TZ", "EAST-8", 1);
    WallClock clock;
    clock.set(std::chrono::sys_days(std::chrono::year(2028) / 2 / 28) + std::chrono::hours(16));
    EXPECT_EQ(clock.localNow().text(), "2028-02-29 00:00:00");
    clock.advance(std::chrono::milliseconds(-1));
    EXPECT_EQ(clock.localNow().text(), "2028-02-28 23:59:59");
    const DateTime noon{2031, 4, 9, 12, 5, 0};
    clock.setLocal(noon);
    EXPECT_EQ(clock.localNow(), noon);

    EXPECT_EQ(DateTime::parse(noon.text()), noon);
    EXPECT_EQ(DateTime::parse(DateTime().text()), DateTime());
    // 2027 is no leap year. The hour -1 fills two places like a real one, so checking the length
    // alone would let it through.
    for (const char* text : {"", "2027-02-29 00:00:00", "2027-01-01 24:00:00", "2027-01-01 -1:00:00",
                             "2027-1-1 0:0:0", "2027-01-01 00:00:00Z", "4/9/2031 12:05:00 PM"}) {
        EXPECT_EQ(DateTime::parse(text), std::nullopt) << text;
    }
}

TEST(Base64, PadsAndRefusesWhatIsNotBase64) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // In turn: no padding, a lone character that holds only six bits, data after the padding, a
    // character outside the alphabet, and padding alone.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!==", "="})
        EXPECT_THROW(fromBase64(text), Error) << text;
}

}  // namespace
}  // namespace engine
