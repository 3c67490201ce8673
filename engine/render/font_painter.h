// Paints a whole text, with its outline and shadow, into one picture at exactly the size it is shown at. That
// keeps it crisp in any window, makes it a single quad to draw, and takes some tens of microseconds a glyph,
// so there is nothing to prepare or keep between texts.
#pragma once

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/text_style.h"

namespace engine {

struct PaintedText {
    Image image;      ///< No pixels if the text shows nothing.
    float width = 0;  ///< Of the line, in pixels, without its outline.
    Vec2 start{0};    ///< Where the line starts, halfway up its letters: pixels from the image's top left.
};

/// The width of one line of UTF-8 text, in ems.
float measureText(const Font& font, std::string_view text, const TextStyle& style);

/// One line of UTF-8 text. A character that the font lacks is logged and shown as a question mark.
PaintedText paintText(const Font& font, std::string_view text, float pixelsPerEm, const TextStyle& style);

}  // namespace engine
