// The six worlds, each described in a file of its own. To add one, describe it and list it in `themeOf`.
#pragma once

#include "content/worlds/props/buildings.h"
#include "content/worlds/props/craft.h"
#include "content/worlds/props/plants.h"
#include "content/worlds/props/rocks.h"
#include "content/worlds/theme.h"

namespace content::worlds {

using Anchor = Scatter::Anchor;
using Outline = SkylineLayer::Outline;

Theme tropicalSea();
Theme redCanyon();
Theme neonCity();
Theme snowPeaks();
Theme aboveTheClouds();
Theme volcanoAtDusk();

/// Opaque colours from their 0xRRGGBB forms.
Palette colors(std::initializer_list<unsigned> codes);

/// Stacks of several lengths, so that some reach the ground wherever the road is, with each of `crowns`.
std::vector<Model> stacks(const RockStyle& style, float radius,
                          const std::vector<std::optional<Model>>& crowns);

/// One floating island for each of `crowns`.
std::vector<Model> isles(const RockStyle& style, float radius,
                         const std::vector<std::optional<Model>>& crowns);

std::vector<Model> clouds(Color top, Color base);

}  // namespace content::worlds
