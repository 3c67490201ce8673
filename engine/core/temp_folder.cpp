/*
 * Makes a uniquely named folder under the system's temporary directory and removes the whole tree
 * on destruction.
 */
#include "engine/core/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/error.h"

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fourlane-XXXXXX";
    // mkdtemp writes the final name over the X characters in pattern itself.
    if (!mkdtemp(pattern.data())) fail("cannot make a temporary folder: {}", std::strerror(errno));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
