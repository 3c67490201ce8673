/*
 * Turns the course's sections into the road's slab: a paved top, glowing rails, side walls and an
 * underside. `trimsOf` first works out colour, thickness and lane layout for the whole course, so
 * that its blurs run across the borders of pieces. `deck` then cuts the course into pieces, and
 * for each level of detail a Piece writes the top into one builder and the rest into another. The
 * levels go to two renderers per piece, finest first. The markings are added last as a child.
 */
#include <algorithm>

#include "content/tracks/spine.h"
#include "content/worlds/patterns.h"
#include "content/worlds/road/road.h"
#include "content/worlds/world.h"

namespace content::worlds {
namespace {

// The section strides in `kDetails` are 1, 2 and 6, which divide this evenly, so the rows of a
// full piece are equally spaced at each level.
constexpr int kPieceSections = 18;
constexpr Vec2 kPatternSize{2, 7};  ///< Lanes across, and units along.

constexpr float kThinSlab = 0.3f;
constexpr float kSheen = 0.42f;
constexpr float kDrawDistance = 1400;
constexpr int kLastPoint = RoadSection::kPointCount - 1;

struct Detail {
    float belowPixels = 0;  ///< See `MeshRenderer::Coarser`.
    int sectionStride = 1;
    int pointStride = 1;
    float precision = kDeckPrecision;
};

// Order matters: addLevel takes the first entry as the main mesh and the others as coarser ones.
// Point strides must divide `kLastPoint`, or the last column would miss the road's right edge.
constexpr std::array<Detail, 3> kDetails{{{0, 1, 1}, {5, 2, 2, 1.0f / 16}, {1.8f, 6, 4, 1.0f / 8}}};

/// What the deck's look needs to know of a section beyond its shape.
struct Trim {
    Color surface{1};
    float depth = kSlabDepth;
    Vec2 lanes{0};  ///< The offset of their middle, and the width of each.
};

std::vector<Trim> trimsOf(const Site& site) {
    const RoadStyle& style = site.theme.road;
    std::vector<float> daring, depths;
    std::vector<Vec2> lanes;
    for (const RoadSection& section : site.course.sections()) {
        // Looks 5 below the road; where the corridor does not admit that point, the slab has to be
        // thin.
        const bool overRoad = !site.corridor.admits(section.centre - section.up * 5.0f, 3);
        const auto [leftmost, rightmost] = std::ranges::minmax(section.lanes);
        // An up vector below 0.8 means a tilt of more than about 37 degrees.
        daring.push_back(section.up.y < 0.8f ? 1 : 0);
        // The negative depth makes the blur thin the slab sooner on the way in. An even mix of
        // both kinds comes to 0, which `kThinSlab` then lifts to 0.3.
        depths.push_back(overRoad ? -kSlabDepth : kSlabDepth);
        lanes.emplace_back((leftmost + rightmost) / 2,
                           std::max((rightmost - leftmost) / (game::kLaneCount - 1), 2.6f));
    }
    daring = blur(daring, 4);
    depths = blur(depths, 2);
    lanes = blur(lanes, 3);

    std::vector<Trim> trims;
    for (std::size_t i = 0; i < daring.size(); ++i) {
        trims.push_back({glm::mix(cycle(style.surfaces, site.variant), style.stunt, daring[i]),
                         std::max(depths[i], kThinSlab), lanes[i]});
    }
    return trims;
}

/// A run of sections, in full or with only some of its sections and points.
class Piece {
public:
    // Keeps references to the site's style and to `trims`, so both must outlive the piece.
    Piece(const Site& site, const std::vector<Trim>& trims, int first, int last, const Detail& detail)
        : style_(site.theme.road), sections_(site.course.sections()), trims_(trims), detail_(detail) {
        for (int i = first; i < last; i += detail.sectionStride) rows_.push_back(i);
        // The last section is always added, whatever the stride, so that a piece ends exactly
        // where the next begins. From 90 to 95 with a stride of 6 the rows are 90 and 95.
        rows_.push_back(last);
    }

    void addSurface(MeshBuilder& mesh) const {
        mesh.glow = 0.45f + 0.55f * style_.glow;
        mesh.cutBehind = true;  // As the road's collider is.
        mesh.addSheet(
            rowCount(), kLastPoint / detail_.pointStride + 1, [&](int row, int column) -> SurfacePoint {
                const RoadSection& section = sections_[rows_[row]];
                const Trim& trim = trims_[rows_[row]];
                const int point = column * detail_.pointStride;
                const float offset =
                    std::lerp(section.leftEdge, section.rightEdge, float(point) / kLastPoint);
                // Rail light tints just the two outermost points. A coarser level has wider
                // columns, over which the tint would spread further, so it is weakened by the
                // stride.
                const float spill =
                    point % kLastPoint == 0 ? 0.45f * style_.glow / float(detail_.pointStride) : 0;
                // Measured from the middle of the lanes: with lanes 3 wide, an offset of 6 is two
                // lanes or one pattern across, and a distance of 14 is two patterns along.
                const Vec2 uv = Vec2((offset - trim.lanes.x) / trim.lanes.y, section.distance) / kPatternSize;
                return {section.points[point], glm::mix(trim.surface, style_.railLights[point > 0], spill),
                        glm::round(uv * 256.0f) / 256.0f};
            });
    }

