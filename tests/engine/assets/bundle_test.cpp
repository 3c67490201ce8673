/*
 * Writes bundles, serialized archives and zip files to memory or a temporary folder, reads them
 * back, and then damages them to see that the readers refuse. The asset types describe their
 * fields to an Archive, and that one description serves both writing and reading. Bundle tests
 * start from a baked file, while the zip tests also build an archive by hand, byte by byte. The
 * damage tests first locate fields in a sound archive, change them in a copy, and compare the
 * resulting Error with the complaint expected for that damage.
 */
#include "engine/assets/bundle.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <atomic>
#include <functional>
#include <thread>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/assets/zip_file.h"
#include "engine/core/file.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Joins a reference to another asset with a plain list, so that one component tests both shared
// assets and values stored in place.
struct Sign : Component {
    static constexpr std::string_view kTypeName = "Sign";

    Ref<TextAsset> words;
    std::vector<Vec3> corners;

    // The order of the arguments is the order of the bytes, for writing and reading alike.
    void describe(Archive& archive) override { archive(words, corners); }
};

// Holds its templates through Lazy, so a test must call load() on a street before it can look
// inside.
struct Catalogue : Asset {
    static constexpr std::string_view kTypeName = "Catalogue";

    std::vector<Lazy<Template>> streets;

    void describe(Archive& archive) override { archive(streets); }
};

struct BundleTest : testing::Test {
    TempFolder folder;

    // Writes a catalogue of one street with two posts and returns the path. The content does not
    // depend on the name, which lets a test bake twice and compare the files.
    std::filesystem::path bake(const std::string& name) {
        // Runs on each bake, so a test that bakes twice also registers the type twice.
        registerComponent<Sign>();
        Template street("street");
        for (const char* side : {"left", "right"}) {
            Template& post = street.addChild(side);
            // The pose, the layer and the disabled state below are set to distinctive values, so
            // that the assertions after loading have something definite to find.
            post.pose.position = {1, 2, 3};
            post.layer = 9;
            Sign& sign = post.add<Sign>();
            // Each post makes its own TextAsset with the same text. After loading, both must refer
            // to one asset.
            sign.words = share(TextAsset("慢"));
            sign.corners = {{4, 5, 6}};
            sign.setEnabled(false);
        }
        Catalogue catalogue;
        catalogue.streets = {share(street)};
        BundleWriter writer;
        writer.add("catalogue", share(catalogue));
        writer.write(folder.path() / name);
        return folder.path() / name;
    }
};

TEST_F(BundleTest, TemplatesComeBackWholeAndShareTheirAssets) {
    const auto bundle = Bundle::open(bake("a"));
    // A wrong type under a known name and an unknown name both give null, not an Error.
    EXPECT_EQ(bundle->load<Template>("catalogue"), nullptr);
    EXPECT_EQ(bundle->load<Catalogue>("other"), nullptr);

    Scene scene;
    // The catalogue is a temporary that lasts until the end of this statement, so from here on the
    // test holds no reference to it, and the scene must keep what it needs.
    SceneObject& street = scene.instantiate(*bundle->load<Catalogue>("catalogue")->streets.at(0).load());
    const Sign& sign = scene.find("right").get<Sign>();
    EXPECT_EQ(sign.object().position(), Vec3(1, 2, 3));
    EXPECT_EQ(sign.object().layer(), 9);
    EXPECT_FALSE(sign.enabled());
    EXPECT_EQ(sign.words->text, "慢");
    EXPECT_THAT(sign.corners, testing::ElementsAre(Vec3(4, 5, 6)));
    // The sign found above is on the right post, and child 0 is the left one because it was added
    // first. The comparison is of references, not of texts.
    EXPECT_EQ(sign.words, street.child(0).get<Sign>().words);

    // Taken before the scene is cleared, because the sign is a reference into that scene. Being
    // weak, it does not keep the text alive itself.
    const std::weak_ptr<const TextAsset> words = sign.words;
    scene.clear();
    EXPECT_TRUE(words.expired()) << "an asset that nothing uses leaves memory";
}

