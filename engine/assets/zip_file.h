// Reading and writing zip archives, the container of a bundle. Every failure is an Error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& file);

    std::vector<std::uint8_t> read(const std::string& entry);

    /// Checks an entry against its checksum without keeping it.
    void verify(const std::string& entry);

private:
    template <class Consumer>
    void stream(const std::string& entry, Consumer consume);

    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

struct ZipEntry {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

/// The archive carries no time of writing, so equal entries give equal files.
void writeZip(const std::filesystem::path& file, std::span<const ZipEntry> entries);

}  // namespace engine
