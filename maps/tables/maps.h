// The road table of each map: four lanes of constant points. The build writes their definitions from the
// sources in maps/knots.
#pragma once

#include <span>

#include "game/paths/road_data.h"

namespace maps {

template <int Number>
struct MapTable {
    static std::span<const game::road_data> roads();
};

using Map01 = MapTable<1>;
using Map02 = MapTable<2>;
using Map03 = MapTable<3>;
using Map04 = MapTable<4>;
using Map05 = MapTable<5>;
using Map06 = MapTable<6>;
using Map07 = MapTable<7>;
using Map08 = MapTable<8>;
using Map09 = MapTable<9>;
using Map10 = MapTable<10>;
using Map11 = MapTable<11>;
using Map12 = MapTable<12>;
using Map13 = MapTable<13>;
using Map14 = MapTable<14>;
using Map15 = MapTable<15>;
using Map16 = MapTable<16>;
using Map17 = MapTable<17>;
using Map18 = MapTable<18>;
using Map19 = MapTable<19>;
using Map20 = MapTable<20>;
using Map21 = MapTable<21>;
using Map22 = MapTable<22>;
using Map23 = MapTable<23>;
using Map24 = MapTable<24>;
using Map25 = MapTable<25>;
using Map26 = MapTable<26>;
using Map27 = MapTable<27>;
using Map28 = MapTable<28>;
using Map29 = MapTable<29>;
using Map30 = MapTable<30>;

}  // namespace maps
