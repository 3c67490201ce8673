/*
 * Draws solid triangles into a grid of tiles, each 4 by 4 samples, and then tells whether a shape
 * lies wholly behind them. Every tile keeps one nearness, which errs towards far for covers, while
 * the shapes under test err towards near, so that doubt leaves a shape visible. The grid has to be
 * sized by clearing it before anything is covered or tested, and a test knows only the covers that
 * came before it.
 */
#include "engine/render/occlusion.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTiles = 8000;       ///< On the whole screen.
constexpr float kEdgeSlack = 0.02f;  ///< Keeps rounding from opening the edge between two triangles.
constexpr std::uint16_t kAllSamples = 0xffff;

/// From the middle of a tile to the first samples of its neighbours.
constexpr float kTileReach = 2.5f;

// One value for each of a tile's four rows, worked on together.
using Rows [[gnu::vector_size(16)]] = float;
using RowBits [[gnu::vector_size(16)]] = int;

// Samples lie at whole numbers: tile 2 holds columns 8 to 11, and its middle is 9.5.
Vec2 middleOfTile(int column, int row) {
    return Vec2(column, row) * 4.0f + 1.5f;
}

/// For each of four rows, the columns from `left` to `right`.
struct Spans {
    Rows left;
    Rows right;

    /// Those of the tile that begins at `column`.
    std::uint16_t samplesFrom(float column) const {
        // Bit 4 * row + column stands for a sample. A comparison gives all ones or zero in each
        // row, so it keeps or drops that row's bit. In the tile at column 8, a second row that
        // spans 9.2 to 20 keeps steps 2 and 3: bits 6 and 7.
        constexpr RowBits kFirstOfRow{1, 1 << 4, 1 << 8, 1 << 12};
        const auto at = [&](int step) {
            return (left <= column + step) & (right >= column + step) & kFirstOfRow << step;
        };
        const RowBits bits = at(0) | at(1) | at(2) | at(3);
        return bits[0] | bits[1] | bits[2] | bits[3];
    }
};

/// Where a triangle begins and ends in any row, and how near its plane is at any point.
class Outline {
public:
    explicit Outline(const Occlusion::Triangle& corners) : origin_(corners[0]) {
        const Vec3 normal = glm::cross(corners[1] - origin_, corners[2] - origin_);
        // How much the nearness changes per column and per row, from the equation of the plane
        // through the corners.
        slope_ = -Vec2(normal) / normal.z;
        for (int corner = 0; corner < 3; ++corner) {
            const Vec2 from = corners[corner];
            const Vec2 along = Vec2(corners[(corner + 1) % 3]) - from;
            // A level edge bounds no row from the side, so it is left out. As the corners run
            // clockwise, an edge that rises has the inside on its right.
            if (along.y != 0) edges_[edgeCount_++] = {from, along.x / along.y, along.y > 0};
        }
    }

