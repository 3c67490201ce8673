// A font is the outlines of its glyphs, taken from font files when baking. They are kept in small pages that
// are decoded only when a glyph is needed, so a font of thousands of Chinese characters costs next to no
// memory. font_painter.h turns texts into pictures.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

/// The built-in resource that texts are set in unless they name another font.
inline constexpr char kDefaultFont[] = "Fonts/SIMHEI";

/// Lengths are in font units, y up from the baseline.
struct Glyph {
    static constexpr int kUnitsPerEm = 1024;

    char32_t character = 0;
    std::int16_t advance = 0;
    std::vector<std::int16_t> coordinates;  ///< x and y of each point.
    std::vector<std::uint8_t> curveTags;    ///< For each point: on the curve, or which kind of control point.
    std::vector<std::int16_t> contourEnds;  ///< The last point of each contour.

    void describe(Archive& archive);
};

struct GlyphPage : Asset {
    static constexpr std::string_view kTypeName = "GlyphPage";

    std::vector<Glyph> glyphs;

    void describe(Archive& archive) override { archive(glyphs); }
};

class Font : public Asset {
public:
    static constexpr std::string_view kTypeName = "Font";

    struct Source {
        std::filesystem::path file;
        int face = 0;  ///< Within a collection.
    };

    /// Each of `characters` from the first source that has it. A source that cannot be read is an Error.
    static Font fromFiles(const std::vector<Source>& sources, std::u32string characters);

    /// Nothing if the font lacks the character.
    const Glyph* find(char32_t character) const;

    void describe(Archive& archive) override;

private:
    std::vector<char32_t> firstOfPage_;  ///< Ascending.
    std::vector<Lazy<GlyphPage>> pages_;
    mutable std::map<char32_t, Glyph> used_;
};

/// Each byte that is not valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
