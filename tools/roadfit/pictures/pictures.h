// Pictures of roads, written as PNG files. Both throw std::runtime_error if the file cannot be written.
#pragma once

#include <filesystem>

#include "tools/roadfit/figures/review.h"

namespace roadfit {

/// One road in plan, with graphs along its points; misses and flaws are marked in red.
void drawStudy(const std::filesystem::path& file, const std::string& title, const maps::Road& road,
               const Review& review);

/// Every road in plan and profile, map 1 first.
void drawSheet(const std::filesystem::path& file, const std::vector<maps::Road>& roads);

}  // namespace roadfit
