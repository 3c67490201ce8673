// Handles to scene objects and components. A handle is a slot number and a generation, so it reads as empty
// from the moment its target is destroyed; following an empty one is an Error, never a stray pointer.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

/// Something a Handle can point to, from when it enters the scene until it is destroyed.
class Entity {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  ///< 0 is never alive.

        bool operator==(const Id&) const = default;
    };

    Id id() const { return id_; }
    bool alive() const { return find(id_) != nullptr; }

    static Entity* find(Id id) {
        return id.generation != 0 && slots_[id.slot].generation == id.generation ? slots_[id.slot].entity
                                                                                 : nullptr;
    }

protected:
    Entity() = default;
    Entity(const Entity&) {}  // A copy is another entity, not yet in the scene.
    Entity& operator=(const Entity&) = delete;
    ~Entity() { retire(); }

    void enlist();
    void retire();

private:
    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> freeSlots_;
    Id id_;
};

[[noreturn]] void failOnEmptyHandle();

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : id_(target.id()) {}
    Handle(T* target) : id_(target ? target->id() : Entity::Id{}) {}

    T* get() const { return static_cast<T*>(Entity::find(id_)); }
    explicit operator bool() const { return Entity::find(id_) != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = get();
        if (!target) failOnEmptyHandle();
        return *target;
    }

    bool operator==(const Handle&) const = default;

private:
    Entity::Id id_;
};

}  // namespace engine