    void addBody(MeshBuilder& mesh) const {
        const Color body = style_.body;
        for (const float side : {-1.0f, 1.0f}) {
            const Color light = style_.railLights[side > 0], gleam = glm::mix(light, kWhite, 0.6f);
            std::vector<ProfilePoint> rail{
                {{0, 0}, light}, {{0.3f, 0.8f}, light}, {{kRailWidth, 0.4f}, light}};
            // These two colours are set by index, so they must come before the insertion, which
            // shifts the crest from 1 to 2.
            if (detail_.sectionStride == 1) {
                rail[0].color = shaded(body, 0.8f);
                rail[1].color = gleam;
                rail.insert(rail.begin() + 1, {{0.04f, 0.5f}, light});
            }

            sweep(mesh, side, rail);

            sweep(mesh, side,
                  {{{kRailWidth, 0.4f}, body}, {{kRailWidth - 0.2f, -kSlabDepth}, shaded(body, 0.8f)}});
        }
        const auto belly = [&](std::initializer_list<int> columns, Color color) {
            mesh.addSheet(rowCount(), static_cast<int>(columns.size()), [&](int row, int column) {
                // Uses the section's index rather than the row's, so that the ribs alternate at
                // the same places along the road at each level.
                const float rib = rows_[row] / 2 % 2 == 0 ? 0.92f : 0.76f;
                return SurfacePoint{underside(rows_[row], columns.begin()[column]), shaded(color, rib)};
            });
        };
        // The coarsest level makes do with one strip. The finer ones repeat columns 1 and 3 in
        // adjoining strips, which keeps the border between body and steel sharp.
        if (detail_.pointStride > 2) return belly({0, 2, 4}, body);
        belly({0, 1}, body);
        belly({1, 2, 3}, style_.steel);
        belly({3, 4}, body);
    }

    /// Closes the slab at the first or last row.
    void addEnd(MeshBuilder& mesh, int index) const {
        for (int column = 0; column < 4; ++column) {
            // Steps over every second point from the right, to pair each with the same column of
            // `underside`.
            const auto top = [&](int k) {
                return SurfacePoint{sections_[index].points[kLastPoint - 2 * k], style_.body};
            };
            const auto bottom = [&](int k) { return SurfacePoint{underside(index, k), style_.body}; };
            addLeaf(mesh, {bottom(column), top(column), top(column + 1), bottom(column + 1)});
        }
    }

private:
    /// Outwards from an edge of the road, and up from it.
    struct ProfilePoint {
        Vec2 place;
        Color color;
    };

    int rowCount() const { return static_cast<int>(rows_.size()); }

    Vec3 atEdge(int index, float side, Vec2 place) const {
        // Profiles are written for a full slab. Where the depth is 0.3, a height of -kSlabDepth
        // becomes -0.3, while rails above the road keep their size.
        const float height = place.y < 0 ? place.y * trims_[index].depth / kSlabDepth : place.y;
        return edgeOf(sections_[index], side).apply({side * place.x, height, 0});
    }

    /// Five columns, from the right to the left.
    Vec3 underside(int index, int column) const {
        // The outer columns must match the lower end of the side wall in addBody, or a gap would
        // open along the edge.
        if (column % 4 == 0) return atEdge(index, column == 0 ? 1 : -1, {kRailWidth - 0.2f, -kSlabDepth});
        const RoadSection& section = sections_[index];
        const int point = kLastPoint - 2 * column;
        return section.points[point] - section.normals[point] * trims_[index].depth * 1.3f;
    }

    void sweep(MeshBuilder& mesh, float side, std::vector<ProfilePoint> profile) const {
        // Mirroring the profile to the left side would turn its faces inside out; reversing the
        // order of its points turns them back.
        if (side < 0) std::ranges::reverse(profile);
        mesh.addSheet(rowCount(), static_cast<int>(profile.size()), [&](int row, int column) {
            return SurfacePoint{atEdge(rows_[row], side, profile[column].place), profile[column].color};
        });
    }

    const RoadStyle& style_;
    std::span<const RoadSection> sections_;
    const std::vector<Trim>& trims_;
    Detail detail_;
    std::vector<int> rows_;
};

void addLevel(engine::MeshRenderer& renderer, const Detail& detail, const MeshBuilder& mesh) {
    if (renderer.mesh) {
        renderer.coarser.push_back({detail.belowPixels, mesh.build()});
    } else {
        renderer.mesh = mesh.build();
    }
}

}  // namespace

Template deck(const Site& site) {
    engine::Material paving;
    paving.sheen = kSheen;
    paving.texture = patternTexture(site.theme.road.pattern);
    const Ref<engine::Material> paved = engine::share(paving);

    Template root(kDeckName);
    const std::vector<Trim> trims = trimsOf(site);
    const int end = static_cast<int>(trims.size()) - 1;
    for (int first = 0; first < end; first += kPieceSections) {
        const int last = std::min(first + kPieceSections, end);
        // Vertices are shifted by `-origin` and the renderers stand at `origin`, so the two cancel
        // out and coordinates within a piece stay small.
        const Vec3 origin = glm::round(site.course.sections()[(first + last) / 2].centre);
        engine::MeshRenderer& top = addDrawn(root, nullptr, paved, {origin});
        engine::MeshRenderer& sides = addDrawn(root, nullptr, paintedMaterial(), {origin});
        top.drawDistance = sides.drawDistance = kDrawDistance;
        for (const Detail& detail : kDetails) {
            const Piece piece(site, trims, first, last, detail);
            MeshBuilder surface;
            surface.pose.position = -origin;
            surface.precision = detail.precision;
            // Copied while `surface` is still empty, to take over its pose and precision without
            // any paving.
            MeshBuilder body = surface;
            piece.addSurface(surface);
            piece.addBody(body);
            for (const int index : {first, last}) {
                // True for the first and last section of the course, not for borders between
                // pieces. A circuit has no open ends to close.
                if (index % end == 0 && !site.course.isCircuit()) piece.addEnd(body, index);
            }
            body.makeUnlit();
            addLevel(top, detail, surface);
            addLevel(sides, detail, body);
        }
    }
    root.addChild(markings(site));
    return root;
}

}  // namespace content::worlds
