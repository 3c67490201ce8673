// The launch settings, as the command line gives them.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/math.h"
#include "sdk/launch.h"

namespace app {

struct Options {
    std::filesystem::path dataFolder;
    glm::ivec2 size{540, 960};
    bool verbose = false;
    sdk::LaunchSettings sdk;
};

/// Nothing if the command line only asked for help, which has then been printed. A bad argument is an Error.
std::optional<Options> readOptions(int argc, char** argv);

}  // namespace app
