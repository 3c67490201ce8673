// A theme is the description of one world: its air, its land, the colours of its road and what is scattered
// about. It holds no code; the builders beside this header make a world of it for any course.
#pragma once

#include <optional>

#include "content/worlds/model.h"
#include "engine/render/environment.h"

namespace content::worlds {

/// A small repeating picture. Basalt and the last three have colours of their own; the rest are shades of
/// grey.
enum class Pattern {
    Panels,
    Asphalt,
    Chevrons,
    Diamonds,
    Hexagons,
    Basalt,
    Ripples,
    Cracks,
    Lava,
    Streets,
    Billows
};

struct Stratum {
    float thickness = 0;
    Color color{1};
};

/// Hills that stand in a sea, which may as well be lava, ice or streets.
struct LandStyle {
    float drop = 50;        ///< Of the sea below the lowest road.
    float seaFollows = 0;   ///< From 0, a level sea, to 1, one that climbs and falls with the road.
    float peaksFollow = 0;  ///< The share of the road's height that is added to the peaks.
    float peaks = 0;        ///< Their height; 0 for nothing but sea.
    float wavelength = 500;
    float seaShare = 0.5f;  ///< About how much of the world is sea.
    float ridges = 0;       ///< From 0, round hills, to 1, sharp crests.
    float terrace = 0;      ///< The height of the steps in the hills; 0 for none.

    std::vector<Stratum> shore;            ///< Upwards from the sea.
    std::vector<Stratum> flats;            ///< Above the shore, repeating.
    std::vector<Stratum> cliffs;           ///< The same for steep faces.
    Color mottle{0.92f, 0.92f, 0.96f, 1};  ///< Tints each facet by a share of its own.
    float cliffSlope = 40;                 ///< Degrees.
    float shoreGlow = 0;                   ///< The height up to which the sea lights the land.

    Palette sea;  ///< From the shallows to the deep.
    Pattern seaPattern = Pattern::Ripples;
    float seaTile = 100;  ///< Units to one repeat of the pattern.
    Vec2 seaDrift{0};     ///< Repeats a second.
};

/// One ring of silhouettes on the horizon.
struct SkylineLayer {
    enum class Outline { Peaks, Cones, Mesas, Towers, Billows };

    Outline outline = Outline::Peaks;
    int count = 30;
    Range height;     ///< Degrees.
    float width = 4;  ///< In heights.
    Color lit{1};
    Color shade{1};
    Color crest{0};  ///< On the very tops; its opacity is its strength.
};

/// Soft streaks high in the sky: cirrus, northern lights or searchlights. Sizes are in degrees.
struct Veil {
    int count = 8;
    Range elevation;
    Range tilt;  ///< 0 is level and 90 upright.
    float length = 50;
    float width = 5;
    float wave = 0;
    Color edge{1};    ///< Its bright lower edge.
    Color fringe{1};  ///< What it fades through, upwards.
};

struct RoadStyle {
    Palette surfaces;  ///< One after the other over the theme's maps.
    Color stunt{1};    ///< The surface of loops, walls and plunges.
    Pattern pattern = Pattern::Asphalt;
    Color line{1};
    Palette kerb;
    Color body{1};                    ///< The slab and the rails.
    std::array<Color, 2> railLights;  ///< Left and right.
    Color sign{1};                    ///< The arrows before bends.
    Color steel{1};                   ///< Pylons, posts and gantries.
    float glow = 0;                   ///< How far the paint shines by itself.
};

/// A hoop round the road.
struct ArchStyle {
    int sides = 28;
    Palette stripes;  ///< Round the hoop, or from one hoop of a row to the next if `plain`.
    bool plain = false;
    Palette lining;  ///< Glowing bands inside it, from the outermost in.
    float thickness = 1;
    int row = 3;  ///< Hoops in a row.
    float spacing = 21;
    bool shines = false;
};

/// Strews models along the course.
struct Scatter {
    enum class Anchor {
        Air,     ///< Floats at `rise` above the road.
        Rooted,  ///< Has its origin at `rise` above the road, and reaches down into the ground.
        Land,    ///< Stands on gentle ground whose height above the sea is within `rise`.
        Sea,
    };

    std::vector<Model> models;
    Anchor anchor = Anchor::Air;
    float every = 100;  ///< Units of road for each.
    Range away;         ///< From the road's edge to the model's.
    Range ahead;        ///< Straight on, where the player looks when the road bends or drops out of sight.
    Range rise;
    Range size{1};
    float drawDistance = 0;  ///< 0 for as far as the fog allows.
    Palette tints{kWhite};
    float bob = 0;                 ///< Units up and down.
    float spin = 0;                ///< Degrees a second.
    std::optional<Model> footing;  ///< Of radius 1; laid round a rooted model where it meets the sea.
};

struct Theme {
    engine::Atmosphere air;
    LandStyle land;
    std::vector<SkylineLayer> skyline;  ///< From the farthest to the nearest.
    std::vector<Veil> veils;
    RoadStyle road;
    std::vector<ArchStyle> arches;
    std::vector<Model> posts;      ///< Line the road; each stands on the right, with the road towards -x.
    std::vector<Scatter> scenery;  ///< Earlier entries have the first choice of places.
    Palette festive;               ///< Bunting, crowds and confetti.
    /// What stands round the podium at the end of the road, in the podium's frame: its three steps face -z
    /// from z = -9.3 to -4.7, with the winner's on the middle and the trophy above it, on a disc of
    /// radius 14.
    Model finish;
};

/// Built on first use, and shared by all the maps that have it.
const Theme& themeOf(int mapIndex);

inline constexpr int kThemeCount = 6;

}  // namespace content::worlds
