#include "content/screens/poster.h"

#include "content/cars/showroom.h"
#include "content/cars/studio.h"
#include "content/kit/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content::ui {
namespace {

using engine::Template;
using engine::Vec3;

constexpr float kLoopRadius = 11;
constexpr float kLoopLength = 2 * glm::pi<float>() * kLoopRadius;
constexpr float kBendRadius = 30;
constexpr float kHalfWidth = 5.4f;
constexpr float kLaneWidth = 0.45f;  ///< In half widths.

/// `along` is the distance driven since the end of the loop, `across` runs from -1 to 1, and `lift` is the
/// height above the surface. The road comes along -z, and after the loop bends towards the viewer.
Vec3 roadPoint(float along, float across, float lift = 0) {
    const float toGo = glm::clamp(-along / kLoopLength, 0.0f, 1.0f);
    const float x = kHalfWidth * (across + 2.4f * (0.5f - glm::smoothstep(0.0f, 1.0f, toGo)));
    if (along > 0) {
        const float pivot = 1.2f * kHalfWidth + kBendRadius;
        return {pivot - (pivot - x) * std::cos(along / kBendRadius), lift,
                (x - pivot) * std::sin(along / kBendRadius)};
    }
    const float angle = 2 * glm::pi<float>() * toGo;
    const float radius = kLoopRadius - lift;
    return {x, kLoopRadius - radius * std::cos(angle),
            std::max(-along - kLoopLength, 0.0f) + radius * std::sin(angle)};
}

Template road() {
    constexpr float kPiece = 0.5f;
    constexpr int kFirstPiece = -200;
    constexpr int kLastPiece = 80;
    constexpr float kSlab = -0.9f;
    constexpr float kPaint = 0.02f;
    MeshBuilder mesh;
    for (int piece = kFirstPiece; piece < kLastPiece; ++piece) {
        const float along = kPiece * static_cast<float>(piece);
        // Between two places of the cross-section, each given as across and lift.
        const auto strip = [&](Vec2 from, Vec2 to, unsigned color) {
            const auto corner = [&](float at, Vec2 place) {
                const float facing = glm::normalize(roadPoint(at, 0, 1) - roadPoint(at, 0)).y;
                const float light = 0.86f + 0.14f * (from.y < 0 && to.y < 0 ? -facing : facing);
                return SurfacePoint{roadPoint(at, place.x, place.y), rgb(color) * Color(1, light, light, 1)};
            };
            mesh.addFace(std::array{corner(along, from), corner(along, to), corner(along + kPiece, to),
                                    corner(along + kPiece, from)});
        };
        const bool beat = (piece - kFirstPiece) / 3 % 2 == 0;
        strip({-1, 0}, {1, 0}, 0x4654bc);
        strip({-1, kSlab}, {1, kSlab}, 0xff9a1a);
        strip({-0.12f, kSlab - kPaint}, {0.12f, kSlab - kPaint}, 0xfff0b0);
        for (float side : {-1.0f, 1.0f}) {
            strip({0.91f * side, kPaint}, {side, kPaint}, beat ? 0xffffff : 0xff304c);
            strip({side, kPaint}, {side, kSlab}, 0xffd83a);
        }
        for (float line : {-kLaneWidth, 0.0f, kLaneWidth}) {
            if (beat) strip({line - 0.012f, kPaint}, {line + 0.012f, kPaint}, 0xe8f0ff);
        }
    }
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    material.twoSided = true;
    Template object("road");
    auto& renderer = object.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = engine::share(std::move(material));
    return object;
}

/// Where the road runs out of the picture it melts into the sky.
void fadeLowerEdges(engine::Image& image) {
    const Vec2 size(image.width, image.height);
    for (int y = image.height / 2; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 toEdge = glm::min(Vec2(x, y), size - Vec2(x + 1, y + 1)) / size;
            const float kept = glm::smoothstep(0.0f, 0.04f, toEdge.x) * glm::smoothstep(0.0f, 0.1f, toEdge.y);
            image.at(x, y) = engine::toPixel(faded(engine::toColor(image.at(x, y)), kept));
        }
    }
}

struct Racer {
    int model;
    int wheels;
    int paint;
    float along;
    float lane;  ///< Lanes from the middle.
    float scale = 1;
    float drift = 0;  ///< Degrees that its nose is turned.
};

constexpr Racer kRacers[] = {{6, 9, 0, 22.1f, 0.3f, 1.4f, 36},
                             {4, 5, 2, -5, -0.9f, 1.15f},
                             {3, 1, 5, 14, -1.45f, 1.2f},
                             {5, 6, 3, -10, 1},
                             {1, 2, 6, -17, -0.5f},
                             {0, 0, 7, -25, 0.5f}};

}  // namespace

SpriteRef loopPoster() {
    constexpr Framing kFraming{{1080, 1140}, {3.6f, 5.6f, -2}, {0.56f, -0.058f, -0.83f}, 41, 66};
    Template scene = road();
    for (const Racer& racer : kRacers) {
        const float across = racer.lane * kLaneWidth;
        const Vec3 place = roadPoint(racer.along, across);
        const Vec3 ahead = roadPoint(racer.along + 1, across) - roadPoint(racer.along - 1, across);
        const Vec3 up = roadPoint(racer.along, across, 1) - place;
        scene.addChild(carOnShow(racer.model, racer.wheels, racer.paint)).pose = {
            place + 0.1f * up,
            engine::lookRotation(ahead, up) * engine::rotationAbout(engine::kUp, racer.drift),
            Vec3(racer.scale)};
    }
    engine::Image image = Studio().picture(scene, kFraming);
    fadeLowerEdges(image);
    using engine::Texture;
    return engine::share(engine::Sprite(engine::share(Texture(std::move(image), Texture::Wrap::Clamp, false)),
                                        Vec2(kFraming.size)));
}

engine::Image carPortrait(int model, int paint, int width) {
    constexpr int kWheels = 6;
    Template car = carOnShow(model, kWheels, paint);
    car.pose.rotation = engine::rotationAbout(engine::kUp, 180);
    return Studio().picture(car,
                            {{width, width * 5 / 8}, {0, 0.5f, -0.1f}, {0.68f, 0.24f, -0.7f}, 3.35f, 28});
}

SpriteRef cloudSprite() {
    struct Puff {
        Vec2 centre;
        float radius;
    };
    static constexpr Vec2 kSize{440, 220};
    static constexpr Puff kPuffs[] = {{{190, 96}, 88}, {{290, 116}, 68}, {{108, 134}, 60}, {{362, 154}, 48},
                                      {{54, 168}, 38}, {{150, 164}, 50}, {{236, 158}, 58}, {{314, 172}, 40}};
    return spriteOf(engine::Image::painted(kSize.x, kSize.y, [](Vec2 uv) {
        float outside = kSize.x;
        float unlit = kSize.x;
        for (const Puff& puff : kPuffs) {
            outside = std::min(outside, glm::distance(uv * kSize, puff.centre) - puff.radius);
            unlit = std::min(unlit, glm::distance(uv * kSize + Vec2(8, 26), puff.centre) - puff.radius);
        }
        const float shade = 0.5f * glm::smoothstep(-14.0f, 8.0f, unlit) * glm::smoothstep(0.35f, 0.7f, uv.y) +
                            0.5f * uv.y * uv.y;
        return faded(glm::mix(Color(1), rgb(0xb4d2ff), shade), cover(outside));
    }));
}

}  // namespace content::ui
