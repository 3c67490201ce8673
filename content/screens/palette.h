// The one family that all screens draw from: its colours, its kinds of plate and its kinds of lettering.
#pragma once

#include "engine/render/text_style.h"

namespace content::ui {

using engine::Color;
using engine::rgb;
using engine::TextStyle;
using engine::Vec2;

/// Outlines everything.
inline constexpr Color kInk = rgb(0x111743);

/// A rounded plate, lit from above. Lengths are canvas units.
struct Plate {
    Color top;
    Color bottom;
    Color lipColor{0};
    float radius = 34;  ///< Held to half the plate's height.
    float outline = 6;
    float lip = 0;     ///< The thickness that shows below the face.
    float gloss = 0;   ///< Opacity of the reflection on the upper half.
    float rim = 0.4f;  ///< Opacity of the light on the upper edge.
    float slant = 0;

    constexpr Plate rounded(float newRadius) const {
        Plate copy = *this;
        copy.radius = newRadius;
        return copy;
    }
    constexpr Plate round() const { return rounded(1000); }
    constexpr Plate slanted() const {
        Plate copy = rounded(18);
        copy.slant = 0.21f;
        return copy;
    }
    /// For a small plate.
    constexpr Plate thin() const {
        Plate copy = *this;
        copy.outline *= 0.7f;
        copy.lip *= 0.4f;
        return copy;
    }
};

constexpr Plate candy(unsigned top, unsigned bottom, unsigned lip) {
    return {
        .top = rgb(top), .bottom = rgb(bottom), .lipColor = rgb(lip), .lip = 14, .gloss = 0.2f, .rim = 0.6f};
}

constexpr Plate flat(Color top, Color bottom, float radius = 28) {
    return {.top = top, .bottom = bottom, .radius = radius, .outline = 0, .rim = 0};
}

inline constexpr Plate kGreen = candy(0x8df03c, 0x27bd3a, 0x13812f);   ///< Go ahead.
inline constexpr Plate kGold = candy(0xffe03d, 0xff9a12, 0xc75c08);    ///< Something to gain.
inline constexpr Plate kBlue = candy(0x4fd2ff, 0x1a7ff2, 0x124fb8);    ///< Go somewhere.
inline constexpr Plate kRed = candy(0xff7468, 0xec2647, 0xa31238);     ///< Close; a heading.
inline constexpr Plate kViolet = candy(0xd077ff, 0x8034ee, 0x531cb0);  ///< Something special.
inline constexpr Plate kSlate = candy(0x5b6bb8, 0x3a4690, 0x262e6b);   ///< Off, or not owned.
inline constexpr Plate kWhite = candy(0xffffff, 0xdbe7ff, 0x9fb2e6);

/// The body of a panel, a hollow in one, and what readings lie on over the 3D view.
inline constexpr Plate kCard{rgb(0x3a86ff), rgb(0x2340c4), rgb(0x172788), 60, 8, 18};
inline constexpr Plate kWell = flat(rgb(0x0f1a66, 0.62f), rgb(0x0f1a66, 0.45f), 34);
inline constexpr Plate kGlass{
    .top = rgb(0x1b2668, 0.86f), .bottom = rgb(0x121a4e, 0.86f), .outline = 4, .rim = 0.22f};

inline constexpr TextStyle kLabel{.outlineColor = kInk, .outline = 0.09f, .shadow = 0.05f, .tracking = 0.03f};
inline constexpr TextStyle kGloss{.outlineColor = kInk, .outline = 0.11f, .shadow = 0.04f, .tracking = 0.06f};
inline constexpr TextStyle kNumeral{.bottom = rgb(0xd2e6ff),
                                    .outlineColor = kInk,
                                    .outline = 0.085f,
                                    .shadow = 0.06f,
                                    .slant = 0.21f,
                                    .tracking = 0.01f};
inline constexpr TextStyle kGoldNumeral{rgb(0xfff78a), rgb(0xffa514), kInk, 0.085f, 0.06f, 0.21f, 0.01f};
inline constexpr TextStyle kQuiet{.top = rgb(0xb4ccff), .bottom = rgb(0xb4ccff), .tracking = 0.05f};
inline constexpr TextStyle kOnWhite{.top = kInk, .bottom = kInk, .tracking = 0.02f};

}  // namespace content::ui
