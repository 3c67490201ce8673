/*
 * Bakes the game's font for a fixed set of characters: those that iconv can decode from GB 2312,
 * followed by the Latin ones up to ÿ. `gameFont` does this at the first call and hands out the
 * same font afterwards.
 */
#include <iconv.h>

#include "content/screens/screens.h"

namespace content {
namespace {

constexpr int kSimplifiedChineseFace = 2;

/// The signs and the 6763 characters of GB 2312.
std::u32string commonChinese() {
    const iconv_t converter = iconv_open("WCHAR_T", "GB2312");
    if (converter == reinterpret_cast<iconv_t>(-1)) engine::fail("this system cannot decode GB 2312");
    std::u32string characters;
    for (int row = 0xA1; row <= 0xF7; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            char code[] = {static_cast<char>(row), static_cast<char>(cell)};
            wchar_t character = 0;
            char* input = code;
            auto* output = reinterpret_cast<char*>(&character);
            std::size_t inputLeft = sizeof code;
            std::size_t outputLeft = sizeof character;
            // Codes without a character make iconv return an error and are passed over. Each code
            // starts with fresh pointers, so a failure does not shift the next.
            if (iconv(converter, &input, &inputLeft, &output, &outputLeft) == 0) characters += character;
        }
    }
    iconv_close(converter);
    return characters;
}

engine::Font bakeFont() {
    std::u32string characters = commonChinese();
    for (char32_t latin = U' '; latin <= U'ÿ'; ++latin) characters += latin;
    return engine::Font::fromFiles({{FOURLANE_LATIN_FONT}, {FOURLANE_CHINESE_FONT, kSimplifiedChineseFace}},
                                   characters);
}

}  // namespace

engine::Ref<engine::Font> gameFont() {
    static const auto font = engine::share(bakeFont());
    return font;
}

}  // namespace content
