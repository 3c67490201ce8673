// Morning above the clouds: balloons, rainbows and floating islands with castles and windmills.
#include "content/worlds/themes/themes.h"

namespace content::worlds {

Theme aboveTheClouds() {
    // One list colours the kerb, the arch lining and stripes, the light arc and the victory
    // confetti, so an edit here shows in all of them.
    const Palette rainbow = colors({0xff4a6a, 0xff9a2e, 0xffe23c, 0x52dc6a, 0x38b4ff, 0x9a6aff});
    const RockStyle rock{.cap = rgb(0x7ce05a), .strata = colors({0xd09a78, 0xb88098, 0x9a74b0}), .sides = 8};
    // Passed twice to isles below, which makes one island for each entry: the four crowns give
    // islands 1 to 4, and orchards stand on 3 and 4, half the set.
    const Model orchard = grove({roundTree(rgb(0xff9cd0)), roundTree(rgb(0x4cc85a))}, 3, 8, 1);
    const std::vector<Model> balloons{hotAirBalloon(colors({0xff4a6a, 0xffffff})), hotAirBalloon(colors({0xffe23c, 0xff8a2e})), hotAirBalloon(colors({0x22c8e8, 0xffffff})), hotAirBalloon(colors({0x9a6aff, 0xff6ab8, 0xffe23c, 0x52dc9a}))};
    // Three clouds that serve two scenery layers: small ones at sizes 0.5 to 1.1 with the default
    // anchor, and large ones at 1.8 to 3.2 on Anchor::Land.
    const std::vector<Model> heaps = clouds(kWhite, rgb(0xc4b8f4));
    // Fields must stay in the order their types declare them, as designated initialisers require,
    // and those left out, such as .cloudTop, keep their defaults. The first five .flats entries
    // add up to 35, and the closing white one, at 1000, far exceeds .peaks of 75.
    return {
        .air = {.zenith = rgb(0x2c58e8), .sky = rgb(0x58b4ff), .horizon = rgb(0xffe4f4), .nadir = rgb(0xc8c4f8),
                .sunDirection = {-0.3f, 0.2f, 1}, .sunGlow = rgb(0xfff4d8, 0.4f), .cloudCount = 10, .cloudBase = rgb(0xdcccf8),
                .light = rgb(0x80704c), .ambientAbove = rgb(0xacb0d8), .ambientBelow = rgb(0x9c90cc), .fogStart = 250, .fogEnd = 2000},
        .land = {.drop = 105, .seaFollows = 0.8f, .peaksFollow = 0.2f, .peaks = 75, .wavelength = 150, .seaShare = -0.2f, .finish = Finish::Smooth,
                 .flats = {{10, rgb(0xb4b0f4)}, {6, rgb(0xc8bcf8)}, {6, rgb(0xdcccfc)}, {6, rgb(0xf0dcfc)}, {7, rgb(0xfcecfc)}, {1000, kWhite}},
                 .cliffs = {{1000, kWhite}}, .glow = 0.55f, .sea = colors({0xb4b0f4})},
        .skyline = {{Outline::Billows, 40, {2, 5.5f}, 2.6f, rgb(0xfff8fc), rgb(0xe4d4fc)},
                    {Outline::Billows, 60, {1, 2.6f}, 3.4f, kWhite, rgb(0xf0dcfc)}},
        .road = {.surfaces = colors({0x7a4ce0, 0x5858e8, 0x9444d0, 0x3c70e8, 0x6a44c8}), .stunt = rgb(0x1ca8d8), .pattern = Pattern::Plates,
                 .kerb = rainbow, .body = kWhite, .railLights = {rgb(0xff7ac8), rgb(0xff7ac8)},
                 .sign = rgb(0xffe23c), .steel = rgb(0xfff0d0), .glow = 0.3f},
        .arches = {{.stripes = {kWhite}, .lining = rainbow, .thickness = 0.6f, .row = 1},
                   {.sides = 16, .stripes = rainbow, .plain = true, .row = 6, .spacing = 10.5f}},
        .posts = {flagPost(kWhite, rgb(0xff6ab8)), flagPost(kWhite, rgb(0x22c8e8)), flagPost(kWhite, rgb(0xffe23c))},
        .scenery = {{.models = {lightArc(rainbow, 0.5f, 14)}, .every = 900, .away = {30, 200}, .rise = {-75, -50}, .size = {5, 7}, .drawDistance = 1300},
                    {.models = isles(rock, 15, {castle(rgb(0xfff4ec), rgb(0xff5a9c)), windmill(rgb(0xfff4ec), rgb(0x38a0ff)), orchard, orchard}), .every = 130, .away = {6, 110}, .rise = {-24, 6}, .size = {0.9f, 1.5f}, .drawDistance = 800, .bob = 0.6f},
                    {.models = balloons, .every = 70, .away = {5, 170}, .rise = {-45, 25}, .size = {0.8f, 1.4f}, .drawDistance = 750, .bob = 1.5f},
                    {.models = {airship(rgb(0xfff4ec), rgb(0xff5a6a), 0)}, .every = 700, .away = {15, 100}, .rise = {0, 30}, .size = {1.3f}, .drawDistance = 900, .bob = 1},
                    {.models = heaps, .every = 130, .away = {2, 120}, .rise = {-40, -5}, .size = {0.5f, 1.1f}, .drawDistance = 650},
                    {.models = heaps, .anchor = Anchor::Land, .every = 75, .away = {-40, 400}, .rise = {0, 900}, .size = {1.8f, 3.2f}, .drawDistance = 950}},
        .festive = rainbow};
}

}  // namespace content::worlds
