/*
 * Advances a 64-bit state by a fixed step and scrambles it with wrapping arithmetic, from which
 * the ranged draws are derived.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because high - low can overflow an int, as from -2000000000 to 2000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::range(float low, float high) {
    constexpr float kLargestDraw = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return std::lerp(low, high, static_cast<float>(next() >> 40) / kLargestDraw);
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace engine
