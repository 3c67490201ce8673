#include "engine/render/occlusion.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kTiles = 8000;         ///< On the whole screen.
constexpr float kDepthMargin = 1.03f;  ///< Keeps decals, and whatever else lies close to a surface.
constexpr float kEdgeSlack = 0.02f;    ///< Keeps rounding from opening the edge between two triangles.
constexpr std::uint16_t kAllSamples = 0xffff;

Vec3 lowest(const Occlusion::Triangle& corners) {
    return glm::min(corners[0], glm::min(corners[1], corners[2]));
}

Vec3 highest(const Occlusion::Triangle& corners) {
    return glm::max(corners[0], glm::max(corners[1], corners[2]));
}

/// Where a triangle begins and ends in any row, and how near its plane is at any point.
class Outline {
public:
    explicit Outline(const Occlusion::Triangle& corners) : origin_(corners[0]) {
        const Vec3 normal = glm::cross(corners[1] - origin_, corners[2] - origin_);
        slope_ = -Vec2(normal) / normal.z;
        for (int corner = 0; corner < 3; ++corner) {
            const Vec2 from = corners[corner];
            const Vec2 along = Vec2(corners[(corner + 1) % 3]) - from;
            if (along.y != 0) edges_[edgeCount_++] = {from, along.x / along.y, along.y > 0};
        }
    }

    /// For each of four rows, narrows the columns from `left` to `right` to those inside the triangle, or to
    /// those that are inside it somewhere within `reach` rows of there.
    void narrow(Vec4 rows, float reach, Vec4& left, Vec4& right) const {
        for (int index = 0; index < edgeCount_; ++index) {
            const Edge& edge = edges_[index];
            const Vec4 columns = edge.from.x + edge.lean * (rows - edge.from.y);
            const float slack = kEdgeSlack + std::abs(edge.lean) * reach;
            if (edge.onTheLeft) {
                left = glm::max(left, columns - slack);
            } else {
                right = glm::min(right, columns + slack);
            }
        }
    }

    float nearnessAt(Vec2 point) const { return origin_.z + glm::dot(slope_, point - Vec2(origin_)); }

    /// The most that the nearness changes within `reach` columns and rows.
    float changeWithin(float reach) const { return reach * (std::abs(slope_.x) + std::abs(slope_.y)); }

private:
    struct Edge {
        Vec2 from;
        float lean;
        bool onTheLeft;
    };

    Vec3 origin_;
    Vec2 slope_;
    std::array<Edge, 3> edges_;
    int edgeCount_ = 0;
};

/// The samples of a tile that lie, in each of its rows, from column `first` to just before `end`.
std::uint16_t samplesBetween(glm::ivec4 first, glm::ivec4 end) {
    const glm::ivec4 rows = ((1 << glm::clamp(end, 0, 4)) - 1) & -(1 << glm::clamp(first, 0, 4));
    return rows.x | rows.y << 4 | rows.z << 8 | rows.w << 12;
}

/// From the middle of a tile to the first samples of its neighbours.
constexpr float kTileReach = 2.5f;

Vec2 middleOfTile(int column, int row) {
    return Vec2(column, row) * 4.0f + 1.5f;
}

}  // namespace

void Occlusion::clear(float aspect) {
    static_assert(kTileSide == Vec4::length(), "the rows of a tile are worked on as one vector");
    tileCount_ = glm::max(glm::sqrt(Vec2(kTiles * aspect, kTiles / aspect)), 1.0f);
    nearness_.assign(tileCount_.x * tileCount_.y, 0);
    patchwork_.assign(nearness_.size(), {});
}

Occlusion::TileRange Occlusion::tilesAround(Vec2 low, Vec2 high) const {
    // Whatever lies between two samples needs both.
    return {glm::ivec2(glm::clamp(low, Vec2(0), corner())) / kTileSide,
            glm::ivec2(glm::clamp(high + 1.0f, Vec2(0), corner())) / kTileSide};
}

