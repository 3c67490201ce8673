// Night in a neon city: lit towers, airships and rings of light over a grid of streets.
#include "content/worlds/themes/themes.h"

namespace content::worlds {

// Makes fifteen towers up front because three scenery layers share them, then returns a theme
// built around four accent colours. The sun climbs 0.15 for 1 forward, about 8 degrees, before
// world() turns it for the map.
Theme neonCity() {
    // These accents tie tower styles, rail lights, arches, lamps and airships together. .festive
    // adds a fifth colour to the four, which makes as many colours as victoryMarker has fireworks.
    constexpr Color kCyan = rgb(0x22e8ff), kPink = rgb(0xff3cb4), kAmber = rgb(0xffc23c), kViolet = rgb(0xa864ff);
    std::vector<Model> towers;
    // Length is the outer loop, so towers 0 to 4 are 150 long, 5 to 9 are 300 and 10 to 14 are
    // 600.
    for (const float length : {150.0f, 300.0f, 600.0f}) {
        // Only the first entry names TowerStyle, which lets the compiler deduce the list's element
        // type; the bare braces after it convert to that type. The first style also leaves out the
        // three trailing numbers and takes their defaults.
        for (const TowerStyle& style : {TowerStyle{rgb(0x8ce8ff), kCyan}, {rgb(0xffa8e8), kPink, 4, 20, 0}, {rgb(0xffe0a8), kAmber, 4, 15, 1}, {rgb(0xc0b0ff), kViolet, 6, 15, 1}, {rgb(0xa8c8ff), kPink, 6, 17, 2}}) {
            // The count before the push becomes the tower's number, starting from 0, so the second
            // style at length 300 is number 6. A style or length inserted in the middle renumbers
            // the towers after it.
            towers.push_back(tower(style, length, static_cast<int>(towers.size())));
        }
    }
    // The three tower layers cover different bands: .away runs from 8 to 150, then -15 to 260,
    // then 200 to 800 with the largest sizes. The layer that starts at a negative .away keeps
    // .rise between -130 and -30, wholly below zero.
    return {
        .air = {.zenith = rgb(0x070528), .sky = rgb(0x241468), .horizon = rgb(0xb03ca8), .nadir = rgb(0x2a1668),
                .sunDirection = {-0.22f, 0.15f, 1}, .sunDisc = rgb(0xfff0f8), .sunSize = 3.6f, .sunGlow = rgb(0xc888ff, 0.3f), .starCount = 500,
                .light = rgb(0x484878), .ambientAbove = rgb(0x9890c8), .ambientBelow = rgb(0x9058a8), .fogStart = 120, .fogEnd = 1700},
        .land = {.drop = 95, .seaFollows = 0.75f, .sea = {kWhite}, .seaPattern = Pattern::Streets, .seaTile = 260},
        .skyline = {{Outline::Towers, 150, {1.2f, 4}, 0.5f, rgb(0x7c34a4), rgb(0x682c98)},
                    {Outline::Towers, 90, {1.5f, 6}, 0.3f, rgb(0x482488), rgb(0x341a74)}},
        .road = {.surfaces = colors({0x2c2668, 0x1e3068, 0x38205e, 0x1c3a5c, 0x2a2a5a}), .stunt = rgb(0x64248c), .pattern = Pattern::Hexagons, .line = rgb(0xa8f8ff),
                 .kerb = colors({0xf4f0ff, 0x5a2cd0}), .body = rgb(0x342a84), .railLights = {kCyan, kPink},
                 .sign = rgb(0xb8ff3c), .steel = rgb(0x5a4cb0), .glow = 1},
        .arches = {{.sides = 6, .stripes = colors({0x342a84}), .plain = true, .lining = {kCyan}, .thickness = 0.7f, .row = 7, .spacing = 14},
                   {.sides = 20, .stripes = {kPink, kViolet, kCyan}, .plain = true, .thickness = 0.6f, .row = 6, .spacing = 14},
                   {.sides = 4, .stripes = colors({0x342a84}), .plain = true, .lining = {kAmber}, .thickness = 0.7f, .row = 5, .spacing = 14}},
        .posts = {lampPost(rgb(0x5a4cb0), kCyan), lampPost(rgb(0x5a4cb0), kPink)},
        .scenery = {{.models = {lightArc({kCyan, kWhite}, 1, 20), lightArc({kPink, kAmber}, 1, 3), lightArc({kAmber, kPink}, 1, 4)}, .every = 190, .away = {4, 50}, .rise = {-4, 18}, .size = {0.4f, 0.7f}, .drawDistance = 600, .spin = 40},
                    {.models = {airship(rgb(0x5a4cb0), kCyan, 1), airship(rgb(0x6a3c9c), kAmber, 1)}, .every = 420, .away = {10, 90}, .rise = {5, 35}, .drawDistance = 800, .bob = 1.5f},
                    {.models = towers, .anchor = Anchor::Rooted, .every = 42, .away = {8, 150}, .rise = {-35, 60}, .size = {0.9f, 1.3f}, .drawDistance = 1000},
                    {.models = towers, .anchor = Anchor::Rooted, .every = 20, .away = {-15, 260}, .rise = {-130, -30}, .size = {0.9f, 1.4f}, .drawDistance = 700},
                    {.models = towers, .anchor = Anchor::Rooted, .every = 30, .away = {200, 800}, .rise = {-90, 90}, .size = {1.4f, 2.2f}, .drawDistance = 1400}},
        .festive = {kCyan, kPink, kAmber, kViolet, rgb(0xb8ff3c)}};
}

}  // namespace content::worlds
