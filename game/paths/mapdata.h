// The path registry: the road tables of all the maps, in map order. Point i of lane k of map m + 1 is
// Mapdata::mapPaths()[m].roads[k].data[i]. It is built on first use, copies no point and checks no index.
#pragma once

#include <array>

#include "game/paths/road_data.h"

namespace game {

struct Mapdata {
    static constexpr int kMapCount = 30;

    static const std::array<MapPath, kMapCount>& mapPaths();
};

/// A registry of map 8 alone. The race does not use it.
struct MapDateMgr {
    static const std::array<MapPath, 1>& mapPaths();
};

}  // namespace game
