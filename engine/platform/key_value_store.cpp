/*
 * Holds the saved values in memory and gathers the changes that the save file has yet to take.
 * `set` and `remove` alter `values_` and note the same change in `uncommitted_`, which `commit`
 * hands over as one batch. Without a file, a commit merely drops the notes.
 */
#include "engine/platform/key_value_store.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// `file_` has to be declared before `values_`, since members are built in that order and the load
// needs it.
KeyValueStore::KeyValueStore(const std::filesystem::path& dataFolder)
    : file_(std::make_unique<SaveFile>(dataFolder)), values_(file_->load()) {
    commit(true);  // Tells the player now, not after the first race, if nothing can be saved.
}

KeyValueStore::~KeyValueStore() {
    save();
}

template <class T>
const T* KeyValueStore::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::optional<int> KeyValueStore::tryGetInt(std::string_view key) const {
    const auto* value = find<std::int64_t>(key);
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> KeyValueStore::tryGetFloat(std::string_view key) const {
    const auto* value = find<double>(key);
    // Infinities and NaN pass, as a float has them too. A finite 1e300 gives nothing, because
    // casting it would be undefined.
    if (!value || (std::isfinite(*value) && std::abs(*value) > std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<std::string> KeyValueStore::tryGetString(std::string_view key) const {
    const auto* value = find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

void KeyValueStore::set(std::string_view key, StoredValue value) {
    StoredValue& held = values_[std::string(key)];
    if (held == value) return;
    held = value;
    noteChange(key, std::move(value));
}

void KeyValueStore::remove(std::string_view key) {
    // The empty alternative marks a removal, for which the save file deletes the row.
    if (values_.erase(std::string(key)) > 0) noteChange(key, std::monostate{});
}

void KeyValueStore::noteChange(std::string_view key, StoredValue value) {
    // A later change to a key replaces the earlier one: 1 and then 2 commits only the 2.
    uncommitted_[std::string(key)] = std::move(value);
    changedThisFrame_ = true;
}

void KeyValueStore::endFrame() {
    // Testing `uncommitted_` instead would retry refused writes in every frame.
    if (std::exchange(changedThisFrame_, false)) commit(false);
}

void KeyValueStore::save() {
    commit(true);
}

void KeyValueStore::commit(bool durable) {
    try {
        if (file_ && !uncommitted_.empty()) file_->write(uncommitted_);
        // Reached only if the write did not throw, so refused changes stay for the next commit.
        uncommitted_.clear();
        if (file_ && durable) file_->flush();
        failing_ = false;
    } catch (const Error& refusal) {
        // Logs once, then stays quiet until a commit succeeds.
        if (std::exchange(failing_, true)) return;
        logError(fmt::format("progress cannot be saved to {}: {}", file_->path().string(), refusal.what()));
    }
}

}  // namespace engine
