#include "content/screens/poster.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace content::ui {
namespace {

using engine::Vec3;

constexpr Vec2 kPosterSize{1000, 860};
constexpr int kStraightPieces = 40;
constexpr int kLoopPieces = 96;
constexpr float kLoopRadius = 9;
constexpr float kHalfWidth = 4;
constexpr float kPieceLength = 2 * glm::pi<float>() * kLoopRadius / kLoopPieces;

/// A point of the road as the viewer has it: `piece` counts along it from the start of the loop, `across` runs
/// from -1 to 1, and `lift` is the height above the surface.
Vec3 roadPoint(int piece, float across, float lift = 0) {
    const float round = glm::clamp(static_cast<float>(piece) / kLoopPieces, 0.0f, 1.0f);
    const float angle = 2 * glm::pi<float>() * round;
    const float straight = kPieceLength * static_cast<float>(piece - std::clamp(piece, 0, kLoopPieces));
    const float radius = kLoopRadius - lift;
    const Vec3 point{kHalfWidth * (across + 2.5f * (0.5f - glm::smoothstep(0.0f, 1.0f, round))),
                     kLoopRadius - radius * std::cos(angle), straight + radius * std::sin(angle)};
    return engine::rotationAbout(engine::kRight, -15) * (engine::rotationAbout(engine::kUp, 44) * point) + Vec3(1.5f, -6.2f, 36);
}

Vec2 onPoster(Vec3 point) {
    constexpr float kFocalLength = 1020;
    return kPosterSize * Vec2(0.5f, 0.46f) + Vec2(point.x, -point.y) * kFocalLength / point.z;
}

struct Patch {
    float depth;
    std::string shapes;
};

std::string polygon(std::initializer_list<Vec3> corners, Color color) {
    std::string points;
    for (Vec3 corner : corners) points += fmt::format("{:.1f},{:.1f} ", onPoster(corner).x, onPoster(corner).y);
    const engine::Pixel pixel = engine::toPixel(color);
    return fmt::format(R"(<polygon points="{0}" fill="#{1:02x}{2:02x}{3:02x}" stroke="#{1:02x}{2:02x}{3:02x}" stroke-width="1.3"/>)",
                       points, pixel.r, pixel.g, pixel.b);
}

Patch roadPiece(int piece) {
    constexpr float kSlab = -0.75f;
    const Vec3 middle = roadPoint(piece, 0);
    const Vec3 normal = roadPoint(piece, 0, 1) - middle;
    const float light = 0.5f + 0.5f * glm::dot(normal, glm::normalize(Vec3(-0.3f, 1, -0.5f)));
    const auto strip = [piece](float from, float to, Color color, float fromLift = 0, float toLift = 0) {
        return polygon({roadPoint(piece, from, fromLift), roadPoint(piece, to, toLift),
                        roadPoint(piece + 1, to, toLift), roadPoint(piece + 1, from, fromLift)},
                       color);
    };
    const bool beat = (piece + 4 * kStraightPieces) / 2 % 2 == 0;
    std::string shapes;
    if (glm::dot(normal, middle) < 0) {
        shapes += strip(-1, 1, glm::mix(rgb(0x232a70), rgb(0x4d5cc0), light));
        for (float side : {-1.0f, 1.0f}) shapes += strip(0.88f * side, side, beat ? rgb(0xffffff) : rgb(0xf5304a));
        for (float line : {-0.44f, 0.0f, 0.44f}) shapes += beat ? strip(line - 0.01f, line + 0.01f, rgb(0xe8f0ff)) : "";
    } else {
        shapes += strip(-1, 1, glm::mix(rgb(0xffb21e), rgb(0xe8500f), light), kSlab, kSlab);
        shapes += strip(-0.12f, 0.12f, glm::mix(rgb(0xfff3b0), rgb(0xffb060), light), kSlab, kSlab);
    }
    shapes += strip(1, 1, rgb(0xffd02e), 0, kSlab);
    return {glm::length(middle), shapes};
}

}  // namespace

SpriteRef loopPoster() {
    std::vector<Patch> patches;
    for (int piece = -kStraightPieces * 2 / 3; piece < kLoopPieces + kStraightPieces; ++piece) patches.push_back(roadPiece(piece));
    std::ranges::stable_sort(patches, std::greater{}, &Patch::depth);
    std::string shapes;
    for (const Patch& patch : patches) shapes += patch.shapes;
    using engine::Texture;
    return engine::share(engine::Sprite(
        engine::share(Texture(svgImage(shapes, kPosterSize, kPosterSize), Texture::Wrap::Clamp, false)), kPosterSize));
}

SpriteRef cloudSprite() {
    struct Puff {
        Vec2 centre;
        float radius;
    };
    static constexpr Vec2 kSize{440, 220};
    static constexpr Puff kPuffs[] = {{{190, 96}, 88},  {{290, 116}, 68}, {{108, 134}, 60}, {{362, 154}, 48},
                                      {{54, 168}, 38},  {{150, 164}, 50}, {{236, 158}, 58}, {{314, 172}, 40}};
    return spriteOf(engine::Image::painted(kSize.x, kSize.y, [](Vec2 uv) {
        float outside = kSize.x;
        float unlit = kSize.x;
        for (const Puff& puff : kPuffs) {
            outside = std::min(outside, glm::distance(uv * kSize, puff.centre) - puff.radius);
            unlit = std::min(unlit, glm::distance(uv * kSize + Vec2(8, 26), puff.centre) - puff.radius);
        }
        const float shade = 0.5f * glm::smoothstep(-14.0f, 8.0f, unlit) * glm::smoothstep(0.35f, 0.7f, uv.y) + 0.5f * uv.y * uv.y;
        return faded(glm::mix(Color(1), rgb(0xb4d2ff), shade), cover(outside));
    }));
}

}  // namespace content::ui
