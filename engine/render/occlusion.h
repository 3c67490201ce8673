// A coarse record of how near the solid things are that cover each part of the screen. Points are given as
// column, row and nearness, which is one over the depth: all three are linear across a triangle. Coverage is
// sampled about every other pixel of a phone's screen, so a slit narrower than that may count as closed.
#pragma once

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
    Vec2 corner() const { return Vec2(tileCount_ * kTileSide - 1); }

    void cover(const Triangle& triangle);

    /// Whether all of the box from `low` to `high` is off the screen or behind what was covered.
    bool hides(Vec3 low, Vec3 high) const;
    bool hides(const Triangle& triangle) const;

private:
    static constexpr int kTileSide = 4;  ///< Samples.

    /// A cover that is being pieced together from triangles that each take only some of a tile's samples.
    struct Patchwork {
        float nearness = 0;  ///< Of the farthest piece.
        std::uint16_t samples = 0;
    };

    struct TileRange {
        glm::ivec2 first, last;
    };

    TileRange tilesAround(Vec2 low, Vec2 high) const;
    void coverTile(int tile, std::uint16_t samples, float nearness);

    glm::ivec2 tileCount_{0};
    std::vector<float> nearness_;  ///< Of the farthest point of each tile's whole cover; 0 if it has none.
    std::vector<Patchwork> patchwork_;
};

}  // namespace engine