/// Counts the blocks of memory of its own that hold one, which make_shared would not give it.
struct Note : Asset {
    static constexpr std::string_view kTypeName = "Note";
    // Shared by all notes in the process, so the exact counts in the test hold only if no other
    // note is left on the heap.
    static inline int held = 0;

    std::string text;

    void describe(Archive& archive) override { archive(text); }
    // Used by a plain new expression for a Note. A Note on the stack does not pass through here
    // and is not counted.
    static void* operator new(std::size_t size) {
        ++held;
        return ::operator new(size);
    }
    static void operator delete(void* block) {
        --held;
        ::operator delete(block);
    }
};

// With make_shared, object and reference counts share one block, which stays allocated as long as
// a weak reference exists, even after the object is destroyed. Memory of its own can be returned
// as soon as the last strong reference goes, and that is what the counter shows.
TEST_F(BundleTest, AnAssetThatNothingUsesGivesBackItsMemoryWhileItsBundleLives) {
    Note written;
    written.text = "the road is closed";
    BundleWriter writer;
    writer.add("note", share(written));
    writer.write(folder.path() / "notes");
    const auto bundle = Bundle::open(folder.path() / "notes");

    Ref<Note> note = bundle->load<Note>("note");
    EXPECT_EQ(Note::held, 1);
    // The temporary reference from this second load is gone by the end of the line, so the reset
    // below drops the last one that the test holds.
    EXPECT_EQ(bundle->load<Note>("note"), note) << "decoded once while it is in use";
    note.reset();
    EXPECT_EQ(Note::held, 0) << "a map that is left must not stay behind as husks for as long as its bundle";
    // The note was freed just above, so this load has to decode it from the bundle again.
    EXPECT_EQ(bundle->load<Note>("note")->text, "the road is closed");
}

TEST_F(BundleTest, BakingIsReproducibleInAnyTimeZone) {
    const std::string first = readFile(bake("a"));
    // In the POSIX notation the sign is reversed, so this is eight hours east of UTC. Zip entries
    // have fields for a local date and time, which would differ between the two files if the clock
    // or the zone reached them.
    setenv("TZ", "CST-8", 1);
    // Makes the C library take up the changed variable before the second bake.
    tzset();
    EXPECT_EQ(readFile(bake("b")), first);
}

TEST_F(BundleTest, DamageIsFoundOnOpeningOrIsHarmless) {
    const std::string good = readFile(bake("good"));
    const auto file = folder.path() / "bad";
    // Nothing has been written at this path yet, so this covers a missing file.
    EXPECT_THROW(Bundle::open(file), Error);
    // Opens the bundle twice for every byte of the file, so the time grows with the square of its
    // size. Keep the baked content small.
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        // Keeps the first offset bytes, from an empty file up to one that lacks only its last
        // byte. Each of these must fail on opening.
        writeFile(file, good.substr(0, offset));
        EXPECT_THROW(Bundle::open(file), Error) << "cut at " << offset;

        std::string flipped = good;
        // Flips a single bit, so the byte is certain to differ from the good one.
        flipped[offset] ^= 0x10;
        writeFile(file, flipped);
        std::shared_ptr<Bundle> bundle;
        try {
            bundle = Bundle::open(file);
        } catch (const Error&) {
            // Found on opening, which is one of the two permitted outcomes.
            continue;
        }
        // Once opening has accepted the file, the load must work as if nothing had happened. An
        // Error thrown here is not caught and fails the test.
        EXPECT_EQ(bundle->load<Catalogue>("catalogue")->streets.at(0).load()->children.size(), 2u) << offset;
    }
}

/// Fields of every sort, the lists long enough to cross many pieces.
struct Ledger : Asset {
    static constexpr std::string_view kTypeName = "Ledger";

    std::string title;
    std::vector<std::int16_t> counts;
    std::vector<Vec3> marks;
    bool closed = false;

    void describe(Archive& archive) override { archive(title, counts, marks, closed); }
    // Compares the same four fields that describe() lists. A field added there must be added here
    // too, or its loss in reading would go unnoticed.
    bool operator==(const Ledger& other) const {
        return std::tie(title, counts, marks, closed) ==
               std::tie(other.title, other.counts, other.marks, other.closed);
    }
};

