// The description of a car's bodywork: two hulls, the shapes that are cast onto them, and the parts that are
// bolted on. Only the right half is described. The origin is on the ground below the middle; the nose is +z.
#pragma once

#include <string>

#include "content/cars/body/outline.h"

namespace content {

/// What a surface is made of.
struct Coat {
    enum Kind { Paint, Trim, Polished };
    static constexpr int kKindCount = 3;

    Kind kind = Paint;
    engine::Color color{1};  ///< Of paint, this multiplies whichever the player chose.
    float glow = 0;
    engine::Color foot = color;  ///< What the colour fades to at the bottom of a decal or a hull.
    bool sealed = false;         ///< As a decal it has a thin black frame.
};

namespace coat {
inline constexpr Coat kPaint;
inline constexpr Coat kDeepPaint{Coat::Paint, engine::rgb(0x8c8c8c)};
inline constexpr Coat kSeam{Coat::Paint, engine::rgb(0x505050)};
inline constexpr Coat kGlass{Coat::Polished, engine::rgb(0x24508c), 0.3f, engine::rgb(0x060a16), true};
inline constexpr Coat kChrome{Coat::Polished, engine::rgb(0xd5dce6), 0.2f};
inline constexpr Coat kGold{Coat::Trim, engine::rgb(0xffcc48), 0.6f, engine::rgb(0xe88c14)};
inline constexpr Coat kBlack{Coat::Trim, engine::rgb(0x111217)};
inline constexpr Coat kCarbon{Coat::Trim, engine::rgb(0x30343f)};
inline constexpr Coat kSteel{Coat::Trim, engine::rgb(0x7e8796)};
inline constexpr Coat kWhite{Coat::Trim, engine::rgb(0xf0f0ee), 0.35f};
inline constexpr Coat kYellow{Coat::Trim, engine::rgb(0xffd21e), 0.3f};
inline constexpr Coat kLeather{Coat::Trim, engine::rgb(0xd9944e)};
inline constexpr Coat kTailLamp{Coat::Trim, engine::rgb(0xff3a28), 1, engine::rgb(0xe00c1c)};
inline constexpr Coat kTailCore{Coat::Trim, engine::rgb(0xffc2a0), 1};
inline constexpr Coat kHeadlamp{Coat::Trim, engine::rgb(0xffffff), 1, engine::rgb(0x8cd0ff)};
inline constexpr Coat kAmber{Coat::Trim, engine::rgb(0xffb428), 1, engine::rgb(0xff7a10)};
inline constexpr Coat kEmber{Coat::Trim, engine::rgb(0xff6a14), 1};
inline constexpr Coat kNeon{Coat::Trim, engine::rgb(0x3cf0ff), 1};
}  // namespace coat

namespace section {
/// Full, round flanks.
inline const Section kPlump{{0.92f, 0, 0},      {0.97f, 0.18f, 0}, {1, 0.5f, 0},
                            {0.985f, 0.76f, 0}, {0.94f, 0.92f, 0}, {0.85f, 1, 0.05f},
                            {0.68f, 1, 0.5f},   {0.38f, 1, 0.87f}, {0, 1, 1}};

/// Upright flanks below a firm shoulder.
inline const Section kSquare{{0.95f, 0, 0},     {0.965f, 0.2f, 0},  {0.985f, 0.6f, 0},
                             {1, 0.8f, 0},      {0.965f, 0.94f, 0}, {0.9f, 1, 0.05f},
                             {0.76f, 1, 0.45f}, {0.4f, 1, 0.88f},   {0, 1, 1}};

/// A sill, a hollow flank and a high wing over each wheel, from which the top falls or rises to the middle.
inline const Section kSculpted{{0.98f, 0, 0},     {0.975f, 0.14f, 0}, {0.955f, 0.42f, 0},
                               {1, 0.74f, 0},     {0.955f, 0.93f, 0}, {0.82f, 1, 0},
                               {0.62f, 1, 0.42f}, {0.42f, 1, 0.92f},  {0, 1, 1}};

/// Flat sides under a roof with rounded edges.
inline const Section kCabin{{1, 0, 0},        {1, 0.45f, 0},     {0.985f, 0.8f, 0}, {0.94f, 0.94f, 0},
                            {0.83f, 1, 0.2f}, {0.48f, 1, 0.75f}, {0, 1, 1}};

inline const Section kDome{{1, 0, 0}, {0.95f, 0.45f, 0}, {0.76f, 0.84f, 0}, {0.42f, 1, 0.6f}, {0, 1, 1}};
}  // namespace section

/// A shape that is cast onto a hull, over whatever was cast before it.
struct Decal {
    View view = View::Top;
    Coat coat;
    Outline outline;
    int copies = 1;  ///< A row of slats or lamps, each `pitch` from the last.
    engine::Vec2 pitch{0};
};

struct Shell {
    Hull hull;
    Coat coat;
    std::vector<Decal> decals;
    float x = 0;  ///< Of its middle; any but 0 makes it one of a pair.
};

/// A blade across the car.
struct Wing {
    engine::Vec3 tip{0};  ///< The leading edge at the right end.
    float chord = 0;
    float rise = 0;       ///< Of the trailing edge above the leading one.
    engine::Vec2 bow{0};  ///< How far forward and up the middle lies from the tips.
    Coat coat;
};

/// A plate along the car, seen from the side: a fin, a strut, the end of a wing.
struct Plate {
    float x = 0;
    float thickness = 0;
    Coat coat;
    Outline outline;
    float lean = 0;  ///< Outwards, for each unit above its first corner.
};

/// A tube with closed ends.
struct Bar {
    float radius = 0;
    Coat coat;
    std::vector<engine::Vec3> path;
};

/// A round housing that is open towards the nearer end of the car: an exhaust pipe, a spot lamp.
struct Barrel {
    engine::Vec3 mouth{0};
    float radius = 0;
    Coat inside = coat::kBlack;
    Coat outside = coat::kChrome;
    bool standsFree = false;  ///< It has a rounded back, instead of running on into the body.
};

struct Ball {
    engine::Vec3 middle{0};
    engine::Vec3 radii{0};
    Coat coat;
};

struct CarDesign {
    std::string name;
    float frontAxle = 1.3f;  ///< z.
    float rearAxle = -1.3f;
    Coat archLips;
    float archLipWidth = 0.06f;

    Shell body;
    std::vector<Shell> shells;  ///< The cabin, and any scoops and humps.
    std::vector<Wing> wings;
    std::vector<Plate> plates;
    std::vector<Bar> bars;
    std::vector<Ball> balls;
    std::vector<Barrel> barrels;  ///< The first is the exhaust from which smoke and flames come.
    engine::Vec3 mirror{0};
    engine::Vec3 tailLamp{0};  ///< Where it glows and its trail begins.
};

}  // namespace content
