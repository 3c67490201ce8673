// A coarse record of how near the solid things are that cover each part of the screen. Points are given as
// column, row and nearness, which is one over the depth: all three are linear across a triangle. Coverage is
// sampled about every other pixel of a phone's screen, so a slit narrower than that may count as closed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Occlusion {
public:
    /// The corners run clockwise.
    using Triangle = std::array<Vec3, 3>;

    /// Starts with nothing covered, on a screen whose width over its height is `aspect`.
    void clear(float aspect);

    /// The column and row of the screen's top right corner; the bottom left one is (0, 0).
    Vec2 corner() const { return corner_; }

    void cover(const Triangle& triangle);

    /// Whether all of the box from `low` to `high` is off the screen or behind what was covered.
    bool hides(Vec3 low, Vec3 high) const;
    bool hides(const Triangle& triangle) const;

private:
    static constexpr int kTileSide = 4;  ///< Samples.
    static constexpr float kDepthMargin =
        1.03f;  ///< Keeps decals, and whatever else lies close to a surface.

    /// A cover that is being pieced together from triangles that each take only some of a tile's samples.
    struct Patchwork {
        float nearness = 0;  ///< Of the farthest piece.
        std::uint16_t samples = 0;
    };

    struct TileRange {
        glm::ivec2 first, last;
    };

    static std::pair<Vec3, Vec3> boxOf(const Triangle& corners) {
        const auto& [a, b, c] = corners;
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }

    /// Whatever lies between two samples needs the tiles of both.
    TileRange tilesAround(Vec2 low, Vec2 high) const {
        const auto tileAt = [&](Vec2 point) {
            return glm::ivec2(glm::clamp(point, Vec2(0), corner_) / float{kTileSide});
        };
        return {tileAt(low), tileAt(high + 1.0f)};
    }

    bool hidesShape(const Triangle& triangle) const;
    void coverTile(int tile, std::uint16_t samples, float nearness);

    glm::ivec2 tileCount_{0};
    Vec2 corner_{0};
    std::vector<float> nearness_;  ///< Of the farthest point of each tile's whole cover; 0 if it has none.
    std::vector<Patchwork> patchwork_;
};

inline bool Occlusion::hides(Vec3 low, Vec3 high) const {
    if (!(high.x >= 0 && high.y >= 0 && low.x <= corner_.x && low.y <= corner_.y)) return true;
    const float nearest = high.z * kDepthMargin;
    const TileRange tiles = tilesAround(low, high);
    for (int row = tiles.last.y; row >= tiles.first.y; --row) {
        for (int column = tiles.first.x; column <= tiles.last.x; ++column) {
            if (nearness_[row * tileCount_.x + column] <= nearest) return false;
        }
    }
    return true;
}

inline bool Occlusion::hides(const Triangle& triangle) const {
    const auto [low, high] = boxOf(triangle);
    if (hides(low, high)) return true;
    const bool boxSaysEnough = std::min(high.x - low.x, high.y - low.y) < 2 * kTileSide;
    return !boxSaysEnough && hidesShape(triangle);
}

}  // namespace engine
