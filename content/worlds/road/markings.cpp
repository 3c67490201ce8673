/*
 * Paints kerbs, dashes, arrows, chequers and parking brackets as polygons that follow the road.
 * Shapes are given as an offset across and a distance along; `polygon` turns these into points in
 * the world and sorts them into one mesh for each 63 units of road. `finish` gathers the meshes
 * into a template, so it has to come after the painting.
 */
#include <algorithm>
#include <map>

#include "content/worlds/road/road.h"

namespace content::worlds {
namespace {

constexpr float kPieceLength = 63;
constexpr float kDrawDistance = 220;
constexpr float kLift = 0.035f;
constexpr float kKerbWidth = 0.95f;
constexpr float kLineWidth = 0.26f;
constexpr float kNarrowestLane = 2.2f;  ///< No line is drawn between lanes that are closer.
constexpr int kDashPeriod = 2;          ///< In sections; a dash is one long.
constexpr float kParkingLength = 56;

/// Paints on the road. Places are an offset across it and a distance along it.
class Painter {
public:
    explicit Painter(const Site& site) : site_(site), course_(site.course) {}

    /// The corners run clockwise.
    void polygon(std::initializer_list<Vec2> places, Color color) {
        // The first corner alone decides the piece, and a polygon may reach into the next one.
        // Rounding is downwards, so a distance of -5 goes to piece -1 and not 0.
        MeshBuilder& mesh = pieces_[static_cast<int>(std::floor(places.begin()->y / kPieceLength))];

        mesh.precision = kDeckPrecision;
        std::vector<SurfacePoint> corners;
        // The lift follows the road's own up, so it also holds where the road is banked or upside
        // down.
        for (const Vec2& place : places)
            corners.push_back({course_.surface(place.y, place.x).apply(kUp * kLift), color});
        mesh.addFace(corners);
    }

    void rectangle(Vec2 low, Vec2 high, Color color) {
        polygon({low, {low.x, high.y}, high, {high.x, low.y}}, color);
    }

    void kerbs(const RoadSection& from, const RoadSection& to, Color color) {
        strip(from, to, Vec2(from.leftEdge, to.leftEdge) + kKerbWidth / 2, kKerbWidth, color);
        strip(from, to, Vec2(from.rightEdge, to.rightEdge) - kKerbWidth / 2, kKerbWidth, color);
    }

    // Lanes are paired by rank, after sorting copies at both ends, and the line runs midway
    // between neighbours. The gap is tested at `from` alone.
    void dashes(const RoadSection& from, const RoadSection& to) {
        LaneOffsets before = from.lanes, after = to.lanes;
        std::ranges::sort(before);
        std::ranges::sort(after);
        for (int lane = 1; lane < game::kLaneCount; ++lane) {
            if (before[lane] - before[lane - 1] < kNarrowestLane) continue;
            const Vec2 offsets(before[lane] + before[lane - 1], after[lane] + after[lane - 1]);
            strip(from, to, offsets / 2.0f, kLineWidth, site_.theme.road.line);
        }
    }

    void chequers(float distance, int rows) {
        const RoadSection& section = course_.sectionNear(distance);
        const float left = section.leftEdge + kKerbWidth, width = section.rightEdge - kKerbWidth - left;
        // Whole columns are stretched to fill the width: 16 / 1.3 gives 12 columns, with squares
        // of 1.33. The width must be at least 1.3, as the next line divides by the count.
        const int columns = static_cast<int>(width / 1.3f);
        const float side = width / float(columns);
        for (int i = 0; i < rows * columns; ++i) {
            const Vec2 low = Vec2(left, distance) + Vec2(i % columns, i / columns) * side;
            rectangle(low, low + side, (i % columns + i / columns) % 2 == 0 ? kWhite : kInk);
        }
    }