void Occlusion::cover(const Triangle& triangle) {
    const Vec3 low = lowest(triangle);
    const Vec3 high = highest(triangle);
    const Outline outline(triangle);
    const float change = outline.changeWithin(kTileReach);
    const TileRange tiles = tilesAround(low, high);
    for (int row = tiles.first.y; row <= tiles.last.y; ++row) {
        const Vec4 rows = Vec4(0, 1, 2, 3) + static_cast<float>(row * kTileSide);
        Vec4 left(0);
        Vec4 right(corner().x);
        outline.narrow(rows, 0, left, right);

        glm::ivec4 first(std::numeric_limits<std::int16_t>::max());
        glm::ivec4 end(0);
        for (int each = 0; each < kTileSide; ++each) {
            if (!(left[each] <= right[each] && low.y <= rows[each] && rows[each] <= high.y)) continue;
            first[each] = static_cast<int>(std::ceil(left[each]));
            end[each] = static_cast<int>(right[each]) + 1;
        }
        const auto [leftmost, solidFrom] = std::minmax({first.x, first.y, first.z, first.w});
        const auto [solidEnd, rightmost] = std::minmax({end.x, end.y, end.z, end.w});
        for (int column = leftmost / kTileSide; column * kTileSide < rightmost; ++column) {
            const int start = column * kTileSide;
            const bool solid = solidFrom <= start && start + kTileSide <= solidEnd;
            coverTile(row * tileCount_.x + column,
                      solid ? kAllSamples : samplesBetween(first - start, end - start),
                      std::max(low.z, outline.nearnessAt(middleOfTile(column, row)) - change));
        }
    }
}

void Occlusion::coverTile(int tile, std::uint16_t samples, float nearness) {
    if (nearness <= nearness_[tile] || samples == 0) return;
    if (samples == kAllSamples) {
        nearness_[tile] = nearness;
        return;
    }
    Patchwork& patchwork = patchwork_[tile];
    patchwork.nearness = patchwork.samples == 0 ? nearness : std::min(patchwork.nearness, nearness);
    patchwork.samples |= samples;
    if (patchwork.samples != kAllSamples) return;
    nearness_[tile] = std::max(nearness_[tile], patchwork.nearness);
    patchwork.samples = 0;
}

bool Occlusion::hides(Vec3 low, Vec3 high) const {
    if (!(high.x >= 0 && high.y >= 0 && low.x <= corner().x && low.y <= corner().y)) return true;
    const float nearest = high.z * kDepthMargin;
    const TileRange tiles = tilesAround(low, high);
    for (int row = tiles.last.y; row >= tiles.first.y; --row) {
        for (int column = tiles.first.x; column <= tiles.last.x; ++column) {
            if (nearness_[row * tileCount_.x + column] <= nearest) return false;
        }
    }
    return true;
}

bool Occlusion::hides(const Triangle& triangle) const {
    const Vec3 low = lowest(triangle);
    const Vec3 high = highest(triangle);
    if (hides(low, high)) return true;
    if (std::min(high.x - low.x, high.y - low.y) < 2 * kTileSide) return false;  // Its box says enough.

    const Outline outline(triangle);
    const float change = outline.changeWithin(kTileReach);
    const TileRange tiles = tilesAround(low, high);
    for (int row = tiles.last.y; row >= tiles.first.y; --row) {
        Vec4 left(std::max(low.x, 0.0f));
        Vec4 right(std::min(high.x, corner().x));
        outline.narrow(Vec4(middleOfTile(0, row).y), kTileReach, left, right);
        if (left.x > right.x) continue;
        const TileRange run = tilesAround(Vec2(left.x), Vec2(right.x));
        for (int column = run.first.x; column <= run.last.x; ++column) {
            const float nearest = std::min(high.z, outline.nearnessAt(middleOfTile(column, row)) + change);
            if (nearness_[row * tileCount_.x + column] <= std::max(nearest, low.z) * kDepthMargin)
                return false;
        }
    }
    return true;
}

}  // namespace engine
