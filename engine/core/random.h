// A seedable random source that gives the same draws with every compiler and standard library. The scene owns
// the one that the game draws from; decoration keeps its own, so that drawing a race never changes it.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();

    /// From `low` up to, but without, `high`; `low` if there is nothing between them.
    int range(int low, int high);

    /// From `low` to `high`, both included.
    float range(float low, float high);

    Vec3 insideUnitSphere();

private:
    std::uint64_t state_;
};

}  // namespace engine
