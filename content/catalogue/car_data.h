// The names, prices and performance of the seven car models.
#pragma once

#include <vector>

#include "game/data/data_assets.h"

namespace content {

std::vector<game::Car_Date> carData();

}  // namespace content
