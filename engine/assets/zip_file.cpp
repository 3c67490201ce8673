/*
 * Reads zip archives straight from a file descriptor and writes them through libzip. Opening finds
 * the end record, walks the central directory once and keeps a sorted table of entries, with all
 * names in one string. To read an entry, `Pieces` checks its local header; `next` then takes raw
 * bytes, inflates them if need be and passes them through `give`, which counts and sums them,
 * until `finish` compares the totals. A reader must go on until it gets an empty piece, for only
 * then are size and checksum sure to have been tested.
 */
#include "engine/assets/zip_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/heap.h"

namespace engine {
namespace {

constexpr std::size_t kLargeEntry = 2 << 20;
// Tested against the size in the directory before any data is read, and `give` then holds the data
// to that size.
constexpr std::size_t kLargestEntry = 64 << 20;
constexpr zip_uint32_t kCompressionLevel = 6;

// The records of the format, each with its signature, size and the offsets of the fields read.
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kLocalSize = 30;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kCentralSize = 46;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::size_t kEndSize = 22;
// The comment's length is a 16-bit field, so the end record starts within the last 22 + 65535
// bytes.
constexpr std::size_t kLongestComment = 0xffff;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::size_t kZip64LocatorSize = 20;

constexpr std::uint16_t kEncrypted = 0x0001 | 0x0040 | 0x2000;  // Any of the three kinds.
constexpr std::uint16_t kDataDescriptor = 0x0008;               // Checksum and sizes follow the data.
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

std::uint16_t le16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// The bytes 50 4b 03 04 give 0x04034b50. The upper half is widened before the shift, so that its
// top bit does not land in the sign of an int.
std::uint32_t le32(const std::uint8_t* bytes) {
    return le16(bytes) | std::uint32_t{le16(bytes + 2)} << 16;
}

// Call this before anything else that may set `errno`.
std::string describeErrno() {
    return std::error_code(errno, std::generic_category()).message();
}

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
    // Unless the caller closes and releases it, the archive is discarded, so an error on the way
    // writes nothing.
    return {archive, zip_discard};
}

/// Zip stores local time, so a fixed local date is the same bytes in every time zone.
std::time_t fixedDate() {
    // `tm_year` counts from 1900 and an unset month is January. The -1 leaves it to `mktime` to
    // find out whether summer time applies.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

/// Reads all of `bytes` from `offset`. Threads share no position, so they may read at once.
void readAt(int file, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // One call may give fewer bytes than asked for, so the loop goes on from where it stopped.
        const ssize_t count = pread(file, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail("cannot read the archive: {}", describeErrno());
        // No bytes while some are still wanted means the end of the file.
        if (count == 0) fail("the archive is cut short");
        bytes = bytes.subspan(static_cast<std::size_t>(count));
        offset += static_cast<std::uint64_t>(count);
    }
}

std::span<std::uint8_t> bytesOf(std::string& text) {
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

/// Takes a stretch of the file front to back through a small buffer, so that a directory of thousands of
/// entries is read in a few calls and never held whole.
class Sequence {
public:
    Sequence(int file, std::uint64_t start, std::uint64_t size)
        : file_(file), next_(start), end_(start + size), buffer_(std::min<std::uint64_t>(size, 64 << 10)) {}

    // Counts what is unread in the file and what waits in the buffer. Of 100000 bytes, a first
    // refill reads 65536; once 46 are used, 34464 + 65490 = 99954 are left.
    std::uint64_t left() const { return end_ - next_ + (filled_ - used_); }

    void take(std::span<std::uint8_t> bytes) {
        // Tested first, so that a refill below always finds at least one byte and the loop moves
        // on.
        if (bytes.size() > left()) fail("the central directory is cut short");
        while (!bytes.empty()) {
            if (used_ == filled_) refill();
            const std::size_t count = std::min(bytes.size(), filled_ - used_);
            std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(used_), count, bytes.begin());
            used_ += count;
            bytes = bytes.subspan(count);
        }
    }

    void skip(std::uint64_t count) {
        if (count > left()) fail("the central directory is cut short");
        // What lies beyond the buffer is passed over without being read. To skip 100 with 30
        // buffered, `used_` moves by 30 and `next_` by 70, and the next `take` refills from there.
        const std::size_t buffered = std::min<std::uint64_t>(count, filled_ - used_);
        used_ += buffered;
        next_ += count - buffered;
    }

private:
    void refill() {
        filled_ = std::min<std::uint64_t>(buffer_.size(), end_ - next_);
        used_ = 0;
        readAt(file_, next_, std::span(buffer_).first(filled_));
        next_ += filled_;
    }

    int file_;
    std::uint64_t next_;  ///< Where the file is read next.
    std::uint64_t end_;
    std::vector<std::uint8_t> buffer_;
    std::size_t filled_ = 0;
    std::size_t used_ = 0;
};

/// Where the end record starts in `tail`, the last bytes of the file, or nothing.
std::optional<std::size_t> findEnd(std::span<const std::uint8_t> tail) {
    // Goes backwards from the last place where a whole record fits, so `tail` must hold at least
    // 22 bytes; with exactly 22, only offset 0 is tried. The signature may also turn up inside a
    // comment, so the record's own comment must reach exactly to the end of the file.
    for (std::size_t at = tail.size() - kEndSize + 1; at-- > 0;) {
        if (le32(&tail[at]) == kEndSignature && at + kEndSize + le16(&tail[at + 20]) == tail.size())
            return at;
    }
    return std::nullopt;
}

}  // namespace

ZipReader::File::File(const std::filesystem::path& path)
    : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    // When this throws, the destructor does not run, so a bad descriptor is never closed.
    if (descriptor < 0) fail("{}", describeErrno());
}

