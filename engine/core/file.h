// Whole files, read and written in one go. A failure is an Error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A file of more than `limit` bytes is a failure too.
std::string readFile(const std::filesystem::path& file, std::size_t limit = 256 << 20);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
