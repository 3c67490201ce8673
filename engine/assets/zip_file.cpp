#include "engine/assets/zip_file.h"

#include <zip.h>

#include <array>
#include <ctime>

#include "engine/core/error.h"
#include "engine/core/heap.h"

namespace engine {
namespace {

constexpr std::size_t kLargeEntry = 2 << 20;
constexpr std::size_t kLargestEntry = 64 << 20;
constexpr zip_uint32_t kCompressionLevel = 6;

std::unique_ptr<zip, void (*)(zip*)> openZip(const std::filesystem::path& file, int flags) {
    int code = 0;
    zip* archive = zip_open(file.c_str(), flags, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw Error(reason);
    }
    return {archive, zip_discard};
}

/// Zip stores local time, so a fixed local date is the same bytes in every time zone.
std::time_t fixedDate() {
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

}  // namespace

ZipReader::ZipReader(const std::filesystem::path& file)
    : archive_(openZip(file, ZIP_RDONLY | ZIP_CHECKCONS)) {}

template <class Consumer>
void ZipReader::stream(const std::string& entry, Consumer consume) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), entry.c_str(), 0),
                                                                 zip_fclose);
    if (!file) fail("entry {}: {}", entry, zip_strerror(archive_.get()));
    std::array<std::uint8_t, 32 << 10> chunk;
    std::size_t total = 0;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) fail("entry {}: {}", entry, zip_file_strerror(file.get()));
        total += static_cast<std::size_t>(count);
        if (total > kLargestEntry) fail("entry {} is too large", entry);
        consume(std::span(chunk).first(static_cast<std::size_t>(count)));
    }
}

std::vector<std::uint8_t> ZipReader::read(const std::string& entry) {
    std::vector<std::uint8_t> bytes;
    zip_stat_t stated;
    if (zip_stat(archive_.get(), entry.c_str(), 0, &stated) == 0 && stated.size <= kLargestEntry) {
        if (stated.size >= kLargeEntry) returnFreedMemory();
        bytes.reserve(stated.size);
    }
    stream(entry, [&](auto chunk) { bytes.insert(bytes.end(), chunk.begin(), chunk.end()); });
    return bytes;
}

void ZipReader::verify(const std::string& entry) {
    stream(entry, [](auto) {});
}

void writeZip(const std::filesystem::path& file, std::span<const ZipEntry> entries) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    auto archive = openZip(file, ZIP_CREATE | ZIP_TRUNCATE);
    const auto check = [&](bool succeeded) {
        if (!succeeded) fail("cannot write {}: {}", file.string(), zip_strerror(archive.get()));
    };
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        check(source != nullptr);
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), source, 0);
        if (index < 0) zip_source_free(source);
        check(index >= 0);
        check(zip_file_set_mtime(archive.get(), index, fixedDate(), 0) == 0);
        check(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kCompressionLevel) == 0);
    }
    check(zip_close(archive.get()) == 0);
    (void)archive.release();  // Closing freed it.
}

}  // namespace engine
