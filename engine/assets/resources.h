// The content that comes with the program: the built-in resources, which are there from the first frame, and
// the folder from which the game streams its own bundles.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/archive.h"
#include "engine/core/service.h"

namespace engine {

class Bundle;

struct TextAsset : Asset {
    static constexpr std::string_view kTypeName = "Text";

    std::string text;

    TextAsset() = default;
    explicit TextAsset(std::string content) : text(std::move(content)) {}
    void describe(Archive& archive) override { archive(text); }
};

class Resources : public Service<Resources> {
public:
    static constexpr std::string_view kBuiltInFile = "builtin.bundle";
    static constexpr std::string_view kStreamingFolder = "StreamingAssets";

    bool waitForBundles = false;  ///< What to ask of a BundleRequest.

    /// Where the build and the installer put the content, seen from the running program.
    static std::filesystem::path shippedFolder();

    /// No content but what `put` adds.
    Resources() = default;

    /// The content below `folder`. Built-in resources that cannot be opened are an Error.
    explicit Resources(const std::filesystem::path& folder);

    const std::filesystem::path& streamingAssetsPath() const { return streamingAssets_; }

    /// The built-in resource at `path`; a missing one is an Error.
    template <class T>
    Ref<T> load(const std::string& path) const {
        return std::static_pointer_cast<const T>(load(path, AssetType::of<T>()));
    }

    /// Makes `asset` the resource at `path`, in place of any built-in one.
    template <class T>
    void put(const std::string& path, Ref<T> asset) {
        replaced_[{path, T::kTypeName}] = std::move(asset);
    }

private:
    Ref<Asset> load(const std::string& path, AssetType type) const;

    std::filesystem::path streamingAssets_;
    std::shared_ptr<Bundle> builtIn_;
    std::map<std::pair<std::string, std::string_view>, Ref<Asset>> replaced_;
};

}  // namespace engine
