#include "engine/render/font_painter.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/font_library.h"

namespace engine {
namespace {

// In ems, up from the baseline. The letters of both scripts have their middle at about the same height.
constexpr float kLetterMiddle = 0.365f;
constexpr float kLetterTop = 2 * kLetterMiddle;

constexpr float kSubpixels = 64;  ///< FreeType's unit of position.

/// A FreeType outline that owns its points.
struct Outline {
    std::vector<FT_Vector> points;
    // The element types are taken from FT_Outline itself, so the vectors fit whatever the FreeType
    // in use declares.
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags;
    std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> contours;

    // Borrows the vectors, so it is good only while they live and keep their size. The counts are
    // cut to short: callers must keep them within its range.
    FT_Outline view() {
        return {static_cast<short>(contours.size()), static_cast<short>(points.size()), points.data(),
                tags.data(), contours.data()};
    }
};

/// How much of each pixel some outlines cover, with row 0 at the top.
class Coverage {
public:
    /// `corner` is the bottom left pixel.
    Coverage(glm::ivec2 corner, glm::ivec2 size)
        : corner_(corner), size_(size), values_(static_cast<std::size_t>(size.x) * size.y) {}

    // Direct mode hands spans to addSpans instead of filling a bitmap. The clip box is what keeps
    // those spans inside values_, since addSpans does not check them.
    void add(Outline& outline) {
        FT_Raster_Params job{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                             .gray_spans = addSpans,
                             .user = this,
                             .clip_box = {corner_.x, corner_.y, corner_.x + size_.x, corner_.y + size_.y}};
        FT_Outline view = outline.view();
        FT_Outline_Render(fontLibrary(), &view, &job);
    }

    // Rows above the picture count as empty, because the shadow looks up by its drop. No other
    // side is checked.
    float at(int x, int y) const { return y < 0 ? 0 : static_cast<float>(values_[y * size_.x + x]) / 255; }

private:
    static void addSpans(int y, int count, const FT_Span* spans, void* user) {
        auto& self = *static_cast<Coverage*>(user);
        // FreeType counts rows upwards. With the corner at -10 and 40 rows, y = -10 is row 39 and
        // y = 29 is row 0.
        const int row = self.size_.y - 1 - (y - self.corner_.y);
        for (const FT_Span& span : std::span(spans, count)) {
            const int first = row * self.size_.x + span.x - self.corner_.x;
            for (std::uint8_t& value : std::span(self.values_).subspan(first, span.len)) {
                // Shapes that share a pixel add up, but stop at full: 200 and 100 give 255 rather
                // than wrapping to 44.
                value = static_cast<std::uint8_t>(std::min(value + span.coverage, 255));
            }
        }
    }

    glm::ivec2 corner_;
    glm::ivec2 size_;
    std::vector<std::uint8_t> values_;
};

/// The band of `radius` pixels on both sides of the edges of `letter`.
Outline stroke(Outline& letter, float radius) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(fontLibrary(), &created) != 0) fail("cannot outline a letter");
    const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> stroker(created, FT_Stroker_Done);
    FT_Stroker_Set(created, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Outline source = letter.view();
    FT_UInt points = 0;
    FT_UInt contours = 0;
    // If the stroker fails, the letter simply goes without its band; the text is still painted.
    if (FT_Stroker_ParseOutline(created, &source, false) != 0) return {};
    FT_Stroker_GetCounts(created, &points, &contours);
    if (!std::in_range<short>(points)) return {};

    Outline band;
    band.points.resize(points);
    band.tags.resize(points);
    band.contours.resize(contours);
    FT_Outline target = band.view();
    // The export appends after the points already counted, so the counts start at zero while the
    // arrays have room for everything.
    target.n_points = target.n_contours = 0;
    FT_Stroker_Export(created, &target);
    return band;
}

// Null if the font lacks the question mark too; callers then skip the character, without any
// advance.
const Glyph* glyphFor(const Font& font, char32_t character) {
    const Glyph* glyph = font.find(character);
    return glyph ? glyph : font.find(U'?');
}

float advanceOf(const Glyph& glyph, const TextStyle& style) {
    return static_cast<float>(glyph.advance) / Glyph::kUnitsPerEm + style.tracking;
}

/// The letters of a line that starts at the origin, on its baseline.
struct Line {
    std::vector<Outline> letters;
    // Starts inside out, so that the first point sets both corners. Without any point they stay
    // so, and paintText returns before it uses them.
    Vec2 low{std::numeric_limits<float>::max()};  ///< Pixels.
    Vec2 high{std::numeric_limits<float>::lowest()};
};

Line setLine(const Font& font, std::string_view text, float pixelsPerEm, const TextStyle& style) {
    Line line;
    float pen = 0;
    for (char32_t character : decodeUtf8(text)) {
        if (!font.find(character)) logError(fmt::format("the font lacks U+{:04X}", std::uint32_t{character}));
        const Glyph* glyph = glyphFor(font, character);
        if (!glyph) continue;
        Outline letter{{},
                       {glyph->curveTags.begin(), glyph->curveTags.end()},
                       {glyph->contourEnds.begin(), glyph->contourEnds.end()}};
        for (std::size_t i = 0; i < glyph->coordinates.size(); i += 2) {
            Vec2 point = Vec2(glyph->coordinates[i], glyph->coordinates[i + 1]) / float{Glyph::kUnitsPerEm};
            // Slants about the middle of the letters, which therefore stays in place: with a slant
            // of 0.2, the top at 0.73 em moves right by 0.073 em and the baseline left by as much.
            point.x += pen + (point.y - kLetterMiddle) * style.slant;
            point *= pixelsPerEm;
            // Control points count too. A curve never leaves the hull of its control points, so
            // the box may be too wide but not too narrow.
            line.low = glm::min(line.low, point);
            line.high = glm::max(line.high, point);
            letter.points.push_back({std::lround(point.x * kSubpixels), std::lround(point.y * kSubpixels)});
        }
        // A space has no points; it only moves the pen.
        if (!letter.points.empty()) line.letters.push_back(std::move(letter));
        pen += advanceOf(*glyph, style);
    }
    return line;
}

/// Whether a picture with these corners takes a bearable time and memory. A NaN makes it false.
bool paintable(Vec2 low, Vec2 high) {
    constexpr float kMaxPixels = 4 << 20;
    const Vec2 reach(Image::kMaxSide);
    const Vec2 size = high - low;
    return glm::all(glm::lessThan(glm::abs(low), reach) && glm::lessThan(glm::abs(high), reach) &&
                    glm::greaterThan(size, Vec2(0)) && glm::lessThan(size, reach)) &&
           size.x * size.y <= kMaxPixels;
}

Color over(Color top, Color under) {
    // Colours here are not premultiplied, so the mix is weighted by the top's share of the result:
    // half over half gives an opacity of 0.75, with two thirds of the colour from the top. At zero
    // opacity the lower colour is kept, which also avoids dividing by zero.
    const float opacity = top.a + under.a * (1 - top.a);
    return {opacity > 0 ? glm::mix(Vec3(under), Vec3(top), top.a / opacity) : Vec3(under), opacity};
}

}  // namespace