    /// The columns from `left` to `right` that are inside the triangle somewhere within `reach` of each row.
    [[gnu::always_inline]] Spans spans(Rows rows, float reach, float left, float right) const {
        Spans inside{Rows{} + left, Rows{} + right};
        for (int index = 0; index < edgeCount_; ++index) {
            const Edge& edge = edges_[index];
            const Rows columns = edge.from.x + edge.lean * (rows - edge.from.y);
            // Within `reach` rows an edge shifts by its lean times that: a lean of 0.5 and a reach
            // of 2.5 widen the span by 1.25, plus the fixed slack.
            const float slack = kEdgeSlack + std::abs(edge.lean) * reach;
            if (edge.onTheLeft) {
                inside.left = columns - slack > inside.left ? columns - slack : inside.left;
            } else {
                inside.right = columns + slack < inside.right ? columns + slack : inside.right;
            }
        }
        return inside;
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

}  // namespace

void Occlusion::clear(float aspect) {
    static_assert(kTileSide == sizeof(Rows) / sizeof(float));
    // Stored as whole numbers, rounded down: an aspect of 2 gives 126 by 63 tiles, and the last
    // sample is at (503, 251).
    tileCount_ = glm::max(glm::sqrt(Vec2(kTiles * aspect, kTiles / aspect)), 1.0f);
    corner_ = tileCount_ * kTileSide - 1;
    nearness_.assign(tileCount_.x * tileCount_.y, 0);
    patchwork_.assign(nearness_.size(), {});
}

void Occlusion::cover(const Triangle& triangle) {
    const auto [low, high] = boxOf(triangle);
    const Outline outline(triangle);
    const float change = outline.changeWithin(kTileReach);
    const TileRange tiles = tilesAround(low, high);
    const float beyond = corner_.x + 1;
    for (int row = tiles.first.y; row <= tiles.last.y; ++row) {
        const Rows rows = Rows{0, 1, 2, 3} + static_cast<float>(row * kTileSide);
        Spans spans = outline.spans(rows, 0, 0, corner_.x);
        // The outline knows nothing of level edges, so rows above or below the triangle are ruled
        // out here.
        const RowBits touched = (spans.left <= spans.right) & (rows >= low.y) & (rows <= high.y);
        // An untouched row gets an empty span that cannot win the minimum or maximum below. If all
        // four are untouched, the loop starts past the last column and ends at 0, so it does not
        // run.
        spans = {touched ? spans.left : beyond, touched ? spans.right : -1};

        const float left =
            std::min(std::min(spans.left[0], spans.left[1]), std::min(spans.left[2], spans.left[3]));
        const float right =
            std::max(std::max(spans.right[0], spans.right[1]), std::max(spans.right[2], spans.right[3]));
        const int last = static_cast<int>(right) / kTileSide;
        for (int column = static_cast<int>(left) / kTileSide; column <= last; ++column) {
            const int tile = row * tileCount_.x + column;
            // The least nearness that the cover can have in this tile: the plane may drop below
            // the farthest corner, but the triangle does not.
            const float nearness = std::max(low.z, outline.nearnessAt(middleOfTile(column, row)) - change);
            if (nearness > nearness_[tile]) coverTile(tile, spans.samplesFrom(column * kTileSide), nearness);
        }
    }
}

inline void Occlusion::coverTile(int tile, std::uint16_t samples, float nearness) {
    if (samples == 0) return;
    if (samples == kAllSamples) {
        nearness_[tile] = nearness;
        return;
    }
    Patchwork& patchwork = patchwork_[tile];
    // The first piece replaces what an earlier patchwork left behind. After that the farthest
    // counts: halves at 0.5 and 0.4 make a whole tile at 0.4.
    patchwork.nearness = patchwork.samples == 0 ? nearness : std::min(patchwork.nearness, nearness);
    patchwork.samples |= samples;
    if (patchwork.samples != kAllSamples) return;
    // A whole cover may have come nearer while the pieces were gathering, so the tile must not
    // fall back.
    nearness_[tile] = std::max(nearness_[tile], patchwork.nearness);
    patchwork.samples = 0;
}

// The finer test, for triangles whose box was not hidden but is at least two tiles wide and high.
// It visits just the tiles near the outline, not the box's empty corners.
bool Occlusion::hidesShape(const Triangle& triangle) const {
    const auto [low, high] = boxOf(triangle);
    const Outline outline(triangle);
    const float change = outline.changeWithin(kTileReach);
    const TileRange tiles = tilesAround(low, high);
    for (int row = tiles.last.y; row >= tiles.first.y; --row) {
        // All four lanes hold the tile's middle row, so the first speaks for them; the reach takes
        // in the rest of the tile.
        const Spans spans = outline.spans(Rows{} + middleOfTile(0, row).y, kTileReach, std::max(low.x, 0.0f),
                                          std::min(high.x, corner_.x));
        if (spans.left[0] > spans.right[0]) continue;
        const TileRange run = tilesAround(Vec2(spans.left[0]), Vec2(spans.right[0]));
        for (int column = run.first.x; column <= run.last.x; ++column) {
            // The opposite of covering: the most nearness that the shape can have here, though no
            // more than its nearest corner.
            const float nearest = std::min(high.z, outline.nearnessAt(middleOfTile(column, row)) + change);
            // With the margin, a cover at depth 10 hides only what is deeper than 10.3.
            if (nearness_[row * tileCount_.x + column] <= std::max(nearest, low.z) * kDepthMargin)
                return false;
        }
    }
    return true;
}

}  // namespace engine
