// An asset is immutable content that a bundle can store: a mesh, a clip, a template, a table of game data.
// Assets are shared; one stays in memory for as long as something refers to it.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/error.h"

namespace engine {

class Archive;

/// A kind of asset derives from this and names itself: `static constexpr std::string_view kTypeName`.
struct Asset {
    virtual ~Asset() = default;

    /// Passes every stored field to the archive, which either writes or fills them.
    virtual void describe(Archive& archive) = 0;

    /// Reads the asset's stored form again, from its start, for a fresh asset of this kind to describe.
    using Source = std::function<Archive()>;

    /// Told by the bundle that decodes it, before it is described. An asset whose bulk is also held
    /// elsewhere, such as a picture that the driver keeps, can then let its own copy go and decode it again
    /// on the rare call for it; one too large to hold can leave its bulk unread and read it a piece at a
    /// time.
    virtual void storedAt(Source /*source*/) {}
};

template <class T>
using Ref = std::shared_ptr<const T>;

/// Turns a finished asset into a shared one.
template <class T>
Ref<T> share(T asset) {
    return std::make_shared<const T>(std::move(asset));
}

/// What a bundle needs to know of a kind of asset.
struct AssetType {
    std::string_view name;
    std::shared_ptr<Asset> (*create)();

    template <std::derived_from<Asset> T>
    static AssetType of() {
        // Not in one block with its count, as make_shared would have it: the bundle that decodes an asset
        // keeps a weak reference to it, which would then hold the storage of every asset it ever gave out.
        return {T::kTypeName, []() -> std::shared_ptr<Asset> { return std::shared_ptr<T>(new T()); }};
    }
};

/// A reference that is decoded only when it is followed, for lists of which little is needed at a time.
template <class T>
class Lazy {
public:
    Lazy() = default;
    Lazy(Ref<T> asset) : load_([asset = std::move(asset)] { return asset; }) {}
    explicit Lazy(std::function<Ref<T>()> load) : load_(std::move(load)) {}

    /// Never empty: a reference to nothing is an Error.
    Ref<T> load() const {
        Ref<T> asset = load_ ? load_() : nullptr;
        if (!asset) fail("a reference to a {} is empty", T::kTypeName);
        return asset;
    }

private:
    std::function<Ref<T>()> load_;
};

}  // namespace engine
