/*
 * Serves assets out of a zip file by number, and packs them into one. Opening reads the index and
 * checks each entry; `load` turns a name into a number, and `decode` fills a new asset from the
 * archive that `stored` makes, which calls `decode` again for each asset referred to. In writing,
 * `number` encodes an asset, and with it what it refers to, before giving it a number of its own.
 */
#include "engine/assets/bundle.h"

#include <utility>

#include "engine/assets/zip_file.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::uint32_t kFormatVersion = 1;
constexpr int kMaxReferenceDepth = 16;
constexpr std::size_t kLargeAsset = 2 << 20;
/// Up to this, reading an entry whole takes no more memory than the buffers of reading it a piece at a time.
constexpr std::size_t kLargestWholeRead = 64 << 10;
const std::string kIndexEntry = "index";

std::string entryName(AssetId id) {
    return std::to_string(id);
}

}  // namespace

void BundleIndex::describe(Archive& archive) {
    std::uint32_t version = kFormatVersion;
    archive(version);
    // Tested before the entries are read, since another version may lay them out differently.
    archive.require(version == kFormatVersion, "the bundle is of another version");
    archive(entries);
}

Bundle::Bundle(const std::filesystem::path& file) : zip_(std::make_unique<ZipReader>(file)) {
    const Bytes bytes = zip_->read(kIndexEntry);
    Archive(bytes, AssetResolver())(index_);
    index_.entries.shrink_to_fit();
    // Each number in the index must have an entry that reads through to its checksum, so damage
    // shows here and not in the middle of a game.
    for (AssetId id = 1; id <= index_.entries.size(); ++id) zip_->verify(entryName(id));
    decoded_.resize(index_.entries.size());
}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::open(const std::filesystem::path& file) {
    try {
        return std::shared_ptr<Bundle>(new Bundle(file));
    } catch (const Error& error) {
        fail("cannot open the bundle {}: {}", file.string(), error.what());
    }
}

Ref<Asset> Bundle::load(std::string_view name, AssetType type) {
    for (AssetId id = 1; id <= index_.entries.size(); ++id) {
        const BundleIndex::Entry& entry = index_.entries[id - 1];
        if (!name.empty() && entry.name == name && entry.type == type.name) return decode(id, type);
    }
    return nullptr;
}

Ref<Asset> Bundle::decode(AssetId id, AssetType type) {
    // The callers cast the result with no check of their own, so a wrong type has to stop here.
    if (at(index_.entries, id - 1).type != type.name) fail("asset {} is not a {}", id, type.name);
    if (Ref<Asset> shared = decoded_[id - 1].lock()) return shared;
    // A circle of references never gets as far as `decoded_`, so only this limit ends it. Sixteen
    // decodes may be nested; the seventeenth fails, even in a chain without a circle.
    if (depth_ >= kMaxReferenceDepth) fail("asset {} refers to itself", id);

    // Lowers the depth again when `describe` throws, too.
    struct Descent {
        int& depth;
        ~Descent() { --depth; }
    } const descent{++depth_};
    // Freed memory that the heap keeps never serves a large block, so it goes back before one may be taken.
    if (zip_->size(entryName(id)) >= kLargeAsset) returnFreedMemory();
    const std::shared_ptr<Asset> asset = type.create();
    // The source holds the bundle, so an asset that keeps it also keeps the file open.
    asset->storedAt([self = shared_from_this(), id] { return self->stored(id); });
    Archive archive = stored(id);
    asset->describe(archive);
    // Recorded only after `describe` has returned, so a half-read asset is never shared.
    decoded_[id - 1] = asset;
    return asset;
}

Archive Bundle::stored(AssetId id) {
    const std::string name = entryName(id);
    AssetResolver resolve = [self = shared_from_this()](AssetId other, AssetType otherType) {
        return self->decode(other, otherType);
    };
    if (zip_->size(name) <= kLargestWholeRead) {
        const auto bytes = std::make_shared<const Bytes>(zip_->read(name));
        // The whole entry is one piece, and any further call gives an empty one. The function
        // shares the buffer, so the bytes live as long as the archive.
        return Archive(
            bytes->size(),
            [bytes, given = false]() mutable {
                return std::exchange(given, true) ? std::span<const std::uint8_t>() : std::span(*bytes);
            },
            std::move(resolve));
    }
    // A large entry is inflated as it is read, so that its asset is never in memory twice over, and one that
    // leaves its bulk unread never holds it at all.
    const std::shared_ptr<ZipReader::Pieces> pieces = zip_->pieces(name);
    return Archive(
        pieces->size(),
        [self = shared_from_this(), pieces] { return pieces->next(); },  // The file stays open meanwhile.
        std::move(resolve));
}

BundleRequest::BundleRequest(std::filesystem::path file, bool wait)
    : result_(std::async(std::launch::async, Bundle::open, std::move(file))) {
    if (wait) result_.wait();
}

bool BundleRequest::done() const {
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Bundle> BundleRequest::take() {
    try {
        // This rethrows what `open` threw in its thread. It also empties the future, so a request
        // can be taken only once.
        return result_.get();
    } catch (const Error& error) {
        logError(error.what());
        return nullptr;
    }
}

AssetId BundleWriter::number(const Ref<Asset>& asset, AssetType type) {
    // The map holds the asset itself, so its address cannot pass to another one while the writer
    // lives.
    if (const auto known = byAddress_.find(asset); known != byAddress_.end()) return known->second;

    Bytes bytes;
    Archive archive(
        bytes, [this](const Ref<Asset>& other, AssetType otherType) { return number(other, otherType); });
    const_cast<Asset&>(*asset).describe(archive);  // Writing only reads the fields.

    // Assets that were made twice are stored once.
    const std::size_t hash =
        std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    for (auto [twin, end] = byContent_.equal_range(hash); twin != end; ++twin) {
        const BundleIndex::Entry& entry = index_.entries[twin->second - 1];
        // The hash only narrows the search; the bytes decide. A named entry is passed over because
        // it has room for one name: if equal assets are added as "a" and "b", the second gets its
        // own entry.
        if (entry.name.empty() && entry.type == type.name && encoded_[twin->second - 1] == bytes) {
            return byAddress_[asset] = twin->second;
        }
    }

    index_.entries.push_back({std::string(type.name), ""});
    encoded_.push_back(std::move(bytes));
    const auto id = static_cast<AssetId>(encoded_.size());
    byContent_.emplace(hash, id);
    return byAddress_[asset] = id;
}

void BundleWriter::write(const std::filesystem::path& file) {
    Bytes index;
    Archive(index, AssetNumberer())(index_);
    std::vector<ZipEntry> entries{{kIndexEntry, index}};
    for (AssetId id = 1; id <= encoded_.size(); ++id) entries.push_back({entryName(id), encoded_[id - 1]});
    writeZip(file, entries);
}

}  // namespace engine