ZipReader::File::~File() {
    close(descriptor);
}

ZipReader::ZipReader(const std::filesystem::path& path) : file_(path) {
    struct stat status {};
    if (fstat(file_.descriptor, &status) != 0) fail("{}", describeErrno());
    if (!S_ISREG(status.st_mode)) fail("not a zip archive: not a file");
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    // `findEnd` subtracts the record's size from the length of the tail and would wrap on a
    // shorter file.
    if (fileSize < kEndSize) fail("not a zip archive: too short");

    // The end record is the last thing in the file but for a comment of its own.
    std::vector<std::uint8_t> tail(std::min<std::uint64_t>(fileSize, kEndSize + kLongestComment));
    const std::uint64_t tailOffset = fileSize - tail.size();
    readAt(file_.descriptor, tailOffset, tail);
    const std::optional<std::size_t> at = findEnd(tail);
    if (!at) fail("not a zip archive: no end of central directory");
    const std::uint8_t* end = &tail[*at];
    const std::uint64_t endOffset = tailOffset + *at;
    const std::uint16_t disk = le16(end + 4);
    const std::uint16_t directoryDisk = le16(end + 6);
    const std::uint16_t countOnDisk = le16(end + 8);
    const std::uint16_t count = le16(end + 10);
    const std::uint32_t directorySize = le32(end + 12);
    directoryOffset_ = le32(end + 16);

    // A field with all bits set says that the real value is in a zip64 record.
    bool zip64 = count == 0xffff || directorySize == 0xffffffff || directoryOffset_ == 0xffffffff;
    // The locator would lie directly before the end record. With fewer than 20 bytes there, it
    // cannot exist, and the offset would wrap.
    if (endOffset >= kZip64LocatorSize) {
        std::array<std::uint8_t, 4> signature;
        readAt(file_.descriptor, endOffset - kZip64LocatorSize, signature);
        zip64 = zip64 || le32(signature.data()) == kZip64LocatorSignature;
    }
    // Frees the buffer, which leaves `end` dangling; every field of the end record has to be read
    // above this line.
    tail = {};
    if (zip64) fail("zip64 archives are not supported");
    if (disk != 0 || directoryDisk != 0 || countOnDisk != count)
        fail("archives of several disks are not supported");
    // A directory of 92 bytes at 500 needs its end record at 592. This also refuses a file with
    // extra bytes in front of the archive, where all offsets would be off.
    if (directoryOffset_ + directorySize != endOffset)
        fail("the central directory ({} bytes at {}) does not end where its end record starts ({})",
             directorySize, directoryOffset_, endOffset);
    // Three entries take at least 138 bytes. This also keeps the subtraction for `names_` below
    // from wrapping.
    if (std::uint64_t{count} * kCentralSize > directorySize)
        fail("the central directory is too short for {} entries", count);

    Sequence directory(file_.descriptor, directoryOffset_, directorySize);
    entries_.reserve(count);
    // What the fixed headers leave is the most that names can take. Extra fields and comments
    // count in it too, so the surplus is given back at the end.
    names_.reserve(directorySize - std::size_t{count} * kCentralSize);
    for (std::uint16_t index = 0; index < count; ++index) {
        std::array<std::uint8_t, kCentralSize> header;
        directory.take(header);
        const std::uint8_t* field = header.data();
        if (le32(field) != kCentralSignature)
            fail("entry {} of the central directory has a bad signature", index + 1);
        const std::uint16_t flags = le16(field + 8);
        const std::uint16_t method = le16(field + 10);
        // The name is kept as an offset, since `names_` may still move. The method is cut to 8
        // bits here, but the checks below use all 16, so 264 does not pass for 8.
        const Entry entry{
            .nameOffset = static_cast<std::uint32_t>(names_.size()),
            .nameLength = le16(field + 28),
            .method = static_cast<std::uint8_t>(method),
            .checksum = le32(field + 16),
            .compressedSize = le32(field + 20),
            .size = le32(field + 24),
            .headerOffset = le32(field + 42),
        };
        names_.resize(names_.size() + entry.nameLength);
        directory.take(bytesOf(names_).last(entry.nameLength));
        directory.skip(std::uint64_t{le16(field + 30)} + le16(field + 32));  // Extra field and comment.

        const std::string_view name = nameOf(entry);
        if (flags & kEncrypted) fail("entry {} is encrypted", name);
        if (entry.compressedSize == 0xffffffff || entry.size == 0xffffffff ||
            entry.headerOffset == 0xffffffff)
            fail("entry {} is in zip64, which is not supported", name);
        if (le16(field + 34) != 0) fail("archives of several disks are not supported");
        if (method != kStored && method != kDeflated)
            fail("entry {} is compressed by method {}, which is not supported", name, method);
        if (method == kStored && entry.compressedSize != entry.size)
            fail("entry {} is stored but has two sizes", name);
        // Summed in 64 bits, so that large fields cannot wrap. The local extra field is not known
        // yet; `Pieces` tests again with it.
        if (std::uint64_t{entry.headerOffset} + kLocalSize + entry.nameLength + entry.compressedSize >
            directoryOffset_)
            fail("entry {} runs into the central directory", name);
        entries_.push_back(entry);
    }
    if (directory.left() != 0) fail("the central directory has {} bytes after its entries", directory.left());
    names_.shrink_to_fit();

    // `find` needs this order for its binary search, and it puts equal names side by side for the
    // test below. Only the entries move; their offsets into `names_` stay right.
    std::sort(entries_.begin(), entries_.end(),
              [this](const Entry& a, const Entry& b) { return nameOf(a) < nameOf(b); });
    const auto twin =
        std::adjacent_find(entries_.begin(), entries_.end(),
                           [this](const Entry& a, const Entry& b) { return nameOf(a) == nameOf(b); });
    if (twin != entries_.end()) fail("two entries are named {}", nameOf(*twin));
}