TEST(Archive, ReadsBytesThatArriveInPiecesAsItReadsThemWhole) {
    Ledger written;
    written.title = "ledger";
    // The largest value is 299 * 97 = 29003, which still fits in 16 bits.
    for (int count = 0; count < 300; ++count) written.counts.push_back(static_cast<std::int16_t>(count * 97));
    written.marks = {{1, 2, 3}, {4, 5, 6}};
    // The default is false, so a flag that was not read would show.
    written.closed = true;
    Bytes bytes;
    Archive(bytes, AssetNumberer())(written);

    // Reads the same bytes with a stated total size and a piece size of choice. The two are
    // separate so that they can be made to contradict each other.
    const auto read = [&](std::size_t size, std::size_t pieceSize) {
        std::size_t at = 0;
        Archive archive(
            size,
            [&] {
                // The last piece may be shorter. Once all bytes are handed out, the piece is
                // empty, and it is empty from the start if the piece size is 0.
                const auto piece = std::span<const std::uint8_t>(bytes).subspan(at).first(
                    std::min(pieceSize, bytes.size() - at));
                at += piece.size();
                return piece;
            },
            AssetResolver());
        Ledger ledger;
        archive(ledger);
        return ledger;
    };
    // A piece size of 1 splits every value longer than a byte. The odd sizes 3 and 7 make borders
    // fall inside the two-byte counts, and the last size delivers everything at once.
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{3}, std::size_t{7}, bytes.size()})
        EXPECT_EQ(read(bytes.size(), pieceSize), written) << pieceSize;
    EXPECT_THROW(read(bytes.size() - 1, 7), Error) << "pieces beyond the size";
    EXPECT_THROW(read(bytes.size(), 0), Error) << "pieces that run out before the size";
}

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Bytes that deflate to about half, so that both sides of the inflater cross its chunks.
Bytes speckled(std::size_t size) {
    Bytes bytes(size);
    // A fixed start gives the same bytes on each run. The top four bits of the state select one of
    // 16 letters, 'a' to 'p', so a byte carries about four bits of information. The first state is
    // 1103527590, whose top bits are 4, giving 'e'. The multiplication wraps around, which is well
    // defined for unsigned numbers.
    std::uint32_t state = 1;
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>('a' + ((state = state * 1103515245 + 12345) >> 28));
    return bytes;
}

// Lowest byte first, as zip files store numbers: 0x1234 becomes 34 12. Bits above the sixteenth
// are dropped, which put32 relies on. Both bytes must already exist in the string.
void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, value);
    put16(bytes, at + 2, value >> 16);
}

// The casts matter where char is signed: a byte of 0xff would otherwise widen to -1 and set all
// the higher bits.
std::uint32_t get16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t get32(const std::string& bytes, std::size_t at) {
    return get16(bytes, at) | get16(bytes, at + 2) << 16;
}

