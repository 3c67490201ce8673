/*
 * Reads glyph outlines from font files into pages ordered by character, and finds them again by
 * that order. When baking, fromFiles opens the sources, tries them in turn for each distinct
 * character and fills the pages. Later, find picks the one page that could hold a character, loads
 * it and keeps a copy of the glyph. FreeType serves only the baking half; find and decodeUtf8 do
 * without it.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <bit>

#include "engine/render/font_library.h"

namespace engine {
namespace {

constexpr std::size_t kGlyphsPerPage = 24;
constexpr char32_t kReplacement = 0xFFFD;

using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

Face open(const Font::Source& source) {
    FT_Face face = nullptr;
    if (FT_New_Face(fontLibrary(), source.file.c_str(), source.face, &face) != 0 || !FT_IS_SCALABLE(face)) {
        // No Face owns it yet, so one that opened but is not scalable must be closed by hand.
        // FreeType merely returns an error for a null face.
        FT_Done_Face(face);
        fail("cannot read the font {}", source.file.string());
    }
    return {face, FT_Done_Face};
}

std::optional<Glyph> extract(FT_Face face, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's answer for a character that the face lacks. Returning nothing lets
    // fromFiles go on to the next source.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    const auto units = [face](FT_Pos length) {
        // Without scaling, FreeType reports the file's own units. In a face of 2048 units per em,
        // an advance of 1000 becomes 500 here.
        return static_cast<std::int16_t>(FT_MulDiv(length, Glyph::kUnitsPerEm, face->units_per_EM));
    };
    const FT_Outline& outline = face->glyph->outline;
    Glyph glyph{character, units(face->glyph->metrics.horiAdvance)};
    for (int i = 0; i < outline.n_points; ++i) {
        glyph.coordinates.push_back(units(outline.points[i].x));
        glyph.coordinates.push_back(units(outline.points[i].y));
        glyph.curveTags.push_back(FT_CURVE_TAG(outline.tags[i]));
    }
    glyph.contourEnds.assign(outline.contours, outline.contours + outline.n_contours);
    return glyph;
}

}  // namespace

FT_Library fontLibrary() {
    using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
    // One per thread, because FreeType does not allow a library to be used by several threads at
    // once without a lock.
    thread_local const Library library = [] {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) fail("FreeType does not start");
        return Library(started, FT_Done_FreeType);
    }();
    return library.get();
}

void Glyph::describe(Archive& archive) {
    archive(character, advance, coordinates, curveTags, contourEnds);
    archive.require(coordinates.size() == 2 * curveTags.size(), "a glyph's points and tags differ in number");
    // FreeType outlines count their points in a short, and the painter hands these on as such.
    archive.require(std::in_range<short>(curveTags.size()), "a glyph has too many points");
    int previous = -1;
    for (int end : contourEnds) archive.require(end > std::exchange(previous, end), "a contour is empty");
    // Ends must rise strictly and the last must be the last point: 7 points in two contours may
    // end at 3 and 6. A space has neither points nor contours, and passes as -1 + 1 == 0.
    archive.require(previous + 1 == std::ssize(curveTags), "a glyph's contours do not cover its points");
}

Font Font::fromFiles(const std::vector<Source>& sources, std::u32string characters) {
    std::vector<Face> faces;
    for (const Source& source : sources) faces.push_back(open(source));
    // The order makes each page a range of characters, which find relies on; duplicates would only
    // waste room.
    std::ranges::sort(characters);
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());

    std::vector<GlyphPage> pages;
    for (char32_t character : characters) {
        std::optional<Glyph> glyph;
        for (auto face = faces.begin(); !glyph && face != faces.end(); ++face) {
            glyph = extract(face->get(), character);
        }
        if (!glyph) continue;
        if (pages.empty() || pages.back().glyphs.size() == kGlyphsPerPage) pages.emplace_back();
        pages.back().glyphs.push_back(std::move(*glyph));
    }

    Font font;
    for (GlyphPage& page : pages) {
        // Must be read before the page is moved away on the next line.
        font.firstOfPage_.push_back(page.glyphs.front().character);
        font.pages_.emplace_back(share(std::move(page)));
    }
    return font;
}

const Glyph* Font::find(char32_t character) const {
    if (const auto known = used_.find(character); known != used_.end()) return &known->second;
    const auto after = std::ranges::upper_bound(firstOfPage_, character);
    // The page wanted is the one before the first that starts beyond the character. With pages
    // starting at 32, 56 and 80, character 60 lands in the second. A character before the first
    // page, or an empty font, ends here.
    if (after == firstOfPage_.begin()) return nullptr;
    const Ref<GlyphPage> page = pages_[after - firstOfPage_.begin() - 1].load();
    const auto glyph = std::ranges::find(page->glyphs, character, &Glyph::character);
    // A map never moves its entries, so pointers handed out earlier stay good as more glyphs are
    // added.
    return glyph == page->glyphs.end() ? nullptr : &used_.emplace(character, *glyph).first->second;
}

void Font::describe(Archive& archive) {
    archive(firstOfPage_, pages_);
    archive.require(firstOfPage_.size() == pages_.size() && std::ranges::is_sorted(firstOfPage_),
                    "a font's pages are out of order");
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int ones = std::countl_one(lead);
        const std::size_t length = std::max(ones, 1);
        // The leading ones of the first byte give the length: none for ASCII, two to four for
        // longer sequences. A single one marks a continuation byte, which cannot come first.
        bool valid = ones != 1 && ones <= 4 && length <= text.size();
        char32_t character = lead & (0x7F >> ones);
        for (std::size_t i = 1; valid && i < length; ++i) {
            valid = (text[i] & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
            character = character << 6 | (text[i] & 0x3F);
        }
        characters += valid ? character : kReplacement;
        // After a bad sequence only its first byte is dropped, so a valid character right behind
        // it is still read.
        text.remove_prefix(valid ? length : 1);
    }
    return characters;
}

}  // namespace engine
