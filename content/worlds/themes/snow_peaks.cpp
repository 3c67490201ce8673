// Dawn among snow peaks: pink summits, pines, chalets and ice over frozen lakes.
#include "content/worlds/themes/themes.h"

namespace content::worlds {

// The sun sits low, 0.1 up for 1 forward or about 5 degrees, while .lightDirection rises about 30
// degrees, so the light is not tied to the visible sun. world() turns only .sunDirection, so the
// angle between the two changes with the map's variant.
Theme snowPeaks() {
    // Used for the crowned stacks only; the summits have their own style below.
    const RockStyle rock{.cap = kWhite, .strata = colors({0x6a78b0, 0x8894c8, 0xf4f8ff, 0x5c68a4, 0x7a86bc}), .roughness = 0.22f, .flare = 0.13f};
    // Sets eight sides, which rock leaves at the default, and leaves .roughness and .flare at
    // theirs. The three summits made from it grow from 260 to 420 to 620 and carry the numbers 1
    // to 3.
    const RockStyle peak{.cap = kWhite, .strata = colors({0x6a78b0, 0xe8f0ff, 0x8894c8}), .sides = 8};
    // fir fills the groves and also stands singly in the land layer; ice is both a stack crown and
    // the only model on Anchor::Sea.
    const Model fir = pine(rgb(0x0f7868), kWhite), ice = crystals(rgb(0x2ca0f0), rgb(0xdcffff), 1);
    // stacks crosses wood, chalet and ice with its four lengths for 12 models: wood gets 1, 4, 7
    // and 10, chalet 2, 5, 8 and 11, and ice the rest. The chalet list holds one hut to two firs.
    const Model wood = grove({fir}, 5, 9, 1), chalet = grove({hut(rgb(0xc8502e), kWhite), fir, fir}, 3, 10, 2);
    // The .cliffs bands before the last add up to 46 + 14 + 60 + 22 + 30 = 172, short of .peaks at
    // 300, and the closing 1000 covers the rest. The summit layer sets neither .size nor
    // .drawDistance and takes the defaults. The land layer lists two single firs beside one small
    // grove.
    return {
        .air = {.zenith = rgb(0x2c50c0), .sky = rgb(0x86a4f0), .horizon = rgb(0xffd4c8), .nadir = rgb(0x9cb4ec),
                .sunDirection = {-0.3f, 0.1f, 1}, .sunSize = 3.2f, .sunGlow = rgb(0xffe0a8, 0.55f), .cloudCount = 12,
                .cloudTop = rgb(0xffe8e4, 0.9f), .cloudBase = rgb(0xc0b0e4), .lightDirection = {-0.85f, 0.5f, -0.1f},
                .light = rgb(0x9c7040), .ambientAbove = rgb(0xa4b4e4), .ambientBelow = rgb(0x7888c8), .fogStart = 200, .fogEnd = 2200},
        .land = {.drop = 70, .seaFollows = 0.8f, .peaksFollow = 0.8f, .peaks = 300, .wavelength = 430, .seaShare = 0.3f, .ridges = 0.65f,
                 .flats = {{1000, kWhite}},
                 .cliffs = {{46, rgb(0x7a88c0)}, {14, rgb(0xe8f0ff)}, {60, rgb(0x6874ac)}, {22, rgb(0xe8f0ff)}, {30, rgb(0x7a88c0)}, {1000, rgb(0xf0f4ff)}},
                 .cliffSlope = 47, .sea = colors({0xd0faff, 0x6cd8f8, 0x3cacf0}), .seaPattern = Pattern::Cracks, .seaTile = 110},
        .skyline = {{Outline::Peaks, 40, {2, 4.5f}, 4, rgb(0xffe4e0), rgb(0xc4b8ec)},
                    {Outline::Peaks, 24, {2.5f, 6}, 3.4f, rgb(0xfff0ea), rgb(0x9ca4e4)}},
        .road = {.surfaces = colors({0x2c5cc0, 0x2470b0, 0x3c50b8, 0x20649c, 0x484cb0}), .stunt = rgb(0x14a0cc), .pattern = Pattern::Plates,
                 .kerb = colors({0xf0304c, 0xffffff}), .body = rgb(0xf0304c), .railLights = {rgb(0xb8f8ff), rgb(0xb8f8ff)},
                 .sign = rgb(0xffb01e), .steel = rgb(0xe8f0ff), .glow = 0.4f},
        .arches = {{.sides = 6, .stripes = colors({0x4cc4ff, 0xdcf8ff}), .plain = true, .lining = {kWhite}, .thickness = 1.2f, .row = 5, .spacing = 14},
                   {.stripes = colors({0xf0304c, 0xffffff}), .thickness = 1.3f}},
        .posts = {flagPost(kWhite, rgb(0xf0304c)), flagPost(kWhite, rgb(0x2c88ff)), lampPost(rgb(0x3c4478), rgb(0xffd870))},
        .scenery = {{.models = {summit(peak, 260, 1), summit(peak, 420, 2), summit(peak, 620, 3)}, .anchor = Anchor::Rooted, .every = 230, .away = {110, 520}, .rise = {20, 130}},
                    {.models = stacks(rock, 12, {wood, chalet, ice}), .anchor = Anchor::Rooted, .every = 70, .away = {5, 90}, .rise = {-26, 4}, .size = {0.9f, 1.3f}, .drawDistance = 700},
                    {.models = {hotAirBalloon(colors({0xf0304c, 0xffd22e})), airship(kWhite, rgb(0xf0304c), 0)}, .every = 420, .away = {10, 90}, .rise = {0, 28}, .drawDistance = 800, .bob = 1.5f},
                    {.models = {grove({fir}, 3, 6, 3), fir, fir}, .anchor = Anchor::Land, .every = 9, .away = {-8, 230}, .rise = {0.5f, 260}, .size = {1, 1.8f}, .drawDistance = 480},
                    {.models = {ice}, .anchor = Anchor::Sea, .every = 110, .away = {0, 200}, .size = {1.4f, 3}, .drawDistance = 600}},
        .festive = colors({0xf0304c, 0x2c88ff, 0xffd22e, 0x22c890, 0xffffff})};
}

}  // namespace content::worlds
