// Noon over a turquoise sea: green islands, stacks with palms, lighthouses and sails.
#include "content/worlds/themes/themes.h"

namespace content::worlds {

// Single palms go into groves and groves onto rock, so the models are declared in that order. This
// theme sets no .lightDirection, no road .glow and no road .pattern, which leaves those at their
// defaults.
Theme tropicalSea() {
    // Shared by the rooted stacks and the floating isles, both at radius 12, so the two kinds of
    // island match in colour and width.
    const RockStyle rock{.cap = rgb(0x62d23c), .strata = colors({0xd9b583, 0xecd2a2, 0x4fb548, 0xcfa878, 0xe4c695})};
    // Numbers 1 to 3 belong to this grove, 4 and 5 to the village and 6 to the lone palm on an
    // isle, so no palm number is used twice.
    const std::vector<Model> palms{palm(1), palm(2), palm(3)};
    // three appears twice among the stack crowns, once among the isles and again by itself on
    // Anchor::Land, so a change to it shows in three layers.
    const Model three = grove(palms, 3, 7, 1), village = grove({hut(rgb(0xfff0d0), rgb(0xff6a3c)), palm(4), palm(5)}, 3, 10, 2);
    // Last of the four stack crowns, so it lands on models 4, 8, 12 and 16: one lighthouse at each
    // length, a quarter of the set.
    const Model beacon = lighthouse(rgb(0xf5352e));
    // Only the rooted stacks have a .footing halo; the isles float and have none. .drop is 40, the
    // smallest of the six themes, and .seaShare of 0.62 is the largest that a theme sets. The
    // .flats bands of 9 and 22 make 31, and the closing 1000 is far above .peaks of 110.
    return {
        .air = {.zenith = rgb(0x0f5fe0), .sky = rgb(0x3ea6fa), .horizon = rgb(0xc4f1fb), .nadir = rgb(0x1c9fe0),
                .sunDirection = {-0.35f, 0.3f, 0.9f}, .sunGlow = rgb(0xfffbe0, 0.3f), .cloudCount = 22,
                .light = rgb(0x8f8468), .ambientAbove = rgb(0x9aa8bc), .ambientBelow = rgb(0x6f9cb4), .fogStart = 250, .fogEnd = 2400},
        .land = {.drop = 40, .peaksFollow = 0.45f, .peaks = 110, .wavelength = 330, .seaShare = 0.62f,
                 .shore = {{0.5f, kWhite}, {3.5f, rgb(0xffe9a8)}},
                 .flats = {{9, rgb(0x7fdc42)}, {22, rgb(0x4cc540)}, {1000, rgb(0x2cab48)}},
                 .cliffs = {{1000, rgb(0x23984c)}},
                 .sea = colors({0x8cffe8, 0x2ee6dc, 0x14c0ea, 0x109ce8, 0x1282e0}), .seaTile = 120, .seaDrift = {0.012f, 0.008f}},
        .skyline = {{Outline::Billows, 44, {1.2f, 3.6f}, 3, kWhite, rgb(0xd6ecfc)},
                    {Outline::Peaks, 14, {1, 2.6f}, 7, rgb(0x6cc4c8), rgb(0x52a6cc)}},
        .road = {.surfaces = colors({0x46549c, 0x34608f, 0x55509e, 0x2f6a8a, 0x3f4a8a}), .stunt = rgb(0x8a48c0),
                 .kerb = colors({0xf5352e, 0xffffff}), .body = rgb(0xff8a1e), .railLights = {rgb(0xffd22e), rgb(0xffd22e)},
                 .sign = rgb(0xffd22e), .steel = rgb(0xf2f6fa)},
        .arches = {{.stripes = colors({0xff4a38, 0xffffff}), .thickness = 1.5f},
                   {.sides = 8, .stripes = colors({0xffd22e, 0xff8a1e, 0xff4a7a, 0x22d0e0}), .plain = true, .row = 4, .spacing = 14}},
        .posts = {flagPost(kWhite, rgb(0xff4a7a)), flagPost(kWhite, rgb(0xffd22e)), torchPost(rgb(0xb57a3c))},
        .scenery = {{.models = stacks(rock, 12, {three, village, three, beacon}), .anchor = Anchor::Rooted, .every = 75, .away = {5, 110}, .rise = {-30, 6},
                     .size = {0.9f, 1.4f}, .drawDistance = 900, .footing = halo(kWhite, rgb(0x5cf5e0, 0.8f))},
                    {.models = isles(rock, 12, {three, village, palm(6)}), .every = 120, .away = {4, 60}, .rise = {-16, 8}, .size = {0.8f, 1.2f}, .drawDistance = 600, .bob = 0.6f},
                    {.models = {hotAirBalloon(colors({0xff4a38, 0xffffff})), hotAirBalloon(colors({0xffd22e, 0x22b8f0}))}, .every = 380, .away = {10, 90}, .rise = {-15, 20}, .drawDistance = 800, .bob = 1.5f},
                    {.models = clouds(kWhite, rgb(0xb4d8f8)), .every = 210, .away = {30, 330}, .rise = {-150, 30}, .size = {0.7f, 1.5f}, .drawDistance = 1000},
                    {.models = {three}, .anchor = Anchor::Land, .every = 45, .away = {0, 260}, .rise = {1, 200}, .size = {1, 1.5f}, .drawDistance = 420},
                    {.models = {sailboat(rgb(0xff4a38)), sailboat(rgb(0xffd22e))}, .anchor = Anchor::Sea, .every = 90, .away = {10, 380}, .size = {1, 1.8f}, .drawDistance = 900}},
        .festive = colors({0xff4a38, 0xffd22e, 0x22d0e0, 0xff6ab0, 0x62d23c, 0xffffff})};
}

}  // namespace content::worlds