/// An archive of stored entries, which the writer never makes.
std::string storedZip(const std::vector<std::pair<std::string, Bytes>>& entries) {
    std::string files;
    std::string directory;
    for (const auto& [name, bytes] : entries) {
        std::string header(26, '\0');  // The local header's fields, which the directory repeats.
        // Offsets here count from after the four-byte signature, so they are 4 less than in a full
        // local header. The method at 4 stays zero, which means stored.
        put16(header, 0, 10);
        put32(header, 10, crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
        // Stored data is not compressed, so both size fields get the same number.
        put32(header, 14, static_cast<std::uint32_t>(bytes.size()));
        put32(header, 18, static_cast<std::uint32_t>(bytes.size()));
        put16(header, 22, static_cast<std::uint32_t>(name.size()));
        std::string tail(14, '\0');  // Comment, disk and attributes, then where the local header is.
        // The files gathered so far end where this entry's local header will begin. The directory
        // record must therefore be built before the entry is appended to them.
        put32(tail, 10, static_cast<std::uint32_t>(files.size()));
        // The two bytes after the signature exist only in the directory. Their length is given
        // explicitly because the second is a zero, which would end the string early. The fixed
        // part comes to 4 + 2 + 26 + 14 = 46 bytes.
        directory += "PK\1\2" + std::string("\x0a\0", 2) + header + tail + name;
        files += "PK\3\4" + header + name + std::string(bytes.begin(), bytes.end());
    }
    // The end record without its signature. Its last two bytes remain zero, so there is no
    // comment.
    std::string end(18, '\0');
    put16(end, 4, static_cast<std::uint32_t>(entries.size()));
    put16(end, 6, static_cast<std::uint32_t>(entries.size()));
    put32(end, 8, static_cast<std::uint32_t>(directory.size()));
    put32(end, 12, static_cast<std::uint32_t>(files.size()));
    return files + directory + "PK\5\6" + end;
}

struct ZipReaderTest : testing::Test {
    TempFolder folder;
    // Covers short data, data long enough to be read in many chunks, and an empty entry.
    const std::vector<std::pair<std::string, Bytes>> entries{
        {"index", bytesOf("abc")}, {"1", speckled(200'000)}, {"2", {}}, {"3", bytesOf("x")}};

    std::filesystem::path written() {
        std::vector<ZipEntry> zipped;
        for (const auto& [name, bytes] : entries) zipped.push_back({name, bytes});
        writeZip(folder.path() / "deflated.zip", zipped);
        return folder.path() / "deflated.zip";
    }
};

TEST_F(ZipReaderTest, GivesBackDeflatedAndStoredEntries) {
    writeFile(folder.path() / "stored.zip", storedZip(entries));
    for (const auto& file : {written(), folder.path() / "stored.zip"}) {
        const ZipReader zip(file);
        for (const auto& [name, bytes] : entries) {
            EXPECT_EQ(zip.read(name), bytes) << file << " " << name;
            EXPECT_NO_THROW(zip.verify(name));
        }
        EXPECT_THROW(zip.read("4"), Error);
        // The beginning of an existing name must not be taken for a match.
        EXPECT_THROW(zip.read("inde"), Error);
    }
}

TEST_F(ZipReaderTest, ThreadsReadAtOnce) {
    const ZipReader zip(written());
    std::vector<std::thread> threads;
    // Threads only count mismatches, and the assertion waits until all have been joined. In all, 4
    // * 10 * 4 = 160 reads share one reader.
    std::atomic<int> wrong = 0;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < 10; ++round) {
                for (const auto& [name, bytes] : entries) wrong += zip.read(name) != bytes;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

/// Offsets into a sound archive of entries "index" (deflated to about half), "1" and "2".
struct Layout {
    // Refers to the undamaged bytes, so offsets can still be found after the copy has lost a
    // signature or length. The string must outlive this object.
    const std::string& bytes;

    std::size_t end() const { return bytes.rfind("PK\5\6"); }

    // Walks the directory from the offset in the end record. Each step skips 46 fixed bytes plus
    // the name, extra field and comment, whose lengths are at 28, 30 and 32. The walk ends only on
    // a match, so the name must be in the archive.
    std::size_t central(std::string_view name) const {
        std::size_t at = get32(bytes, end() + 16);
        while (bytes.compare(at + 46, get16(bytes, at + 28), name) != 0)
            at += 46 + get16(bytes, at + 28) + get16(bytes, at + 30) + get16(bytes, at + 32);
        return at;
    }

    std::size_t local(std::string_view name) const { return get32(bytes, central(name) + 42); }

    // The lengths are taken from the local header, since its extra field may differ in length from
    // the one in the directory.
    std::size_t data(std::string_view name) const {
        return local(name) + 30 + get16(bytes, local(name) + 26) + get16(bytes, local(name) + 28);
    }

    /// Changes a field that the local header and the directory share, by its offset in the local header.
    void setBoth(std::string& damaged, std::string_view name, std::size_t field, std::uint32_t value) const {
        put32(damaged, local(name) + field, value);
        // The directory record has two more bytes ahead of the shared fields, so the checksum at
        // 14 in the local header is at 16 here. Changing both copies keeps them in agreement, and
        // the reader gets as far as the data.
        put32(damaged, central(name) + field + 2, value);
    }
};

struct Damage {
    const char* what;
    // Changes the copy in place, using offsets from the sound archive. An offset past an insertion
    // no longer fits the copy.
    std::function<void(std::string& bytes, const Layout& sound)> damage;
    const char* complaint;
};

// These three offsets count from the start of the local header, its signature included.
constexpr std::size_t kChecksum = 14;
constexpr std::size_t kCompressedSize = 18;
constexpr std::size_t kSize = 22;

// In the end record, 4 is the disk number, 8 and 10 are the entry counts for this disk and in
// total, 12 and 16 are the directory's size and offset, and 20 is the comment length. In a
// directory record, 8 is the flags, 10 the method, 20 the compressed size, 28 the name length, 34
// the disk and 42 the local header's offset. The complaints are matched as substrings.
const Damage kDamage[] = {
    {"an empty file", [](std::string& bytes, const Layout&) { bytes.clear(); }, "too short"},
    {"a file cut before its last byte", [](std::string& bytes, const Layout&) { bytes.pop_back(); },
     "no end of central directory"},
    {"a bad end signature", [](std::string& bytes, const Layout& sound) { bytes[sound.end() + 1] = 'Q'; },
     "no end of central directory"},
    {"a comment past the end",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.end() + 20, 1); },
     "no end of central directory"},
    {"a second disk", [](std::string& bytes, const Layout& sound) { put16(bytes, sound.end() + 4, 1); },
     "several disks"},
    {"entries on other disks",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.end() + 8, 1); }, "several disks"},
    {"an entry count for zip64",
     [](std::string& bytes, const Layout& sound) {
         // Both counts change together, since a difference between them is reported as several
         // disks, as in the row above.
         put16(bytes, sound.end() + 8, 0xffff);
         put16(bytes, sound.end() + 10, 0xffff);
     },
     "zip64"},
    {"a zip64 locator",
     [](std::string& bytes, const Layout& sound) {
         // A locator is 20 bytes long and stands directly before the end record, which this
         // insertion moves back by as much.
         bytes.insert(sound.end(), "PK\6\7" + std::string(16, '\0'));
     },
     "zip64"},
    {"a directory moved on",
     [](std::string& bytes, const Layout& sound) {
         // The size stays as it was, so offset plus size now points one byte past the start of the
         // end record.
         put32(bytes, sound.end() + 16, get32(bytes, sound.end() + 16) + 1);
     },
     "does not end where"},
    {"a directory past the file",
     [](std::string& bytes, const Layout& sound) { put32(bytes, sound.end() + 12, 0x7fffffff); },
     "does not end where"},
    {"too many entries for the directory",
     [](std::string& bytes, const Layout& sound) {
         // A thousand records need at least 46000 bytes, far more than this directory has.
         put16(bytes, sound.end() + 8, 1000);
         put16(bytes, sound.end() + 10, 1000);
     },
     "too short for 1000 entries"},
    {"too few entries for the directory",
     [](std::string& bytes, const Layout& sound) {
         // The archive has three entries, so the third record is left over.
         put16(bytes, sound.end() + 8, 2);
         put16(bytes, sound.end() + 10, 2);
     },
     "bytes after its entries"},
    {"a bad directory signature",
     [](std::string& bytes, const Layout& sound) { bytes[sound.central("1")] = 'Q'; }, "bad signature"},
    {"a name past the directory",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.central("2") + 28, 0x100); },
     "cut short"},
    {"an encrypted entry",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.central("1") + 8, 1); },
     "entry 1 is encrypted"},
    {"an unknown method",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.central("1") + 10, 12); }, "method 12"},
    {"a deflated entry said to be stored",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.central("index") + 10, 0); },
     "stored but has two sizes"},
    {"a size for zip64",
     [](std::string& bytes, const Layout& sound) { put32(bytes, sound.central("1") + 20, 0xffffffff); },
     "zip64"},
    {"an entry on another disk",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.central("1") + 34, 1); },
     "several disks"},
    {"a local header in the directory",
     [](std::string& bytes, const Layout& sound) {
         // The 30 fixed bytes and the one-byte name would just fit before the directory, which
         // leaves no room for the entry's data.
         put32(bytes, sound.central("2") + 42, get32(bytes, sound.end() + 16) - 31);
     },
     "entry 2 runs into the central directory"},
    {"two entries of one name",
     [](std::string& bytes, const Layout& sound) {
         // The name starts at 30 in the local header and at 46 in the directory. Both are changed,
         // or the reader could complain of a disagreement instead.
         bytes[sound.local("2") + 30] = '1';
         bytes[sound.central("2") + 46] = '1';
     },
     "two entries are named 1"},
    {"a bad local signature",
     [](std::string& bytes, const Layout& sound) { bytes[sound.local("1") + 3] = 'Q'; },
     "local header has a bad signature"},
    {"another method in the local header",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.local("1") + 8, 0); }, "disagrees"},
    {"another name in the local header",
     [](std::string& bytes, const Layout& sound) { bytes[sound.local("1") + 30] = '3'; }, "disagrees"},
    {"a longer name in the local header",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.local("1") + 26, 2); }, "disagrees"},
    {"another size in the local header",
     [](std::string& bytes, const Layout& sound) { put32(bytes, sound.local("1") + kSize, 1); }, "disagrees"},
    {"a local extra field into the directory",
     [](std::string& bytes, const Layout& sound) { put16(bytes, sound.local("2") + 28, 0xffff); },
     "entry 2: its data runs into the central directory"},
    {"a wrong checksum",
     [](std::string& bytes, const Layout& sound) {
         // Flipping one bit of the true checksum always gives a wrong one.
         sound.setBoth(bytes, "index", kChecksum, get32(bytes, sound.local("index") + kChecksum) ^ 1);
     },
     "entry index fails its checksum"},
    {"a size too large",
     [](std::string& bytes, const Layout& sound) { sound.setBoth(bytes, "index", kSize, 40'001); },
     "entry index holds 40000 bytes, not 40001"},
    {"a size too small",
     [](std::string& bytes, const Layout& sound) { sound.setBoth(bytes, "index", kSize, 39'999); },
     "entry index holds more than its 39999 bytes"},
    {"a size past the limit",
     [](std::string& bytes, const Layout& sound) { sound.setBoth(bytes, "index", kSize, 65 << 20); },
     "entry index is too large"},
    {"a broken deflate stream",
     [](std::string& bytes, const Layout& sound) { bytes[sound.data("index")] = '\xff'; }, "broken"},
    {"a deflate stream cut short",
     [](std::string& bytes, const Layout& sound) {
         // The stream stays whole in the file, and only its stated length is halved.
         sound.setBoth(bytes, "index", kCompressedSize,
                       get32(bytes, sound.local("index") + kCompressedSize) / 2);
     },
     "entry index: its compressed data is cut short"},
    {"bytes after a deflate stream",
     [](std::string& bytes, const Layout& sound) {
         // The stream ends one byte before its stated length does.
         sound.setBoth(bytes, "index", kCompressedSize,
                       get32(bytes, sound.local("index") + kCompressedSize) + 1);
     },
     "entry index: bytes follow its compressed data"},
};

TEST_F(ZipReaderTest, RefusesEveryDamage) {
    // The complaints about sizes name 40000 and its neighbours, so this length and those rows must
    // change together.
    const Bytes index = speckled(40'000);
    const Bytes one = bytesOf("one");
    const Bytes two = speckled(1000);
    const ZipEntry entries[] = {{"index", index}, {"1", one}, {"2", two}};
    writeZip(folder.path() / "sound", entries);
    const std::string sound = readFile(folder.path() / "sound");
    const ZipReader zip(folder.path() / "sound");
    // Shows that the archive is readable before any damage, so that a later complaint can be put
    // down to the damage.
    for (const ZipEntry& entry : entries) EXPECT_NO_THROW(zip.verify(entry.name)) << entry.name;

    for (const Damage& damage : kDamage) {
        // Starts afresh for each row, so that damages do not add up.
        std::string bytes = sound;
        damage.damage(bytes, Layout{sound});
        writeFile(folder.path() / "damaged", bytes);
        try {
            const ZipReader zip(folder.path() / "damaged");
            // Some damage shows only when the data is read, so opening alone is not enough. The
            // test accepts the Error from either step.
            for (const ZipEntry& entry : entries) (void)zip.read(entry.name);
            ADD_FAILURE() << damage.what << " was not found";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(damage.complaint)) << damage.what;
        }
    }
}

}  // namespace
}  // namespace engine
