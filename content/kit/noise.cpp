/*
 * Derives each value from a hash of whole-numbered cells and a seed, with no stored state, so the
 * same input gives the same result. `valueNoise` blends the hashes at a cell's four corners,
 * `fractalNoise` sums it at several scales, and `cellBorderNoise` scatters one site in each cell.
 */
#include "content/kit/noise.h"

#include <algorithm>
#include <cstdint>

namespace content {
namespace {

using engine::Vec2;

float tiledHash(glm::ivec2 cell, int seed, int period) {
    // The second `%` brings negative cells into range: with a period of 4, cell -1 becomes 3.
    if (period > 0) cell = (cell % period + period) % period;
    return hashNoise(cell.x, cell.y, seed);
}

}  // namespace

float hashNoise(int x, int y, int seed) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x9e3779b1u + std::uint32_t(y) * 0x85ebca77u + std::uint32_t(seed) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // 24 bits fit a float exactly, so the result stays below 1.
    return float((bits ^ bits >> 16) >> 8) / float(1 << 24);
}

float valueNoise(Vec2 at, int seed, int period) {
    const glm::ivec2 cell(glm::floor(at));
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, at - Vec2(cell));
    const auto corner = [&](int x, int y) { return tiledHash(cell + glm::ivec2(x, y), seed, period); };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x),
                    glm::mix(corner(0, 1), corner(1, 1), share.x), share.y);
}

float fractalNoise(Vec2 at, int octaves, int seed, int period) {
    float sum = 0, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int fineness = 1 << octave;
        // The period grows with the fineness, so that the layers all repeat at the same places.
        sum += valueNoise(at * float(fineness), seed + octave * 101, period * fineness) / float(fineness);
        total += 1 / float(fineness);
    }
    return sum / total;
}

float cellBorderNoise(Vec2 at, int seed, int period) {
    float nearest = 9, second = 9;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(at)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const Vec2 site = Vec2(cell) + Vec2(tiledHash(cell, seed, period), tiledHash(cell, seed + 1, period));
        const float distance = glm::distance(at, site);
        // Has to come before `nearest` changes: with 0.5 and 0.9 so far, a distance of 0.3 moves
        // 0.5 to second place.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return std::min(second - nearest, 1.0f);
}

}  // namespace content
