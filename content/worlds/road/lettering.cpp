/*
 * Draws text as flat slanted strokes. Each letter is looked up as pairs of grid digits, and each
 * stroke becomes a four-cornered face that `place` centres, scales and slants, while `origin`
 * moves right from letter to letter.
 */
#include "content/worlds/road/lettering.h"

#include <map>

namespace content::worlds {
namespace {

constexpr float kGridHeight = 8;
constexpr float kAdvance = 7.8f;
constexpr float kStroke = 0.95f;  ///< Half the width.
constexpr float kSlant = 0.2f;

/// Strokes between points of a grid 5 wide and 8 high: each pair of digits is a point, and a space lifts the
/// pen.
std::string_view strokesOf(char letter) {
    static const std::map<char, std::string_view> kLetters{
        {'1', "163830"},         {'2', "07184857550100 0050"}, {'3', "084857554424 4453514000"},
        {'F', "580800 0444"},    {'H', "0008 5058 0454"},      {'I', "2028 0848 0040"},
        {'N', "0008 0850 5058"}, {'S', "58180705144453514000"}};
    const auto found = kLetters.find(letter);
    if (found == kLetters.end()) engine::fail("the signs have no letter '{}'", letter);
    return found->second;
}

}  // namespace

void addLettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, Color color) {
    Vec2 origin(-kAdvance * float(text.size() - 1) / 2 - 2.5f, -kGridHeight / 2);
    const auto place = [&](Vec2 at) {
        // The height includes the thickness of the strokes: 8 + 2 * 0.95 = 9.9 grid units.
        at = (at + origin) * height / (kGridHeight + 2 * kStroke);
        return centre + Vec3(at.x + kSlant * at.y, at.y, 0);
    };
    for (const char letter : text) {
        const std::string_view strokes = strokesOf(letter);
        const auto point = [&](std::size_t i) { return Vec2(strokes[i] - '0', strokes[i + 1] - '0'); };
        // For H, i = 0 draws 00 to 08. At i = 2 a space follows, so nothing is drawn and i jumps
        // to 5, the start of 5058.
        for (std::size_t i = 0; i + 3 < strokes.size(); i += strokes[i + 2] == ' ' ? 3 : 2) {
            if (strokes[i + 2] == ' ') continue;
            const Vec2 way = glm::normalize(point(i + 2) - point(i)) * kStroke, left(-way.y, way.x);
            // Longer at both ends, so that strokes fill the corner where they meet.
            const Vec2 from = point(i) - way * 0.42f, to = point(i + 2) + way * 0.42f;
            mesh.addFace({place(from - left), place(from + left), place(to + left), place(to - left)}, color);
        }
        origin.x += kAdvance;
    }
}

}  // namespace content::worlds