    /// A bracket round the nose of a car that stands at `slot`, which is looked for from `distance` on.
    void bay(const Pose& slot, float distance, Color color) {
        const auto ahead = [&] {
            const Pose road = course_.surface(distance, 0);
            return glm::conjugate(road.rotation) * (slot.position - road.position);
        };
        // `ahead` captures by reference and so sees each new distance. On a straight the first
        // step arrives; on a bend the later ones take up what is left. Its x is then the offset
        // across the road.
        for (int step = 0; step < 4; ++step) distance += ahead().z;
        const Vec2 centre(ahead().x, distance);
        rectangle(centre + Vec2(-1.45f, 2.5f), centre + Vec2(1.45f, 2.85f), color);
        for (const float x : {-1.45f, 1.27f})
            rectangle(centre + Vec2(x, -0.6f), centre + Vec2(x + 0.18f, 2.5f), color);
    }

    /// An arrowhead on each lane.
    void arrows(float distance, Color color) {
        for (const float lane : course_.sectionNear(distance).lanes) {
            // Two parallelograms share the edge behind the tip and trail back from it, 0.95 to
            // each side.
            const Vec2 tip(lane, distance + 2.4f), thickness(0, 1.3f);
            const Vec2 left = tip + Vec2(-0.95f, -2.2f), right = tip + Vec2(0.95f, -2.2f);
            polygon({left - thickness, left, tip, tip - thickness}, color);
            polygon({tip - thickness, tip, right, right - thickness}, color);
        }
    }

    Template finish() {
        // The pieces share one material, but each has a draw distance of its own.
        engine::Material paint;
        paint.depthBias = 1;
        const Ref<engine::Material> material = engine::share(paint);
        Template root("markings");
        for (auto& [index, mesh] : pieces_) {
            mesh.makeUnlit();
            addDrawn(root, mesh.build(), material).drawDistance = kDrawDistance;
        }
        return root;
    }

private:
    // `offsets` holds the strip's centre at `from` and at `to`, so one sum moves both ends.
    void strip(const RoadSection& from, const RoadSection& to, Vec2 offsets, float width, Color color) {
        const Vec2 left = offsets - width / 2, right = offsets + width / 2;
        polygon({{left[0], from.distance},
                 {left[1], to.distance},
                 {right[1], to.distance},
                 {right[0], from.distance}},
                color);
    }

    // A reference, like the course below, so the site must outlive the painter.
    const Site& site_;
    const Course& course_;
    std::map<int, MeshBuilder> pieces_;
};

}  // namespace

Template markings(const Site& site) {
    const Course& course = site.course;
    const std::span<const RoadSection> sections = course.sections();
    const float finish = course.finishLine();
    Painter painter(site);
    for (int i = 0; i + 1 < static_cast<int>(sections.size()); ++i) {
        painter.kerbs(sections[i], sections[i + 1], cycle(site.theme.road.kerb, i));
        if (i % kDashPeriod == 0 && Range{6, finish - 10}.holds(sections[i].distance))
            painter.dashes(sections[i], sections[i + 1]);
    }
    for (const Bend& bend : bendsOf(course)) {
        for (const float before : {28.0f, 21.0f, 14.0f}) {
            const float distance = bend.from - before;
            const LaneOffsets& lanes = course.sectionNear(distance).lanes;
            // Lanes are compared in their own order, unsorted, so lanes that have crossed count as
            // cramped too.
            const bool cramped = std::ranges::adjacent_find(lanes, [](float a, float b) {
                                     return b - a < kNarrowestLane;
                                 }) != lanes.end();
            if (!cramped && Range{20, finish - 20}.holds(distance))
                painter.arrows(distance, site.theme.road.sign);
        }
    }
    painter.chequers(1, 2);
    painter.chequers(finish - 3, 5);
    for (int slot = 0; slot < game::kCarCount; ++slot) {
        // The search for a slot starts near it: at 0 for the grid, and 28 past the finish for the
        // parking.
        painter.bay(course.startSlot(slot), 0, slot == 0 ? kGold : kWhite);
        // A circuit's run-out is its own grid, which has its bays already.
        if (!course.isCircuit())
            painter.bay(course.finishSlot(slot), finish + kParkingLength / 2, slot < 3 ? kGold : kWhite);
    }
    return painter.finish();
}

}  // namespace content::worlds
