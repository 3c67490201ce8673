// Reading and writing zip archives, the container of a bundle. Every failure is an Error.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads the entries of an archive on demand. Its bytes may come from anywhere: whatever they are, reading
/// them gives the entries as written or an Error. Only what the game writes is read: entries stored or
/// deflated, on one disk, without zip64 or encryption.
class ZipReader {
    struct Entry;

public:
    class Pieces;

    /// Reads the central directory and checks that it fits the file. The file stays open.
    explicit ZipReader(const std::filesystem::path& file);

    /// Several threads may read at once.
    std::vector<std::uint8_t> read(const std::string& entry) const;

    /// Checks an entry against its checksum without keeping it.
    void verify(const std::string& entry) const;

    /// The size of an entry, inflated.
    std::uint32_t size(const std::string& entry) const;

    /// Reads an entry a piece at a time, for one that is not to be held whole. The reader must outlive it.
    std::unique_ptr<Pieces> pieces(const std::string& entry) const;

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

    File file_;
    std::uint64_t directoryOffset_ = 0;  ///< Every entry's data ends before it.
    std::string names_;                  ///< All the entries' names, end to end.
    std::vector<Entry> entries_;         ///< By name.
};

/// An entry front to back, inflated as it is read. Its size and checksum are checked once it has all been
/// read.
class ZipReader::Pieces {
public:
    Pieces(const ZipReader& zip, const std::string& name);
    ~Pieces();
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    std::uint32_t size() const { return entry_.size; }

    /// The next bytes, which stay valid until the next call; empty once all have been read.
    std::span<const std::uint8_t> next();

private:
    static constexpr std::size_t kChunk = 32 << 10;

    struct Inflater;

    std::span<std::uint8_t> take();
    std::span<const std::uint8_t> give(std::span<const std::uint8_t> chunk);
    void finish();

    const ZipReader& zip_;
    const std::string name_;
    const Entry& entry_;
    std::uint64_t next_;    ///< Where the file is read next.
    std::uint64_t unread_;  ///< Compressed bytes not yet read.
    std::uint64_t total_ = 0;
    unsigned long checksum_;
    bool finished_ = false;
    std::unique_ptr<Inflater> inflater_;  ///< For a deflated entry.
    std::array<std::uint8_t, kChunk> input_;
    std::array<std::uint8_t, kChunk> output_;
};

struct ZipEntry {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

/// The archive carries no time of writing, so equal entries give equal files.
void writeZip(const std::filesystem::path& file, std::span<const ZipEntry> entries);

}  // namespace engine
