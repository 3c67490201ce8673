// How a surface looks. Its base colour is the product of `color`, the texture, the vertex colour and the
// renderer's tint. Light and fog are worked out at the vertices; only glossy surfaces are shaded per pixel.
#pragma once

#include "engine/render/texture.h"

namespace engine {

enum class Shading : std::uint8_t {
    Unlit,   ///< The base colour as it is.
    Lit,     ///< Under the sun and the ambient light.
    Glossy,  ///< Lit, with a coat that mirrors the sky and the sun: paint, glass, chrome, a bubble.
};

enum class Blend : std::uint8_t {
    Opaque,
    Alpha,     ///< Drawn back to front after all that is opaque; hides nothing that is drawn later.
    Additive,  ///< As Alpha, but adds its colour, scaled by its opacity.
};

struct Material : Asset {
    static constexpr std::string_view kTypeName = "Material";

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color{1};
    Ref<Texture> texture;
    Vec2 uvScroll{0};   ///< Texture sizes per second of game time.
    Color emission{0};  ///< Added to the light on the surface, so it is coloured by the base colour.
    bool fog = true;
    bool twoSided = false;

    /// Pulls the surface towards the camera in the depth test: 1 for a marking, 2 for a shadow on top of it.
    float depthBias = 0;

    /// Among see-through surfaces a lower order is drawn first, whatever the distance.
    int order = 0;

    /// The share of sky that a surface mirrors when it is seen edge on. It is worked out at the vertices, so
    /// a road or a sea can afford it.
    float sheen = 0;

    // For glossy surfaces only.
    float gloss = 0.8f;  ///< From 0, a broad sheen and a blurred sky, to 1, a pin-point and a sharp one.
    float reflectivity = 0.2f;  ///< The share of sky seen face on; it rises towards the outline.
    float metallic = 0;         ///< From 0 to 1: how far the surface is a mirror in its own base colour.
    Color rim{0};        ///< Light at the outline; its opacity is its strength, and adds to the surface's.
    float rimPower = 3;  ///< Higher is thinner.

    void describe(Archive& archive) override;
};

}  // namespace engine
