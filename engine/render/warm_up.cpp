/*
 * Maps an index to a tiny frame that exercises one drawing style. Indices 0 to 8 give a view with
 * one triangle, 9 to 16 an overlay with one triangle, and from 17 on there is nothing, so a caller
 * can count up from 0 until it gets no frame.
 */
#include "engine/render/warm_up.h"

namespace engine {
namespace {

struct Sampling {
    int width = 0;  ///< 0 for no texture.
    int height = 0;
    Texture::Wrap wrap = Texture::Wrap::Clamp;
    bool mipmaps = true;
};

struct WorldStyle {
    Shading shading;
    Blend blend;
    Sampling sampling;
};

constexpr Sampling kPlain{};
constexpr Sampling kClamped{4, 4};
constexpr Sampling kLookUp{4, 4, Texture::Wrap::Clamp, false};
constexpr Sampling kTiled{4, 4, Texture::Wrap::Repeat};

// Unlit and lit are one shader, and Alpha and Additive one blend mode.
constexpr WorldStyle kWorldStyles[] = {
    {Shading::Lit, Blend::Opaque, kPlain},    {Shading::Lit, Blend::Alpha, kPlain},
    {Shading::Lit, Blend::Opaque, kClamped},  {Shading::Lit, Blend::Alpha, kClamped},
    {Shading::Lit, Blend::Opaque, kTiled},    {Shading::Lit, Blend::Alpha, kTiled},
    {Shading::Glossy, Blend::Opaque, kPlain}, {Shading::Glossy, Blend::Alpha, kPlain},
    {Shading::Lit, Blend::Opaque, kLookUp},
};

// Each side is either 4, a power of two, or 3, which is not; the four pairs come first without
// mipmaps, then with them.
constexpr Sampling kOverlayStyles[] = {
    {3, 3, Texture::Wrap::Clamp, false},
    {4, 3, Texture::Wrap::Clamp, false},
    {3, 4, Texture::Wrap::Clamp, false},
    {4, 4, Texture::Wrap::Clamp, false},
    {3, 3},
    {4, 3},
    {3, 4},
    {4, 4},
};

Ref<Texture> textureFor(const Sampling& sampling) {
    if (sampling.width == 0) return nullptr;
    return share(Texture(Image(sampling.width, sampling.height, Color(1)), sampling.wrap, sampling.mipmaps));
}

View viewIn(const WorldStyle& style) {
    Material material;
    material.shading = style.shading;
    material.blend = style.blend;
    material.texture = textureFor(style.sampling);
    const Mesh triangle({{Vec3(0), kUp}, {kUp * 0.1f, kUp}, {kRight * 0.1f, kUp}}, {0, 1, 2});

    // The matrices stay at identity, so every corner has a depth of 1. That lies between the
    // default planes at 0.5 and 2, and the triangle is not cut away.
    View view;
    view.draws.push_back({Draw::Pass::Solid, share(material), share(triangle)});
    return view;
}

}  // namespace

std::optional<WarmUpFrame> warmUpFrame(std::size_t index) {
    WarmUpFrame frame;
    if (index < std::size(kWorldStyles)) {
        frame.view = viewIn(kWorldStyles[index]);
        return frame;
    }
    // Cannot wrap below zero, since smaller indices have returned above.
    index -= std::size(kWorldStyles);
    if (index >= std::size(kOverlayStyles)) return std::nullopt;
    const std::array<OverlayVertex, 3> corners{{{{0, 0}}, {{8, 0}}, {{0, 8}}}};
    frame.overlay.addTriangles(textureFor(kOverlayStyles[index]), corners);
    return frame;
}

}  // namespace engine
