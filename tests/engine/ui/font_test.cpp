/*
 * Paints short strings with a font of a few characters and compares pixels, sizes and logged
 * errors with what they should be. The font is built from the font files in each test. A log
 * recorder is set up just before the painting whose errors it collects.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/render/font_painter.h"

namespace engine {
namespace {

// Printable ASCII runs from space to tilde, so "?" is always there to stand in for a missing
// character.
Font smallFont() {
    std::u32string characters = U"第关一";
    for (char32_t each = ' '; each <= '~'; ++each) characters += each;
    return Font::fromFiles({{FOURLANE_LATIN_FONT}, {FOURLANE_CHINESE_FONT}}, characters);
}

// Only exact matches count, so blended edge pixels are left out.
long count(const Image& image, Color color) {
    return std::ranges::count(image.pixels, toPixel(color));
}

TEST(Font, PaintsBothScriptsAlikeAfterATripThroughABundle) {
    const TempFolder folder;
    BundleWriter writer;
    writer.add("font", share(smallFont()));
    writer.write(folder.path() / "fonts");
    const Ref<Font> loaded = Bundle::open(folder.path() / "fonts")->load<Font>("font");

    const LogRecorder log;
    EXPECT_EQ(paintText(*loaded, "第 3关~", 40, {}).image.pixels,
              paintText(smallFont(), "第 3关~", 40, {}).image.pixels);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // The character for "one" is a single level stroke, an em wide and halfway up the line.
    const PaintedText one = paintText(*loaded, "一", 100, {});
    EXPECT_NEAR(one.width, 100, 1);
    EXPECT_NEAR(one.image.width, 95, 6);
    EXPECT_LT(one.image.height, 20);
    EXPECT_NEAR(one.start.y, static_cast<float>(one.image.height) / 2, 6);
}

TEST(Font, TheOutlineSurroundsTheLettersAndTheShadowLiesBelow) {
    const Font font = smallFont();
    const Color red = rgb(0xff0000);
    const Image plain = paintText(font, "H", 100, {}).image;
    const Image dressed =
        paintText(font, "H", 100, {.outlineColor = red, .outline = 0.1f, .shadow = 0.2f}).image;

    // The letter keeps all its pixels, so outline and shadow must be painted beneath it.
    EXPECT_EQ(count(dressed, Color(1)), count(plain, Color(1)));
    // An outline of 0.1 at size 100 adds 10 pixels on each side. The shadow of 0.2 adds 20 more
    // below, so the height grows by 40.
    EXPECT_EQ(dressed.width, plain.width + 20);
    EXPECT_EQ(dressed.height, plain.height + 40);
    const int stem = 18;
    EXPECT_EQ(dressed.at(stem, 5), toPixel(red));
    EXPECT_EQ(dressed.at(stem, 15), toPixel(Color(1)));
    EXPECT_EQ(dressed.at(stem, dressed.height - 25), toPixel(red));
}

TEST(Font, ATextTooLargeToPaintIsReportedAndLeftOut) {
    const Font font = smallFont();
    const LogRecorder log;
    EXPECT_TRUE(paintText(font, "H", 64, {.outline = 500}).image.pixels.empty());
    EXPECT_TRUE(paintText(font, "H", 64, {.slant = 3e38f}).image.pixels.empty());
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Font, AMissingCharacterIsReportedAndShownAsAQuestionMark) {
    const Font font = smallFont();
    const LogRecorder log;
    EXPECT_EQ(paintText(font, "龙", 30, {}).image.pixels, paintText(font, "?", 30, {}).image.pixels);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("U+9F99")));
    EXPECT_TRUE(paintText(font, "  ", 30, {}).image.pixels.empty());
    // A stray continuation byte gives one replacement character. A sequence cut short gives one
    // for each of its bytes.
    EXPECT_EQ(decodeUtf8("a\x80关\xE5\x85"), U"a\uFFFD关\uFFFD\uFFFD");
    EXPECT_THROW(Font::fromFiles({{"no such file"}}, U"a"), Error);
}

}  // namespace
}  // namespace engine
