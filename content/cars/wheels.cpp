/*
 * Builds the tyre and the rims as meshes for three levels of detail, each from a profile turned
 * about the axis, with spokes added as sheets. A table of recipes drives the rims, so a new look
 * needs a new row and no new code. The shared builder scales and turns each part from its drawing
 * frame into the car's. The finished template is made once and handed out by reference.
 */
#include "content/cars/wheels.h"

#include "content/cars/body/coachwork.h"
#include "content/cars/levels.h"
#include "content/kit/shapes.h"
#include "game/data/layout.h"

// Parts are built about the y axis, face up, in shares of the tyre's radius.

namespace content {
namespace {

using engine::Color;
using engine::rgb;
using engine::Vec3;

// The height of the tyre's outer wall above its middle plane, in shares of the radius. Rim parts
// are placed relative to it.
constexpr float kFace = kTyreWidth / 2 / kTyreRadius;
constexpr float kRimRadius = 0.74f;

struct Spokes {
    int count = 0;
    unsigned color = 0;
    float hubWidth = 0;
    float rimWidth = 0;
    float twist = 0;     ///< Turns by which the outer end leads the inner one.
    float fork = 0;      ///< Turns by which each of two branches leaves the middle; 0 for one spoke.
    float forkFrom = 0;  ///< The share of the length at which they part.
};

struct RimRecipe {
    Spokes spokes;
    unsigned lip = 0;
    float lipWidth = 0;
    unsigned hub = 0;
    float hubRadius = 0;
    unsigned band = 0;  ///< A ring on the tyre's wall; 0 for none.
    float bandWidth = 0.04f;
};

constexpr unsigned kSilver = 0xe2e7ef, kGraphite = 0x4a505e, kGold = 0xffc83c, kRed = 0xff2a2a,
                   kWhite = 0xffffff;

// The fields go by position, and those left out keep their defaults, so a row without a band
// colour has no band. The array's size is fixed: a row too many does not compile, but a missing
// one would leave a rim without spokes.
constexpr std::array<RimRecipe, game::kWheelStyleCount> kRims{{
    {{5, kSilver, 0.24f, 0.17f}, kSilver, 0.07f, kRed, 0.11f},                        // five spokes
    {{8, kSilver, 0.1f, 0.22f}, kSilver, 0.16f, kSilver, 0.42f, kWhite, 0.15f},       // hubcap and white wall
    {{6, kWhite, 0.17f, 0.2f}, kWhite, 0.1f, 0x1668ff, 0.26f},                        // rally
    {{10, kGold, 0.04f, 0.04f, 0, 0.075f}, kSilver, 0.12f, kGold, 0.2f},              // woven
    {{3, 0x2f8cff, 0.22f, 0.66f, 0.1f}, kSilver, 0.06f, kWhite, 0.15f},               // propeller
    {{5, 0xaab2c2, 0.12f, 0.07f, 0, 0.045f, 0.34f}, kRed, 0.08f, kRed, 0.13f, kRed},  // forked
    {{14, kSilver, 0.04f, 0.13f, 0.13f}, kGraphite, 0.06f, 0xff7410, 0.24f, 0xff7410},  // turbine
    {{5, 0xff4fb0, 0.3f, 0.02f}, kWhite, 0.06f, kWhite, 0.09f},                         // star
    {{4, 0x8cf01e, 0.1f, 0.1f, 0, 0.04f}, 0x8cf01e, 0.05f, kGraphite, 0.3f, 0x8cf01e},  // twin cross
    {{7, kGold, 0.2f, 0.05f, -0.16f}, kGold, 0.09f, 0x3cf0ff, 0.17f, 0x3cf0ff, 0.06f},  // whirl
}};

MeshBuilder wheelBuilder() {
    MeshBuilder mesh;
    // The pose turns the face from up to the right and scales by the radius, so all shapes can be
    // written for a tyre of radius 1.
    mesh.pose = {Vec3(0), engine::rotationBetween(engine::kUp, engine::kRight), Vec3(kTyreRadius)};
    return mesh;
}

int sidesFor(Detail detail) {
    return byDetail(detail, 36, 12, 7);
}

/// The tread has only grooves that run all the way round, since a pattern would flicker at speed.
engine::Ref<engine::Mesh> tyre(Detail detail) {
    const Color tread = rgb(0x2a2c33), wall = rgb(0x22242a), dark = rgb(0x0c0d10);
    std::vector<Ring> rings;
    if (detail == Detail::Showroom) {
        rings = {{0, -kFace, dark}, {0.88f, -kFace, wall}, {0.985f, -kFace * 0.8f, tread}};
        // Rings must follow the profile in order, from the back over the tread to the face. Each
        // groove takes 0.03 to either side, so the outer ones reach 0.22 from the middle and have
        // to end before the shoulders.
        for (const float groove : {-0.19f, 0.0f, 0.19f}) {
            rings.insert(rings.end(),
                         {{1, groove - 0.03f, tread}, {0.975f, groove, dark}, {1, groove + 0.03f, tread}});
        }
        rings.insert(rings.end(), {{0.985f, kFace * 0.8f, tread},
                                   {0.92f, kFace, tread},
                                   {kRimRadius, kFace, wall},
                                   {kRimRadius - 0.06f, kFace - 0.2f, dark},
                                   {0.52f, kFace - 0.2f, dark},
                                   {0.5f, kFace - 0.18f, rgb(0x4c505a)},
                                   {0, kFace - 0.18f, wall}});
    } else if (detail == Detail::Race) {
        rings = {
            {1, -kFace, wall}, {1.01f, kFace * 0.7f, tread}, {0.86f, kFace, wall}, {0, kFace - 0.2f, dark}};
    } else {
        // With seven sides the flats lie at only 0.90 of the radius, which the extra 0.04 partly
        // makes up. The face is sunk by 0.02 so that the distant rim, a flat disc at kFace, lies
        // in front of it.
        rings = {{1.04f, -kFace, wall}, {1.04f, kFace - 0.02f, wall}, {0, kFace - 0.02f, dark}};
    }
    MeshBuilder mesh = wheelBuilder();
    addLathe(mesh, rings, sidesFor(detail));
    return mesh.build();
}

/// A ridge from the hub to the lip, whose outer end lies `branch` turns aside.
void addSpoke(MeshBuilder& mesh, const Spokes& spokes, float turns, float branch, Detail detail) {
    const int rows = detail == Detail::Showroom ? 7 : 2, columns = detail == Detail::Showroom ? 4 : 2;
    mesh.addSheet(rows, columns, [&](int row, int column) -> SurfacePoint {
        const float out = float(row) / float(rows - 1);
        // Stays 0 up to the fork and then climbs to 1 at the rim. With forkFrom 0.34, a point at
        // 0.67 has 0.33 / 0.66 = 0.5 of the branch's turn. forkFrom must stay below 1.
        const float parted = std::max(out - spokes.forkFrom, 0.0f) / (1 - spokes.forkFrom);
        const float radius = glm::mix(0.14f, kRimRadius - 0.03f, out);
        // In the showroom the two outer columns are feet, set wider and 0.07 lower, which gives
        // the ridge sloping flanks. With two columns the spoke is a flat strip.
        const bool foot = columns > 2 && (column == 0 || column == columns - 1);
        const float aside = glm::mix(spokes.hubWidth, spokes.rimWidth, out) *
                            (column < columns / 2 ? -1.0f : 1.0f) * (foot || columns == 2 ? 0.55f : 0.32f);
        // The sideways offset is turned into an angle here and a longer radius below, so the point
        // lies straight beside the spoke's middle line. The propeller's outer corner would reach
        // hypot(0.71, 0.363) = 0.80, so the radius is capped at 0.72 to stay within the rim.
        const Vec3 way = aroundY(turns + spokes.twist * out + branch * parted -
                                 std::atan(aside / radius) / glm::two_pi<float>());
        const float height = kFace - 0.06f * (1 - out) * (1 - out) - (foot ? 0.07f : 0);
        return {way * std::min(std::hypot(radius, aside), kRimRadius - 0.02f) + engine::kUp * height,
                rgb(spokes.color)};
    });
}

engine::Ref<engine::Mesh> rim(const RimRecipe& recipe, Detail detail) {
    MeshBuilder mesh = wheelBuilder();
    const int sides = sidesFor(detail);
    const Color lip = rgb(recipe.lip), hub = rgb(recipe.hub);
    const Spokes& spokes = recipe.spokes;
    // From afar spokes cannot be told apart, so a disc that shades from their colour to a dark
    // middle stands in for them.
    if (detail == Detail::Distant) {
        addLathe(mesh, {{kRimRadius * 0.9f, kFace, rgb(spokes.color)}, {0, kFace, rgb(kGraphite)}}, sides);
        return mesh.build();
    }

    const float inner = kRimRadius - recipe.lipWidth, cap = recipe.hubRadius;
    if (detail == Detail::Showroom) {
        addLathe(mesh,
                 {{kRimRadius + 0.02f, kFace, lip},
                  {kRimRadius - 0.01f, kFace + 0.035f, lip},
                  {inner + 0.02f, kFace + 0.02f, lip},
                  {inner - 0.01f, kFace - 0.06f, lip}},
                 sides);
        addLathe(mesh,
                 {{cap + 0.09f, kFace - 0.08f, rgb(spokes.color)},
                  {cap + 0.04f, kFace - 0.01f, rgb(spokes.color)},
                  {0, kFace, lip}},
                 sides / 2);
        addBall(mesh, engine::kUp * kFace, {cap, cap * 0.3f, cap}, hub, sides / 2);
    } else {
        addLathe(mesh, {{kRimRadius, kFace + 0.02f, lip}, {inner, kFace + 0.01f, lip}}, sides);
        addLathe(mesh, {{cap + 0.06f, kFace, hub}, {0, kFace + 0.04f, hub}}, sides / 2);
    }
    for (int spoke = 0; spoke < spokes.count; ++spoke) {
        const float turns = float(spoke) / float(spokes.count);
        // A forked spoke is drawn as two mirrored branches, which coincide until they part. In the
        // woven rim the spokes stand 0.1 turns apart and branch by 0.075 each way, so neighbours
        // cross.
        addSpoke(mesh, spokes, turns, spokes.fork, detail);
        if (spokes.fork > 0) addSpoke(mesh, spokes, turns, -spokes.fork, detail);
    }
    if (recipe.band != 0) {
        // Set just before the last part, so that the hub, lip and spokes are added without it.
        mesh.glow = 0.7f;
        const Color band = rgb(recipe.band);
        // The band grows inwards from 0.9. The widest, at 0.15, ends at 0.75, just outside the
        // rim's radius of 0.74.
        addLathe(mesh, {{0.9f, kFace + 0.01f, band}, {0.9f - recipe.bandWidth, kFace + 0.01f, band}}, sides);
    }
    return mesh.build();
}

engine::Template makeWheelStyles() {
    engine::Template wheel("styles");
    addLevels(wheel, engine::share(engine::Material()), tyre);
    // Works on a copy, so the emission does not alter the material that glossy() returned.
    engine::Material bright = *glossy(0.8f, 0.08f, 0.4f);
    bright.emission = rgb(0x201c18);
    const auto metal = engine::share(std::move(bright));
    for (const RimRecipe& recipe : kRims) {
        addLevels(wheel.addChild("rim"), metal, [&](Detail detail) { return rim(recipe, detail); });
    }
    return wheel;
}

}  // namespace

const engine::Template& wheelStyles() {
    // Built on the first call. The language makes other threads that arrive meanwhile wait for it.
    static const engine::Template styles = makeWheelStyles();
    return styles;
}

}  // namespace content
