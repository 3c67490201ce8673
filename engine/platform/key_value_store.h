// The saved integers, floats and texts. Reads and writes touch memory only; `endFrame` hands what a frame
// changed to the save file as one transaction, so a process that is killed leaves each frame whole or absent.
// Only `save` waits for the disk. A disk that is full or read-only gets one error and the game plays on.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/platform/save_file.h"

namespace engine {

class KeyValueStore : public Service<KeyValueStore> {
public:
    /// Keeps nothing beyond its own life.
    KeyValueStore() = default;

    /// The save in `dataFolder`, which is made if need be. A folder that another game is using is an Error.
    explicit KeyValueStore(const std::filesystem::path& dataFolder);

    /// Saves.
    ~KeyValueStore();

    bool has(std::string_view key) const { return values_.contains(key); }

    /// Nothing if the key is missing, or if its value is of another type or does not fit: `has` tells which.
    std::optional<int> tryGetInt(std::string_view key) const;
    std::optional<float> tryGetFloat(std::string_view key) const;
    std::optional<std::string> tryGetString(std::string_view key) const;

    int getInt(std::string_view key, int fallback = 0) const { return tryGetInt(key).value_or(fallback); }
    float getFloat(std::string_view key, float fallback = 0) const {
        return tryGetFloat(key).value_or(fallback);
    }
    std::string getString(std::string_view key, std::string fallback = {}) const {
        return tryGetString(key).value_or(std::move(fallback));
    }

    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void remove(std::string_view key);

    /// Commits the frame's writes. Those that the disk refuses go along with the next frame that writes.
    void endFrame();

    /// Commits all writes so far and waits until they would survive a power cut.
    void save();

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, StoredValue value);
    void noteChange(std::string_view key, StoredValue value);
    void commit(bool durable);

    std::unique_ptr<SaveFile> file_;
    StoredValues values_;
    StoredValues uncommitted_;
    bool changedThisFrame_ = false;
    bool failing_ = false;  ///< The disk's refusal has been logged.
};

inline KeyValueStore& store() {
    return KeyValueStore::current();
}

}  // namespace engine
