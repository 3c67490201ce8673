// Sunset in a red canyon: banded mesas, hoodoos and cacti over a green river.
#include "content/worlds/themes/themes.h"

namespace content::worlds {

// Prepares one rock style and two ground models, then reuses them across the scenery layers.
// world() turns .sunDirection for the map's variant but leaves .lightDirection alone, so the light
// keeps its side while the visible sun moves.
Theme redCanyon() {
    // Both stacks calls below use this style: radius 30 with one crown yields 4 models, one for
    // each length, and radius 9 with three crowns yields 12.
    const RockStyle rock{.cap = rgb(0xffb866), .strata = colors({0xc8442c, 0xf08a48, 0xffd09a, 0xe0602e, 0xb23a34, 0xf07a3c}), .roughness = 0.14f, .flare = 0.08f};
    // Stands alone in the land layer, crowns some of the thin stacks and goes into scrub, so it
    // has to be declared before scrub.
    const Model saguaro = cactus(rgb(0x2f9e56));
    // Listing the cactus twice gives two cacti to one boulder in the list handed to grove.
    const Model scrub = grove({saguaro, boulder(rgb(0xd8683a), 1), saguaro}, 3, 7, 1);
    // Several .land numbers fit together: the .cliffs bands 9 + 7 + 3 + 10 + 7 make 36, equal to
    // .terrace, and the .shore bands 0.5 + 1.5 plus the first flat of 34 make 36 too. A new
    // .terrace needs new bands to keep that match. In the second stacks call the empty crown
    // leaves models 3, 6, 9 and 12 bare.
    return {
        .air = {.zenith = rgb(0x4a3a9c), .sky = rgb(0xf0708a), .horizon = rgb(0xffc878), .nadir = rgb(0xc8605a),
                .sunDirection = {-0.25f, 0.085f, 1}, .sunDisc = rgb(0xfff6c8), .sunSize = 4.5f, .sunGlow = rgb(0xffdc78, 0.6f), .cloudCount = 16,
                .cloudTop = rgb(0xffd0a8, 0.9f), .cloudBase = rgb(0xe0688c), .lightDirection = {-0.8f, 0.55f, -0.15f},
                .light = rgb(0xb08c58), .ambientAbove = rgb(0xa08ca4), .ambientBelow = rgb(0x845c78), .fogStart = 150, .fogEnd = 2000},
        .land = {.drop = 75, .seaFollows = 0.55f, .peaksFollow = 0.9f, .peaks = 230, .wavelength = 360, .seaShare = 0.27f, .terrace = 36,
                 .shore = {{0.5f, rgb(0xfff0c8)}, {1.5f, rgb(0x8cc050)}},
                 .flats = {{34, rgb(0xf8b060)}, {36, rgb(0xf09a50)}},
                 .cliffs = {{9, rgb(0xb83c30)}, {7, rgb(0xe0642f)}, {3, rgb(0xffc890)}, {10, rgb(0xd44e2c)}, {7, rgb(0xf08846)}},
                 .cliffSlope = 24, .sea = colors({0x6ce8c8, 0x22b8b8, 0x1890a8}), .seaTile = 90, .seaDrift = {0.02f, 0.01f}},
        .skyline = {{Outline::Mesas, 26, {1.2f, 2.8f}, 6, rgb(0xf09878), rgb(0xe08480)},
                    {Outline::Mesas, 20, {1.5f, 4}, 2.4f, rgb(0xd86c62), rgb(0xb85a70)}},
        .road = {.surfaces = colors({0x2c5f78, 0x3a4478, 0x266a70, 0x4c3c74, 0x30527c}), .stunt = rgb(0x18949c), .line = rgb(0xffe9b0),
                 .kerb = colors({0xffc21e, 0x2a2440}), .body = rgb(0x1cb8b8), .railLights = {rgb(0x7cffe8), rgb(0x7cffe8)},
                 .sign = rgb(0xffd22e), .steel = rgb(0xffe8c8), .glow = 0.35f},
        .arches = {{.sides = 6, .stripes = colors({0x1cb8b8, 0xffe8c8}), .plain = true, .lining = colors({0xffd22e}), .thickness = 1.3f, .row = 4, .spacing = 17.5f},
                   {.sides = 18, .stripes = colors({0xffc21e, 0x2a2440}), .thickness = 1.4f, .row = 2}},
        .posts = {flagPost(rgb(0xffe8c8), rgb(0x1cd0c8)), torchPost(rgb(0x5a3a44))},
        .scenery = {{.models = stacks(rock, 30, {scrub}), .anchor = Anchor::Rooted, .every = 210, .away = {25, 260}, .rise = {-10, 55}, .size = {1, 1.7f}, .drawDistance = 1400},
                    {.models = stacks(rock, 9, {saguaro, scrub, {}}), .anchor = Anchor::Rooted, .every = 48, .away = {4, 90}, .rise = {-24, 22}, .size = {0.8f, 1.4f}, .drawDistance = 700},
                    {.models = {hotAirBalloon(colors({0x1cc8c8, 0xfff0d0})), hotAirBalloon(colors({0x7a48d0, 0xffd22e}))}, .every = 300, .away = {10, 120}, .rise = {-10, 28}, .drawDistance = 800, .bob = 1.5f},
                    {.models = {scrub, saguaro}, .anchor = Anchor::Land, .every = 34, .away = {0, 200}, .rise = {2, 900}, .size = {1, 1.6f}, .drawDistance = 360}},
        .festive = colors({0x1cd0c8, 0xffd22e, 0xff5a4a, 0xfff0d0, 0x9a5ae0})};
}

}  // namespace content::worlds
