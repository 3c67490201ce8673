#include <array>

#include "content/cars/cars.h"
#include "game/data/layout.h"

namespace content {
namespace {

using engine::rgb;

struct Coating {
    float gloss;
    float reflectivity;
    float metallic;
};

constexpr Coating kLacquer{0.88f, 0.18f, 0.08f};
constexpr Coating kMetallic{0.76f, 0.17f, 0.3f};
constexpr Coating kMirror{0.92f, 0.14f, 0.6f};
constexpr Coating kSatin{0.35f, 0.04f, 0};

struct PaintRecipe {
    unsigned color;
    Coating coating;
    engine::Color sheen{0};  ///< The colour that a pearl shifts to where the body turns away.
};

constexpr std::array<PaintRecipe, game::kPaintCount> kPaints{{
    {0xf0141e, kLacquer},                        // racing red
    {0x1668ff, kMetallic},                       // electric blue
    {0xffc80a, kLacquer},                        // sunflower
    {0x7ee01c, kLacquer},                        // lime
    {0xff6a0c, kLacquer},                        // tangerine
    {0xdce2ee, kLacquer, rgb(0xbfe0ff, 0.3f)},   // pearl white
    {0x14d6d0, kLacquer},                        // lagoon
    {0xff5cb0, kLacquer, rgb(0xffd9ee, 0.3f)},   // candy pink
    {0x0c9a54, kSatin, rgb(0x7dffb8, 0.2f)},     // satin forest
    {0x1b1d28, kLacquer, rgb(0x5f7dff, 0.45f)},  // midnight
    {0x7a24f0, kMetallic, rgb(0x20f0e0, 0.7f)},  // violet that flips to teal
    {0xffbe38, kMirror, rgb(0xfff0b0, 0.5f)},    // gold
}};

}  // namespace

engine::Ref<engine::Material> paint(int index) {
    if (index < 0 || index >= game::kPaintCount) engine::fail("there is no paint {}", index);
    const PaintRecipe& recipe = kPaints[index];
    engine::Material material;
    material.shading = engine::Shading::Glossy;
    material.color = rgb(recipe.color);
    // The shaded side stays bright, and warm, since a yellow under a blue sky would turn olive.
    material.emission = rgb(0x281c14);
    material.gloss = recipe.coating.gloss;
    material.reflectivity = recipe.coating.reflectivity;
    material.metallic = recipe.coating.metallic;
    material.rim = recipe.sheen;
    material.rimPower = 2;
    return engine::share(std::move(material));
}

}  // namespace content
