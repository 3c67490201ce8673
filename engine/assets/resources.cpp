/*
 * Looks a resource up by path and type, first among those set with `put`, then in the built-in
 * bundle, if there is one.
 */
#include "engine/assets/resources.h"

#include "engine/assets/bundle.h"

namespace engine {

std::filesystem::path Resources::shippedFolder() {
    // A program at /opt/game/bin/run gives /opt/game/share/fourlane, whatever the working folder
    // is, because the link leads to the running file.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "fourlane";
}

Resources::Resources(const std::filesystem::path& folder)
    : streamingAssets_(folder / kStreamingFolder), builtIn_(Bundle::open(folder / kBuiltInFile)) {}

Ref<Asset> Resources::load(const std::string& path, AssetType type) const {
    if (const auto replacement = replaced_.find({path, type.name}); replacement != replaced_.end()) {
        return replacement->second;
    }
    Ref<Asset> asset = builtIn_ ? builtIn_->load(path, type) : nullptr;
    if (!asset) fail("no built-in {} \"{}\"", type.name, path);
    return asset;
}

}  // namespace engine