std::string_view ZipReader::nameOf(const Entry& entry) const {
    return std::string_view(names_).substr(entry.nameOffset, entry.nameLength);
}

const ZipReader::Entry& ZipReader::find(const std::string& entry) const {
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), entry,
                         [this](const Entry& each, const std::string& name) { return nameOf(each) < name; });
    // The search stops at the first name that is not smaller, which may be another one: among "1",
    // "10" and "3", looking for "2" finds "3".
    if (found == entries_.end() || nameOf(*found) != entry) fail("entry {}: there is no such entry", entry);
    return *found;
}

/// Frees an inflater however the reading ends. It cannot move, since it points back at itself.
struct ZipReader::Pieces::Inflater : z_stream {
    Inflater() : z_stream{} {
        // Negative window bits mean bare deflate data, without the zlib header and checksum that
        // zip does not store.
        if (inflateInit2(this, -MAX_WBITS) != Z_OK) fail("cannot start inflating");
    }
    ~Inflater() { inflateEnd(this); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

ZipReader::Pieces::Pieces(const ZipReader& zip, const std::string& name)
    : zip_(zip), name_(name), entry_(zip.find(name)), checksum_(crc32(0, nullptr, 0)) {
    if (entry_.size > kLargestEntry) fail("entry {} is too large", name);

    std::array<std::uint8_t, kLocalSize> header;
    readAt(zip.file_.descriptor, entry_.headerOffset, header);
    const std::uint8_t* field = header.data();
    if (le32(field) != kLocalSignature) fail("entry {}: its local header has a bad signature", name);
    const std::uint16_t flags = le16(field + 6);
    const std::uint32_t checksum = le32(field + 14);
    const std::uint32_t compressedSize = le32(field + 18);
    const std::uint32_t size = le32(field + 22);
    const std::uint16_t nameLength = le16(field + 26);
    // An archive written in one pass has zeros here, because the values were not known yet. Only
    // then is the comparison left out; with the flag set but any value given, all three must still
    // agree.
    const bool describedAfter =
        (flags & kDataDescriptor) && checksum == 0 && compressedSize == 0 && size == 0;
    std::string localName(nameLength, '\0');
    // A name of another length is not read. `localName` then keeps that other length and fails the
    // comparison below.
    if (nameLength == entry_.nameLength)
        readAt(zip.file_.descriptor, entry_.headerOffset + kLocalSize, bytesOf(localName));
    if ((flags & kEncrypted) || le16(field + 8) != entry_.method || localName != name ||
        (!describedAfter &&
         (checksum != entry_.checksum || compressedSize != entry_.compressedSize || size != entry_.size)))
        fail("entry {}: its local header disagrees with the central directory", name);
    // The local extra field may differ in length from the one in the directory, so the start of
    // the data is known only now. A header at 0 with the name "index" and no extra field puts it
    // at 30 + 5 = 35.
    next_ = std::uint64_t{entry_.headerOffset} + kLocalSize + nameLength + le16(field + 28);
    unread_ = entry_.compressedSize;
    if (next_ + unread_ > zip.directoryOffset_)
        fail("entry {}: its data runs into the central directory", name);
    if (entry_.method == kDeflated) inflater_ = std::make_unique<Inflater>();
}

ZipReader::Pieces::~Pieces() = default;

std::span<std::uint8_t> ZipReader::Pieces::take() {
    // Each call overwrites `input_`, so whatever was taken before must be used up first.
    const std::span chunk = std::span(input_).first(std::min<std::uint64_t>(unread_, kChunk));
    readAt(zip_.file_.descriptor, next_, chunk);
    next_ += chunk.size();
    unread_ -= chunk.size();
    return chunk;
}

std::span<const std::uint8_t> ZipReader::Pieces::give(std::span<const std::uint8_t> chunk) {
    total_ += chunk.size();
    // Stops at the first piece that goes over the stated size, before that piece is handed out, so
    // `read` never outgrows what it reserved.
    if (total_ > entry_.size) fail("entry {} holds more than its {} bytes", name_, entry_.size);
    checksum_ = crc32(checksum_, chunk.data(), static_cast<uInt>(chunk.size()));
    return chunk;
}

void ZipReader::Pieces::finish() {
    finished_ = true;
    // A stored entry gets here only with nothing unread. Deflated data marks its own end, so input
    // may be left over, and that is refused.
    if (inflater_ && (inflater_->avail_in > 0 || unread_ > 0))
        fail("entry {}: bytes follow its compressed data", name_);
    if (total_ != entry_.size) fail("entry {} holds {} bytes, not {}", name_, total_, entry_.size);
    if (checksum_ != entry_.checksum) fail("entry {} fails its checksum", name_);
}

// An empty result means the end and nothing else, since readers stop at it. A piece lies in a
// buffer that the next call reuses, so it must be copied or used before then.
std::span<const std::uint8_t> ZipReader::Pieces::next() {
    if (finished_) return {};
    if (!inflater_) {
        if (unread_ > 0) return give(take());
        finish();
        return {};
    }
    // Inflating may take in input without giving anything out yet.
    for (;;) {
        // The inflater reads directly from `input_`, so this waits until it has used up the last
        // chunk.
        if (inflater_->avail_in == 0 && unread_ > 0) {
            const std::span chunk = take();
            inflater_->next_in = chunk.data();
            inflater_->avail_in = static_cast<uInt>(chunk.size());
        }
        inflater_->next_out = output_.data();
        inflater_->avail_out = static_cast<uInt>(output_.size());
        const int status = inflate(inflater_.get(), Z_NO_FLUSH);
        // Wanting more with nothing left to give is the only way it stops short of the end.
        if (status == Z_BUF_ERROR) fail("entry {}: its compressed data is cut short", name_);
        if (status != Z_OK && status != Z_STREAM_END)
            fail("entry {}: its compressed data is broken: {}", name_, inflater_->msg ? inflater_->msg : "");
        const std::span chunk = give(std::span(output_).first(output_.size() - inflater_->avail_out));
        // Comes after `give`, which counts the last bytes, and before the return, so bytes that
        // arrive together with the end are handed out only if the totals agree.
        if (status == Z_STREAM_END) finish();
        if (!chunk.empty() || finished_) return chunk;
    }
}

std::uint32_t ZipReader::size(const std::string& entry) const {
    return find(entry).size;
}

std::unique_ptr<ZipReader::Pieces> ZipReader::pieces(const std::string& entry) const {
    return std::make_unique<Pieces>(*this, entry);
}

std::vector<std::uint8_t> ZipReader::read(const std::string& entry) const {
    Pieces pieces(*this, entry);
    std::vector<std::uint8_t> bytes;
    // Returns memory the heap holds on to before the large block below is reserved.
    if (pieces.size() >= kLargeEntry) returnFreedMemory();
    bytes.reserve(pieces.size());
    for (std::span piece = pieces.next(); !piece.empty(); piece = pieces.next())
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

void ZipReader::verify(const std::string& entry) const {
    Pieces pieces(*this, entry);
    // The pieces are dropped; what counts is that `next` throws on damage. No more than the
    // buffers of `Pieces` is held, however large the entry.
    while (!pieces.next().empty()) {
    }
}

void writeZip(const std::filesystem::path& file, std::span<const ZipEntry> entries) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    auto archive = openZip(file, ZIP_CREATE | ZIP_TRUNCATE);
    const auto check = [&](bool succeeded) {
        if (!succeeded) fail("cannot write {}: {}", file.string(), zip_strerror(archive.get()));
    };
    for (const ZipEntry& entry : entries) {
        // The 0 leaves the bytes with the caller. libzip reads them only in `zip_close`, so
        // `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        check(source != nullptr);
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), source, 0);
        // The archive takes over the source only on success, so after a failure it has to be freed
        // here, before `check` throws.
        if (index < 0) zip_source_free(source);
        check(index >= 0);
        // Otherwise the time of writing would be stored, and the same entries would give different
        // files.
        check(zip_file_set_mtime(archive.get(), index, fixedDate(), 0) == 0);
        check(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kCompressionLevel) == 0);
    }
    // This is where the file is written. If it fails, the archive is still open, so `check` can
    // ask it for the reason and the deleter then discards it.
    check(zip_close(archive.get()) == 0);
    (void)archive.release();  // Closing freed it.
}

}  // namespace engine
