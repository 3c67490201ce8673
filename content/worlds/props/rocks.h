// Large natural forms: stacks that rise from the ground, islands that float, clouds and volcanoes.
#pragma once

#include <optional>

#include "content/worlds/model.h"

namespace content::worlds {

struct RockStyle {
    Color cap{1};       ///< The top, and the lip that hangs over it.
    Palette strata;     ///< Downwards, repeating. A colour that is not fully opaque glows instead.
    Color ledge = cap;  ///< The shelves down a stack.
    int sides = 7;
    float roughness = 0.2f;  ///< The share by which the radius wanders.
    float flare = 0.07f;     ///< Units of radius that a stack gains for each unit down.
};

/// The origin is the middle of its flat top, on which `crown` stands.
Model stack(const RockStyle& style, float radius, float length, int seed,
            const std::optional<Model>& crown = {});

/// As a stack, but it tapers to a point below.
Model floatingIsle(const RockStyle& style, float radius, int seed, const std::optional<Model>& crown = {});

/// A mountain with its origin at the summit; `style.cap` reaches a ragged way down.
Model summit(const RockStyle& style, float height, int seed);

/// A summit with a crater, streams of lava and a plume of smoke.
Model volcano(const RockStyle& style, float height, int seed);

/// An arch of banded stone that stands on the origin, `span` from its middle to each foot, facing -z.
Model stoneArch(const RockStyle& style, float span, float girth);

/// About 60 long.
Model cloud(Color top, Color base, int seed);

/// Domes of cloud, about 140 across, that stand on a floor of the colour `base`.
Model cloudBank(Color top, Color base, int seed);

/// A flat ring that fades outwards from radius 1: surf, or the glow round a rock in lava.
Model halo(Color inner, Color outer);

}  // namespace content::worlds
