// A bundle is a zip archive of assets: an index, then one entry for each asset. Opening one checks all of it
// but decodes nothing; an asset is decoded when it is first asked for and shared for as long as it is in use.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/archive.h"

namespace engine {

class ZipReader;

/// What a bundle holds, without the assets' own bytes.
struct BundleIndex {
    struct Entry {
        std::string type;
        std::string name;  ///< Empty for an asset that is reached only through another.

        void describe(Archive& archive) { archive(type, name); }
    };

    std::vector<Entry> entries;  ///< Asset `id` is entry `id - 1`.

    void describe(Archive& archive);
};

class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// A file that is missing, cut short or corrupted is an Error.
    static std::shared_ptr<Bundle> open(const std::filesystem::path& file);
    ~Bundle();

    /// The asset of that name, or nothing if there is none or it is of another type.
    template <class T>
    Ref<T> load(std::string_view name) {
        return std::static_pointer_cast<const T>(load(name, AssetType::of<T>()));
    }
    Ref<Asset> load(std::string_view name, AssetType type);

private:
    explicit Bundle(const std::filesystem::path& file);
    Ref<Asset> decode(AssetId id, AssetType type);
    /// Reads the stored form of asset `id`.
    Archive stored(AssetId id);

    std::unique_ptr<ZipReader> zip_;
    BundleIndex index_;
    /// By id, what was decoded and may still be in use. One that has gone leaves only its reference count.
    std::vector<std::weak_ptr<const Asset>> decoded_;
    int depth_ = 0;
};

/// Opens a bundle in the background.
class BundleRequest {
public:
    /// With `wait` the request is done when it is made, so that a simulated run does not depend on the disk.
    BundleRequest(std::filesystem::path file, bool wait);

    bool done() const;

    /// The bundle, or nothing if it could not be opened; the reason is then in the error log.
    std::shared_ptr<Bundle> take();

private:
    std::future<std::shared_ptr<Bundle>> result_;
};

/// Collects assets, with all they refer to, and writes them as a bundle. The same assets give the same bytes.
class BundleWriter {
public:
    template <class T>
    void add(std::string name, const Ref<T>& asset) {
        const AssetId id = number(asset, AssetType::of<T>());
        index_.entries[id - 1].name = std::move(name);
    }

    void write(const std::filesystem::path& file);

private:
    AssetId number(const Ref<Asset>& asset, AssetType type);

    BundleIndex index_;
    std::vector<Bytes> encoded_;
    std::map<Ref<Asset>, AssetId> byAddress_;
    std::multimap<std::size_t, AssetId> byContent_;
};

}  // namespace engine
