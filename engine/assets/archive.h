// The stored form of an asset. One `describe` function serves both directions:
//
//     void describe(Archive& archive) override { archive(name, price, mesh); }
//
// It takes numbers, enums, texts, vectors and rotations, std::vector, std::array and std::optional,
// references to other assets, and anything with a `describe` of its own. Reading trusts nothing: bytes that
// run out or make no sense are an Error. A `describe` checks what only it can know (indices, sizes) with
// `require`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Assets refer to one another by their number in the bundle; 0 refers to nothing.
using AssetId = std::uint32_t;
using AssetNumberer = std::function<AssetId(const Ref<Asset>&, AssetType)>;
using AssetResolver = std::function<Ref<Asset>(AssetId, AssetType)>;

class Archive {
public:
    /// Writes to the end of `output`.
    Archive(Bytes& output, AssetNumberer number) : output_(&output), number_(std::move(number)) {}

    /// Reads from `input`.
    Archive(std::span<const std::uint8_t> input, AssetResolver resolve)
        : input_(input), resolve_(std::move(resolve)) {}

    /// Gives the next bytes, which stay valid until the next call.
    using Pieces = std::function<std::span<const std::uint8_t>()>;

    /// Reads `size` bytes that arrive a piece at a time, so that they need never be held whole.
    Archive(std::uint64_t size, Pieces pieces, AssetResolver resolve)
        : more_(std::move(pieces)), unread_(size), resolve_(std::move(resolve)) {}

    bool reading() const { return output_ == nullptr; }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (field(fields), ...);
    }

    /// Rejects the asset, in either direction, unless `condition` holds.
    void require(bool condition, std::string_view what) const;

    /// Stores the length of a list whose entries take at least `entryBytes` each.
    std::size_t length(std::size_t current, std::size_t entryBytes = 1);

    /// Numbers whose count is stored apart from them: one stretch of a long list at a time, say.
    template <class T>
    void values(std::span<T> values) {
        static_assert(kFlat<T>);
        flat(values.data(), values.size());
    }

private:
    static constexpr int kMaxNesting = 64;

    template <class T>
    static constexpr bool kPlain = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
    template <glm::length_t N, class T, glm::qualifier Q>
    static std::true_type isVector(const glm::vec<N, T, Q>*);
    static std::false_type isVector(const void*);
    template <class T>
    static constexpr bool kFlat = kPlain<T> || decltype(isVector(static_cast<T*>(nullptr)))::value;

    void raw(void* data, std::size_t size);
    void requireFinite(const void* floats, std::size_t bytes) const;

    template <class T>
    void flat(T* values, std::size_t count) {
        raw(values, count * sizeof(T));
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Vec4>) {
            requireFinite(values, count * sizeof(T));
        }
    }

    template <class T>
    void field(T& value) {
        if constexpr (kFlat<T>) {
            flat(&value, 1);
        } else {
            require(++nesting_ <= kMaxNesting, "nested too deeply");
            value.describe(*this);
            --nesting_;
        }
    }

    void field(bool& value);
    void field(std::string& text);
    void field(Quat& rotation) { (*this)(rotation.w, rotation.x, rotation.y, rotation.z); }
    void field(Pose& pose) { (*this)(pose.position, pose.rotation, pose.scale); }

    template <class T, std::size_t N>
    void field(std::array<T, N>& values) {
        for (T& value : values) field(value);
    }

    template <class T>
    void field(std::vector<T>& values) {
        if constexpr (kFlat<T>) {
            values.resize(length(values.size(), sizeof(T)));
            flat(values.data(), values.size());
        } else {
            // Grown one by one, so that a false length runs out of bytes before it runs out of memory.
            const std::size_t count = length(values.size());
            if (reading()) values.clear();
            for (std::size_t i = 0; i < count; ++i) field(reading() ? values.emplace_back() : values[i]);
        }
    }

    template <class T>
    void field(std::optional<T>& value) {
        bool present = value.has_value();
        field(present);
        if (reading()) value = present ? std::optional<T>(std::in_place) : std::nullopt;
        if (present) field(*value);
    }

    template <class T>
    void field(Ref<T>& asset) {
        AssetId id = !reading() && asset ? number_(asset, AssetType::of<T>()) : 0;
        field(id);
        if (reading()) asset = follow<T>(resolve_, id);
    }

    template <class T>
    void field(Lazy<T>& asset) {
        AssetId id = reading() ? 0 : number_(asset.load(), AssetType::of<T>());
        field(id);
        if (reading()) asset = Lazy<T>([resolve = resolve_, id] { return follow<T>(resolve, id); });
    }

    template <class T>
    static Ref<T> follow(const AssetResolver& resolve, AssetId id) {
        return id == 0 ? nullptr : std::static_pointer_cast<const T>(resolve(id, AssetType::of<T>()));
    }

    Bytes* output_ = nullptr;
    AssetNumberer number_;
    std::span<const std::uint8_t> input_;
    Pieces more_;               ///< Where the bytes after `input_` come from, if they are not all there.
    std::uint64_t unread_ = 0;  ///< Bytes still to come after `input_`.
    AssetResolver resolve_;
    int nesting_ = 0;
};

}  // namespace engine
