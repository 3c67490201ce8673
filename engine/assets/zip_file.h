// Reading and writing zip archives, the container of a bundle. Every failure is an Error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads the entries of an archive on demand. Its bytes may come from anywhere: whatever they are, reading
/// them gives the entries as written or an Error. Only what the game writes is read: entries stored or
/// deflated, on one disk, without zip64 or encryption.
class ZipReader {
public:
    /// Reads the central directory and checks that it fits the file. The file stays open.
    explicit ZipReader(const std::filesystem::path& file);

    /// Several threads may read at once.
    std::vector<std::uint8_t> read(const std::string& entry) const;

    /// Checks an entry against its checksum without keeping it.
    void verify(const std::string& entry) const;

private:
    /// What reading an entry needs from the central directory: a bundle has thousands of them.
    struct Entry {
        std::uint32_t nameOffset;  ///< In `names_`.
        std::uint16_t nameLength;
        std::uint8_t method;
        std::uint32_t checksum;
        std::uint32_t compressedSize;
        std::uint32_t size;
        std::uint32_t headerOffset;  ///< Of its local header.
    };

    class File {
    public:
        explicit File(const std::filesystem::path& path);
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;

        const int descriptor;
    };

    std::string_view nameOf(const Entry& entry) const;
    const Entry& find(const std::string& entry) const;

    template <class Consumer>
    void stream(const std::string& name, const Entry& entry, Consumer consume) const;

    File file_;
    std::uint64_t directoryOffset_ = 0;  ///< Every entry's data ends before it.
    std::string names_;                  ///< All the entries' names, end to end.
    std::vector<Entry> entries_;         ///< By name.
};

struct ZipEntry {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

/// The archive carries no time of writing, so equal entries give equal files.
void writeZip(const std::filesystem::path& file, std::span<const ZipEntry> entries);

}  // namespace engine
