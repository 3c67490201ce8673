/*
 * Hands out numbered slots to entities and takes them back, raising a slot's generation so that
 * old handles stop matching.
 */
#include "engine/scene/handle.h"

#include "engine/core/error.h"

namespace engine {

std::vector<Entity::Slot> Entity::slots_;
std::vector<std::uint32_t> Entity::freeSlots_;

void Entity::enlist() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.push_back({nullptr, 1});
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot].entity = this;
    id_ = {slot, slots_[slot].generation};
}

void Entity::retire() {
    // The id keeps its old generation, so a second call, as from the destructor, does nothing.
    if (!alive()) return;
    slots_[id_.slot] = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.slot);
}

void failOnEmptyHandle() {
    throw Error("an object or component is missing or has been destroyed");
}

}  // namespace engine
