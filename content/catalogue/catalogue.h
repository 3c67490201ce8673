// Gathers all content into the files that ship: the built-in resources and the game's seven bundles.
#pragma once

#include <filesystem>

namespace content {

/// The same sources always give the same files.
void bakeAll(const std::filesystem::path& folder);

}  // namespace content
