/*
 * Moves whole files between disk and a byte string in binary mode, so line endings and zero bytes
 * pass through unchanged.
 */
#include "engine/core/file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/error.h"

namespace engine {

std::string readFile(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::array<char, 64 << 10> chunk;
    while (stream) {
        stream.read(chunk.data(), chunk.size());
        bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
        // Tested after every chunk, so an oversized file is given up at most 64 KiB past the
        // limit, not after it has filled memory.
        if (bytes.size() > limit) fail("{} is larger than {} bytes", file.string(), limit);
    }
    if (!stream.eof()) fail("cannot read {}: {}", file.string(), std::strerror(errno));
    return bytes;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk still shows in the check below.
    stream.close();
    if (!stream) fail("cannot write {}: {}", file.string(), std::strerror(errno));
}

}  // namespace engine
