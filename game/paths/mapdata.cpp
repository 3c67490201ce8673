/*
 * Gathers the map tables' roads into function-local statics, so each call returns the same array.
 */
#include "game/paths/mapdata.h"

#include <utility>

#include "maps/tables/maps.h"

namespace game {
namespace {

template <int... Entries>
std::array<MapPath, sizeof...(Entries)> gather(std::integer_sequence<int, Entries...>) {
    // The pack counts from 0 and the tables from 1: entry 0 views table 1, entry 29 table 30.
    return {MapPath{maps::MapTable<Entries + 1>::roads()}...};
}

}  // namespace

const std::array<MapPath, Mapdata::kMapCount>& Mapdata::mapPaths() {
    static const auto paths = gather(std::make_integer_sequence<int, kMapCount>{});
    return paths;
}

const std::array<MapPath, 1>& MapDateMgr::mapPaths() {
    static const std::array paths = {MapPath{maps::Map08::roads()}};
    return paths;
}

}  // namespace game
