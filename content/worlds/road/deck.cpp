#include <algorithm>

#include "content/tracks/spine.h"
#include "content/worlds/patterns.h"
#include "content/worlds/road/road.h"
#include "content/worlds/world.h"

namespace content::worlds {
namespace {

constexpr int kPieceSections = 24;
constexpr int kDistantStride = 3;
constexpr float kDetailDistance = 190;
constexpr float kPatternLength = 7;
constexpr float kThinSlab = 0.3f;
constexpr int kLastPoint = RoadSection::kPointCount - 1;

/// What the deck's look needs to know of a section beyond its shape.
struct Trim {
    Color surface{1};
    float depth = kSlabDepth;
    float laneWidth = 0;
};

std::vector<Trim> trimsOf(const Site& site) {
    const RoadStyle& style = site.theme.road;
    std::vector<float> daring, depths, laneWidths;
    for (const RoadSection& section : site.course.sections()) {
        const bool overRoad = !site.corridor.admits(section.centre - section.up * 5.0f, 3);
        const auto [leftmost, rightmost] = std::ranges::minmax(section.lanes);
        daring.push_back(section.up.y < 0.8f ? 1 : 0);
        depths.push_back(overRoad ? -kSlabDepth : kSlabDepth);
        laneWidths.push_back(std::max((rightmost - leftmost) / (game::kLaneCount - 1), 2.6f));
    }
    daring = blur(daring, 4);
    depths = blur(depths, 2);
    laneWidths = blur(laneWidths, 3);

    std::vector<Trim> trims;
    for (std::size_t i = 0; i < daring.size(); ++i) {
        trims.push_back({glm::mix(cycle(style.surfaces, site.variant), style.stunt, daring[i]), std::max(depths[i], kThinSlab), laneWidths[i]});
    }
    return trims;
}

/// A run of sections, in full or with only some of its sections and points.
class Piece {
public:
    Piece(const Site& site, const std::vector<Trim>& trims, int first, int last, bool distant)
        : style_(site.theme.road), sections_(site.course.sections()), trims_(trims), distant_(distant) {
        for (int i = first; i < last; i += distant ? kDistantStride : 1) rows_.push_back(i);
        rows_.push_back(last);
    }

    void addSurface(MeshBuilder& mesh) const {
        const int stride = distant_ ? kLastPoint / 2 : 1;
        mesh.glow = style_.glow;
        mesh.addSheet(rowCount(), kLastPoint / stride + 1, [&](int row, int column) -> SurfacePoint {
            const RoadSection& section = sections_[rows_[row]];
            const Trim& trim = trims_[rows_[row]];
            const int point = column * stride;
            const float offset = std::lerp(section.leftEdge, section.rightEdge, float(point) / kLastPoint);
            const bool edge = !distant_ && (point == 0 || point == kLastPoint);
            const Color color = edge ? glm::mix(trim.surface, style_.railLights[point > 0], 0.25f * style_.glow) : trim.surface;
            const Vec2 uv(offset / trim.laneWidth, section.distance / kPatternLength);
            return {section.points[point], color, glm::round(uv * 128.0f) / 128.0f};
        });
    }

    void addBody(MeshBuilder& mesh) const {
        for (const float side : {-1.0f, 1.0f}) {
            const Color light = style_.railLights[side > 0];
            mesh.glow = 0.35f + 0.4f * style_.glow;
            sweep(mesh, side, {{{0, 0}, shaded(style_.body, 0.7f)}, {{0.1f, 0.5f}, style_.body}});
            mesh.glow = 1;
            if (distant_) {
                sweep(mesh, side, {{{0.1f, 0.5f}, light}, {{0.35f, 0.9f}, light}, {{kRailWidth, 0.4f}, light}});
            } else {
                sweep(mesh, side, {{{0.1f, 0.5f}, light}, {{0.24f, 0.78f}, glm::mix(light, kWhite, 0.65f)}, {{0.5f, 0.78f}, light}, {{kRailWidth, 0.4f}, light}});
            }
            mesh.glow = 0.2f + 0.3f * style_.glow;
            sweep(mesh, side, {{{kRailWidth, 0.4f}, style_.body}, {{kRailWidth - 0.2f, -kSlabDepth}, shaded(style_.body, 0.85f)}});
        }
        mesh.addSheet(rowCount(), 5, [&](int row, int column) { return underside(rows_[row], column); });
    }

    /// Closes the slab at the first or last row.
    void addEnd(MeshBuilder& mesh, int index) const {
        for (int column = 0; column < 4; ++column) {
            const auto top = [&](int k) { return SurfacePoint{sections_[index].points[kLastPoint - 2 * k], style_.body}; };
            addLeaf(mesh, {underside(index, column), top(column), top(column + 1), underside(index, column + 1)});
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
        const float height = place.y < 0 ? place.y * trims_[index].depth / kSlabDepth : place.y;
        return edgeOf(sections_[index], side).apply({side * place.x, height, 0});
    }

    /// Five columns, from the right to the left.
    SurfacePoint underside(int index, int column) const {
        if (column % 4 == 0) return {atEdge(index, column == 0 ? 1 : -1, {kRailWidth - 0.2f, -kSlabDepth}), style_.body};
        const RoadSection& section = sections_[index];
        const int point = kLastPoint - 2 * column;
        return {section.points[point] - section.normals[point] * trims_[index].depth * 1.3f, column == 2 ? style_.steel : shaded(style_.body, 0.8f)};
    }

    void sweep(MeshBuilder& mesh, float side, std::vector<ProfilePoint> profile) const {
        if (side < 0) std::ranges::reverse(profile);
        mesh.addSheet(rowCount(), static_cast<int>(profile.size()), [&](int row, int column) {
            return SurfacePoint{atEdge(rows_[row], side, profile[column].place), profile[column].color};
        });
    }

    const RoadStyle& style_;
    std::span<const RoadSection> sections_;
    const std::vector<Trim>& trims_;
    bool distant_;
    std::vector<int> rows_;
};

}  // namespace

Template deck(const Site& site) {
    engine::Material paving;
    paving.texture = patternTexture(site.theme.road.pattern);
    const Ref<engine::Material> surfaceMaterial = engine::share(paving);

    Template root(kDeckName);
    const std::vector<Trim> trims = trimsOf(site);
    const int end = static_cast<int>(trims.size()) - 1;
    for (int first = 0; first < end; first += kPieceSections) {
        const int last = std::min(first + kPieceSections, end);
        for (const bool distant : {false, true}) {
            const Piece piece(site, trims, first, last, distant);
            MeshBuilder surface, body;
            piece.addSurface(surface);
            piece.addBody(body);
            for (const int index : {first, last}) {
                if (index % end == 0 && !site.course.isCircuit()) piece.addEnd(body, index);
            }
            for (const auto& [mesh, material] : {std::pair(&surface, surfaceMaterial), {&body, paintedMaterial()}}) {
                // The two levels overlap a little, as their bounds differ and a gap would show.
                engine::MeshRenderer& renderer = addDrawn(root, mesh->build(), material);
                renderer.drawFrom = distant ? kDetailDistance - 2 : 0;
                renderer.drawDistance = distant ? site.theme.air.fogEnd : kDetailDistance;
            }
        }
    }
    root.addChild(markings(site));
    return root;
}

}  // namespace content::worlds
