/*
 * Moves fields between memory and bytes, with the same routines for both directions. All of them
 * end in `raw`, which appends to the output or copies from the current piece and asks for the next
 * when that runs out. A failed check ends the work midway, so a half-filled asset must be dropped.
 */
#include "engine/assets/archive.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

static_assert(std::endian::native == std::endian::little, "bundles store numbers as they lie in memory");

void Archive::require(bool condition, std::string_view what) const {
    if (!condition) fail("damaged asset: {}", what);
}

std::size_t Archive::length(std::size_t current, std::size_t entryBytes) {
    auto count = static_cast<std::uint32_t>(current);
    field(count);
    // With 10 bytes left and entries of 4, a count above 2 is refused before anything is resized.
    // Dividing also avoids a product that could overflow.
    require(!reading() || count <= (input_.size() + unread_) / entryBytes, "a list is longer than its data");
    return count;
}

void Archive::raw(void* data, std::size_t size) {
    if (size == 0) return;
    auto* bytes = static_cast<std::uint8_t*>(data);
    if (reading()) {
        require(size <= input_.size() + unread_, "it is cut short");
        while (size > input_.size()) {
            bytes = std::copy(input_.begin(), input_.end(), bytes);
            size -= input_.size();
            input_ = more_();
            // An empty piece would keep this loop going for ever, and one larger than `unread_`
            // would make the subtraction wrap.
            require(!input_.empty() && input_.size() <= unread_, "its pieces do not add up to its size");
            unread_ -= input_.size();
        }
        std::copy_n(input_.begin(), size, bytes);
        input_ = input_.subspan(size);
    } else {
        output_->insert(output_->end(), bytes, bytes + size);
    }
}

void Archive::requireFinite(const void* floats, std::size_t bytes) const {
    bool finite = true;
    for (float value : std::span(static_cast<const float*>(floats), bytes / sizeof(float))) {
        finite &= std::isfinite(value);
    }
    require(finite, "a number is not finite");
}

void Archive::field(bool& value) {
    std::uint8_t byte = value;
    field(byte);
    if (reading()) value = byte != 0;
}

void Archive::field(std::string& text) {
    text.resize(length(text.size()));
    raw(text.data(), text.size());
}

}  // namespace engine
