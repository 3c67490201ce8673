/*
 * Lists an atmosphere's fields for an Archive and checks their ranges; an Environment hands its
 * own atmosphere through the same checks.
 */
#include "engine/render/environment.h"

#include "engine/assets/archive.h"

namespace engine {
namespace {

constexpr int kMaxClouds = 200;
constexpr int kMaxStars = 5000;

}  // namespace

void Atmosphere::describe(Archive& archive) {
    archive(zenith, sky, horizon, nadir, sunDirection, sunDisc, sunSize, sunGlow);
    archive(cloudCount, cloudTop, cloudBase, starCount, seed);
    archive(lightDirection, light, ambientAbove, ambientBelow, fogStart, fogEnd);
    archive.require(cloudCount >= 0 && cloudCount <= kMaxClouds, "a sky has too many clouds");
    archive.require(starCount >= 0 && starCount <= kMaxStars, "a sky has too many stars");
    // Equal distances fail as well, and so does a NaN, so the stretch over which fog thickens has
    // a length above zero.
    archive.require(fogStart < fogEnd, "fog ends before it starts");
}

void Environment::describe(Archive& archive) {
    archive(atmosphere);
}

}  // namespace engine