float measureText(const Font& font, std::string_view text, const TextStyle& style) {
    float width = 0;
    for (char32_t character : decodeUtf8(text)) {
        if (const Glyph* glyph = glyphFor(font, character)) width += advanceOf(*glyph, style);
    }
    // Tracking follows each letter, but the last has no neighbour. Three letters of 0.5 em with a
    // tracking of 0.1 measure 1.7, not 1.8. An empty text gives 0.
    return std::max(width - style.tracking, 0.0f);
}

PaintedText paintText(const Font& font, std::string_view text, float pixelsPerEm, const TextStyle& style) {
    Line line = setLine(font, text, pixelsPerEm, style);
    if (line.letters.empty()) return {};
    const float radius = std::max(style.outline, 0.0f) * pixelsPerEm;
    // Whole pixels, so that the shadow is the backing read some rows higher up, with no
    // resampling.
    const float drop = std::round(std::max(style.shadow, 0.0f) * pixelsPerEm);
    // One clear pixel is left on each side. The shadow falls downwards, so only the bottom gets
    // room for it.
    const Vec2 low = glm::floor(line.low - radius - Vec2(1, 1 + drop));
    const Vec2 high = glm::ceil(line.high + radius + 1.0f);
    if (!paintable(low, high)) {
        logError(fmt::format("the text \"{}\" is too large to paint", text));
        return {};
    }
    // Converted only after the check, as a float too large for an int has no defined result.
    const glm::ivec2 size = high - low;

    Coverage letters(low, size);
    Coverage backing(low, size);
    for (Outline& letter : line.letters) {
        letters.add(letter);
        // The letter's own body joins its band, so the shadow is solid and no gap shows behind
        // soft edges.
        if (radius > 0 || drop > 0) backing.add(letter);
        if (radius > 0) {
            Outline band = stroke(letter, radius);
            backing.add(band);
        }
    }

    // The start is turned from y up to y down: with low.x = -3, high.y = 40 and 50 pixels per em,
    // it is 3 pixels from the left and 40 - 18.25 = 21.75 from the top.
    PaintedText painted{Image(size.x, size.y),
                        measureText(font, text, style) * pixelsPerEm,
                        {-low.x, high.y - kLetterMiddle * pixelsPerEm}};
    for (int y = 0; y < size.y; ++y) {
        // Runs from 0 on the baseline to 1 at the top of the letters. Tails below the baseline are
        // clamped to the bottom colour.
        const float height = (high.y - static_cast<float>(y)) / (kLetterTop * pixelsPerEm);
        const Color ink = glm::mix(style.bottom, style.top, glm::clamp(height, 0.0f, 1.0f));
        // Clear pixels carry the colour of the edge, or scaling would give the letters a dark fringe.
        const Color edge = radius > 0 || drop > 0 ? style.outlineColor : ink;
        for (int x = 0; x < size.x; ++x) {
            // With a drop of 3, row 10 takes the stronger of rows 10 and 7. The larger value, not
            // the sum, keeps outline and shadow one even shape where they overlap.
            const float behind = std::max(backing.at(x, y), backing.at(x, y - static_cast<int>(drop)));
            painted.image.at(x, y) =
                toPixel(over({Vec3(ink), ink.a * letters.at(x, y)}, {Vec3(edge), edge.a * behind}));
        }
    }
    return painted;
}

}  // namespace engine
