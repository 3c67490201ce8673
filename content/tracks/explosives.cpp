#include "content/tracks/explosives.h"

#include <algorithm>

#include "engine/core/random.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kClearOfStart = 220;
constexpr float kClearOfFinish = 130;
constexpr float kLeastRowGap = 90;
constexpr float kLeastLaneGap = 2.9f;
constexpr float kLargestCut =
    1.2f;  ///< Where cars cut a corner by more, it is not plain which lane is blocked.
constexpr float kLeastUpright = 0.8f;  ///< The y of the road's up.

constexpr float kLeastLevel = 0.62f;  ///< The same at the sides of a trough.

constexpr float kWarning = 75;  ///< A row is in sight from this far before it: about a second.
constexpr float kEyeHeight = 6;
constexpr float kViewAside = 0.4f;   ///< The tangent of the angle to the side of a portrait screen,
constexpr float kViewAbove = 0.17f;  ///< and to its top, from the road's own forward.
constexpr float kWarningStep = 7;

/// Whether the chase camera, riding over `eye`, has the top of something at `row` on the screen with no crest
/// between.
bool inSight(const Course& course, const RoadSection& eye, const RoadSection& row) {
    const Vec3 from = eye.centre + eye.up * kEyeHeight - eye.forward * 9.0f;
    const Vec3 line = row.centre + row.up - from;
    const float ahead = glm::dot(line, eye.forward);
    if (std::abs(glm::dot(line, eye.right)) > ahead * kViewAside ||
        glm::dot(line, eye.up) > ahead * kViewAbove)
        return false;
    for (float distance = eye.distance; distance < row.distance; distance += kWarningStep) {
        const RoadSection& section = course.sectionNear(distance);
        const Vec3 passing = from + engine::project(section.centre - from, line);
        if (glm::dot(passing - section.centre, section.up) < 0) return false;
    }
    return true;
}

bool isFair(const Course& course, const RoadSection& row) {
    if (row.distance < kClearOfStart || row.distance > course.finishLine() - kClearOfFinish) return false;
    if (std::ranges::any_of(row.normals, [](Vec3 normal) { return normal.y < kLeastLevel; })) return false;
    for (int lane = 0; lane < game::kLaneCount; ++lane) {
        if (std::abs(row.racingLines[lane] - row.lanes[lane]) > kLargestCut) return false;
    }
    for (float back = 0; back <= kWarning; back += kWarningStep) {
        const RoadSection& section = course.sectionNear(row.distance - back);
        if (section.up.y < kLeastUpright || (back > kWarningStep && !inSight(course, section, row)))
            return false;
        for (int lane = 1; lane < game::kLaneCount && back < kWarning / 3; ++lane) {
            if (section.racingLines[lane] - section.racingLines[lane - 1] < kLeastLaneGap) return false;
        }
    }
    return true;
}

/// Each new row goes where it is farthest from the others and from the ends, which spreads them evenly.
std::vector<float> chooseRows(const Course& course, std::size_t wanted) {
    std::vector<float> fair;
    for (const RoadSection& section : course.sections()) {
        if (isFair(course, section)) fair.push_back(section.distance);
    }
    std::vector<float> rows;
    const auto room = [&](float distance) {
        float nearest = std::min(distance, course.finishLine() - distance);
        for (float row : rows) nearest = std::min(nearest, std::abs(row - distance));
        return nearest;
    };
    while (rows.size() < wanted && !fair.empty()) {
        const float best = std::ranges::max(fair, {}, room);
        if (room(best) < kLeastRowGap) break;
        rows.push_back(best);
    }
    std::ranges::sort(rows);
    return rows;
}

}  // namespace

std::vector<ExplosiveSite> explosiveSites(const Course& course) {
    const int wanted = 4 + course.mapIndex() * 2 / 5;
    const std::vector<float> rows = chooseRows(course, 4 + course.mapIndex() / 5);
    const int pairs = wanted - static_cast<int>(rows.size());

    // The lanes take turns, in an order of the map's own, so no lane is safe all the way.
    std::array<int, game::kLaneCount> order{0, 1, 2, 3};
    engine::Random random(course.mapIndex());
    for (int i = game::kLaneCount - 1; i > 0; --i) std::swap(order[i], order[random.range(0, i + 1)]);

    std::vector<ExplosiveSite> sites;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const bool pair = row >= std::ssize(rows) - pairs;  // The pairs come late in the race.
        for (int count = pair ? 2 : 1; count > 0; --count) {
            const int lane = order[sites.size() % order.size()];
            sites.push_back({rows[row], lane,
                             course.surface(rows[row], course.sectionNear(rows[row]).racingLines[lane])});
        }
    }
    return sites;
}

}  // namespace content
