// Dusk over lava: black basalt, glowing crystals and smoking volcanoes.
#include "content/worlds/themes/themes.h"

namespace content::worlds {

// The sun stands barely above the horizon, 0.06 up for 1 forward or about 3 degrees, so
// .lightDirection is given separately at about 38 degrees. world() turns the sun for the map's
// variant and leaves that light where it is.
Theme volcanoAtDusk() {
    // The second argument of 0 is why molten spells out its strata with rgb: colors passes one
    // argument for each code and could not carry it.
    constexpr Color kEmber = rgb(0xff7a14, 0);
    // Serves both the volcanoes and the stacks, so a change of .sides or .flare reshapes the two
    // together.
    const RockStyle basalt{.cap = rgb(0x6a5478), .strata = {rgb(0x43344f), rgb(0x54405c), rgb(0x3a2c48), rgb(0x64384c), rgb(0x8a3838)}, .sides = 6, .roughness = 0.13f, .flare = 0.06f};
    // Used only for the floating isles. It shares its first stratum colour with basalt, which
    // keeps the two rocks related, and ends in the ember colour.
    const RockStyle molten{.cap = rgb(0x5c486c), .strata = {rgb(0x43344f), rgb(0xa8341e), kEmber}};
    // Both crystals crown stacks and isles and also stand on the land. The stacks call adds an
    // empty crown, so models 3, 6, 9 and 12 of its 12 are bare; the isles call has just these two
    // and returns two models.
    const Model fire = crystals(rgb(0xf0300e), rgb(0xffe05a), 1), amethyst = crystals(rgb(0x7a28e0), rgb(0xf8a8ff), 2);
    // The .shore bands double from 0.5 to 1, 2 and 4, 7.5 in all, and darken from yellow to a dull
    // purple. The volcanoes start at an .away of 150, beyond the stacks, which end at 100.
    return {
        .air = {.zenith = rgb(0x140c38), .sky = rgb(0x58206c), .horizon = rgb(0xf8683c), .nadir = rgb(0x701c30),
                .sunDirection = {-0.3f, 0.06f, 1}, .sunDisc = rgb(0xffd070), .sunSize = 4, .sunGlow = rgb(0xff8a38, 0.45f), .cloudCount = 18,
                .cloudTop = rgb(0x58285c, 0.9f), .cloudBase = rgb(0xe85840), .starCount = 120, .lightDirection = {-0.7f, 0.6f, -0.3f},
                .light = rgb(0xa07468), .ambientAbove = rgb(0x8c80b4), .ambientBelow = rgb(0xf08050), .fogStart = 200, .fogEnd = 2100},
        .land = {.drop = 55, .seaFollows = 0.9f, .peaksFollow = 0.7f, .peaks = 170, .wavelength = 290, .seaShare = 0.43f, .ridges = 0.3f,
                 .shore = {{0.5f, rgb(0xffd850)}, {1, rgb(0xf05a14)}, {2, rgb(0x9c2c24)}, {4, rgb(0x5c2838)}},
                 .flats = {{1000, rgb(0x483858)}}, .cliffs = {{16, rgb(0x382a46)}, {9, rgb(0x4a3450)}},
                 .shoreGlow = 20, .sea = colors({0xffffff, 0xffe8d8}), .seaPattern = Pattern::Lava, .seaTile = 170, .seaDrift = {0.008f, 0.012f}},
        .skyline = {{Outline::Peaks, 34, {1.5f, 3.6f}, 5, rgb(0xb03c4c), rgb(0x90304c)},
                    {Outline::Peaks, 18, {2, 5}, 4, rgb(0x74284c), rgb(0x501c48)}},
        .road = {.surfaces = colors({0x3c3858, 0x343c5c, 0x44345c, 0x2e4058, 0x3a3450}), .stunt = rgb(0x5c2c90), .pattern = Pattern::Plates, .line = rgb(0xffe0a0),
                 .kerb = colors({0xffc21e, 0x201a30}), .body = rgb(0x40345c), .railLights = {rgb(0x3cf0d8), rgb(0x3cf0d8)},
                 .sign = rgb(0xffd22e), .steel = rgb(0x6a5c8c), .glow = 0.8f},
        .arches = {{.sides = 5, .stripes = colors({0x40345c}), .plain = true, .lining = colors({0xffa01e}), .thickness = 1.5f, .row = 4, .spacing = 17.5f},
                   {.sides = 18, .stripes = colors({0x40345c}), .lining = colors({0xff4a10, 0xffd850}), .row = 2}},
        .posts = {torchPost(rgb(0x6a5c8c))},
        .scenery = {{.models = {volcano(basalt, 260, 1), volcano(basalt, 420, 2)}, .anchor = Anchor::Rooted, .every = 420, .away = {150, 520}, .rise = {0, 85}},
                    {.models = stacks(basalt, 9, {fire, amethyst, {}}), .anchor = Anchor::Rooted, .every = 55, .away = {4, 100}, .rise = {-26, 14}, .size = {0.8f, 1.4f}, .drawDistance = 700, .footing = halo(rgb(0xfff07a), rgb(0xffb01e, 0.8f))},
                    {.models = isles(molten, 8, {fire, amethyst}), .every = 130, .away = {4, 60}, .rise = {-10, 18}, .size = {0.6f, 1.2f}, .drawDistance = 500, .bob = 1, .spin = 10},
                    {.models = {fire, amethyst}, .anchor = Anchor::Land, .every = 45, .away = {0, 200}, .rise = {2, 900}, .size = {1, 2}, .drawDistance = 450}},
        .festive = colors({0xffc21e, 0xff5a1e, 0x3cf0d8, 0xc86aff, 0xffffff})};
}

}  // namespace content::worlds
