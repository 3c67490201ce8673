/*
 * Turns the four lanes of a map into one smooth road and answers where a distance and an offset
 * lie on it. Loft fits a height profile to each station of the spine, drives a car along each
 * lane, and derives the edges and surface points from both. The constructor then adds a lead-in
 * and a run-out, and last of all fills in normals and curvature. From then on the sections stay
 * fixed, and the queries find theirs through locate, which needs them in order of rising distance.
 */
#include "content/tracks/course.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/spine.h"
#include "engine/core/error.h"
#include "game/paths/mapdata.h"

namespace content {
namespace {

using engine::Pose;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kShoulder = 2.6f;  ///< From the outermost car's centre to the edge.
constexpr float kHalfWidthAtLeast = 6;
constexpr float kLookAhead = 15;  ///< A car heads for the first lane point that is farther than this.
constexpr float kLeadIn = 49;     ///< Road behind the start line.
constexpr float kCircuitLeadIn = 28;
constexpr float kRunOut = 77;       ///< Road beyond the finish line.
constexpr float kCircuitGap = 120;  ///< A course that ends nearer than this to its start is closed up.

// Slot 0 stands 24 behind the start line and each further slot 4.2 ahead of it, so slot 5 is at 5
// * 4.2 - 24 = -3. The depth must stay below both lead-ins, or the grid would begin behind the
// road.
constexpr float kGridDepth = 24;
constexpr float kGridRow = 4.2f;
constexpr float kWinnerSlot = 48;
constexpr float kFinishRow = 6;

/// The height of the surface across the road: a cubic through the lanes that goes on straight beyond them.
struct Profile {
    static constexpr float kUnit = 6;  ///< Offsets are divided by this, to keep the fit well conditioned.

    // Coefficients of 1, x, x squared and x cubed, where x is the offset divided by kUnit.
    Vec4 terms{0};
    Vec2 span{0};  ///< The offsets of the outermost lanes.

    static Vec4 powers(float offset) {
        const float x = offset / kUnit;
        return {1, x, x * x, x * x * x};
    }

    /// The stiffness keeps the road flat where lanes are too close together to give it a shape.
    static Profile through(const Station& station) {
        // The constant term has no stiffness, so the road is not pulled towards height 0. The
        // other three keep the matrix invertible even when all the lanes share one offset.
        constexpr Vec4 kStiffness{0, 0.02f, 0.04f, 0.25f};
        engine::Mat4 normal(0);
        Vec4 moments(0);
        Vec2 span(station.lanes[0].x);
        for (int term = 0; term < 4; ++term) normal[term][term] = kStiffness[term];
        for (const Vec2& lane : station.lanes) {
            // Sums the normal equations of a least-squares fit, so the cubic passes near the lanes
            // rather than exactly through them.
            normal += glm::outerProduct(powers(lane.x), powers(lane.x));
            moments += powers(lane.x) * lane.y;
            span = {std::min(span.x, lane.x), std::max(span.y, lane.x)};
        }
        return {glm::inverse(normal) * moments, span};
    }

    // The derivative of the cubic by offset, hence the second division by kUnit: with terms.y =
    // 0.6 and no higher terms the slope is 0.6 / 6 = 0.1. Beyond the outermost lanes it stays at
    // the value it has there.
    float slope(float offset) const {
        const float x = std::clamp(offset, span.x, span.y) / kUnit;
        return (terms.y + x * (2 * terms.z + 3 * x * terms.w)) / kUnit;
    }

    // Outside the span the edge's slope carries the height on, since a cubic would soon swing far
    // up or down there. Both parts agree at the edge, so there is no step.
    float height(float offset) const {
        const float inside = std::clamp(offset, span.x, span.y);
        return glm::dot(terms, powers(inside)) + slope(offset) * (offset - inside);
    }
};

std::vector<Profile> smoothProfiles(const std::vector<Station>& stations) {
    std::vector<Profile> profiles;
    std::vector<Vec4> terms;
    for (const Station& station : stations)
        terms.push_back(profiles.emplace_back(Profile::through(station)).terms);
    // Only the coefficients are blended along the road. Each profile keeps the span of its own
    // station.
    terms = blur(terms, 1.2f);
    for (std::size_t i = 0; i < profiles.size(); ++i) profiles[i].terms = terms[i];
    return profiles;
}

/// Drives one lane the way a car does, and notes the offset at which it passes each station.
std::vector<float> racingLine(std::span<const Vec3> lane, const std::vector<Station>& stations,
                              const std::vector<Profile>& profiles) {
    constexpr float kStride = 0.5f;
    std::vector<float> offsets;
    Vec3 car = lane.front();
    std::size_t target = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& station = stations[i];
        // The car strides until it passes the station's plane. The limit of 40 strides, or 20
        // units, ends the loop if it cannot get there, as when it circles the last lane point
        // short of the plane.
        for (int stride = 0; stride < 40 && glm::dot(car - station.centre, station.forward) < 0; ++stride) {
            while (target + 1 < lane.size() && glm::distance(car, lane[target]) <= kLookAhead) ++target;
            car += engine::directionOr(lane[target] - car, station.forward) * kStride;
        }
        const Vec2 place = station.place(car);
        const float slope = profiles[i].slope(place.x);
        const Vec3 normal = station.up - station.right * slope;
        // Puts the car back on the surface along the normal, whose squared length is 1 + slope *
        // slope. With slope 1 and a gap of 2 it moves 1 up and 1 to the left, where the tangent is
        // also 1 lower, so they meet. The sideways part changes the offset, which is why the place
        // is taken again below.
        car += normal * ((profiles[i].height(place.x) - place.y) / (1 + slope * slope));
        offsets.push_back(station.place(car).x);
    }
    return offsets;
}

/// Widens each entry to the widest of its neighbours, then rounds the steps off.
std::vector<Vec2> easeEdges(const std::vector<Vec2>& edges) {
    constexpr int kReach = 6;
    // Signed, because i - kReach goes below zero for the first entries.
    const int count = static_cast<int>(edges.size());
    std::vector<Vec2> widest = edges;
    for (int i = 0; i < count; ++i) {
        for (int j = std::max(0, i - kReach); j < std::min(count, i + kReach + 1); ++j) {
            // Reads from the untouched edges, so a wide spot spreads by kReach entries and no
            // farther.
            widest[i] = {std::min(widest[i].x, edges[j].x), std::max(widest[i].y, edges[j].y)};
        }
    }
    // A lone wide spot is by now a plateau of 13 entries, so rounding takes far less off its
    // middle than it would off the bare spot.
    return blur(widest, kReach / 2.0f);
}

std::vector<RoadSection> loft(const game::MapPath& map) {
    const std::vector<Station> stations = traceSpine(map);
    const std::vector<Profile> profiles = smoothProfiles(stations);
    std::vector<RoadSection> sections(stations.size());
    // The least width is the starting value, and lanes and racing lines can only push the edges
    // outwards from it.
    std::vector<Vec2> edges(stations.size(), {-kHalfWidthAtLeast, kHalfWidthAtLeast});
    for (int lane = 0; lane < game::kLaneCount; ++lane) {
        const std::vector<float> line = racingLine(map.roads[lane].data, stations, profiles);
        for (std::size_t i = 0; i < stations.size(); ++i) {
            sections[i].lanes[lane] = stations[i].lanes[lane].x;
            sections[i].racingLines[lane] = line[i];
            for (const float offset : {sections[i].lanes[lane], line[i]}) {
                // The shoulder is measured along the slanted surface, but offsets run straight
                // across. At slope 0.75 the 2.6 units become 2.6 / 1.25 = 2.08 of offset.
                const float shoulder = kShoulder / std::hypot(1.0f, profiles[i].slope(offset));
                edges[i] = {std::min(edges[i].x, offset - shoulder), std::max(edges[i].y, offset + shoulder)};
            }
        }
    }
    edges = easeEdges(edges);

    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& station = stations[i];
        RoadSection& section = sections[i];
        section.distance = station.distance;
        // The station's centre is the lanes' middle and may lie off the surface, so it is moved
        // onto it. The points below start from the station's centre again, or this height would
        // count twice.
        section.centre = station.centre + station.up * profiles[i].height(0);
        section.forward = station.forward;
        section.right = station.right;
        section.up = station.up;
        section.leftEdge = edges[i].x;
        section.rightEdge = edges[i].y;
        for (int k = 0; k < RoadSection::kPointCount; ++k) {
            const float offset =
                std::lerp(edges[i].x, edges[i].y, static_cast<float>(k) / (RoadSection::kPointCount - 1));
            section.points[k] =
                station.centre + station.right * offset + station.up * profiles[i].height(offset);
        }
    }
    return sections;
}

/// `section` carried straight on by `length`, which may be negative.
RoadSection carried(RoadSection section, float length) {
    section.distance += length;
    section.centre += section.forward * length;
    for (Vec3& point : section.points) point += section.forward * length;
    // No car was driven over the added road, so its racing lines are simply the lanes.
    section.racingLines = section.lanes;
    return section;
}

/// A section on the smooth way from one to another, `share` of the way along.
RoadSection between(const RoadSection& from, const RoadSection& to, float share) {
    const float length = glm::distance(from.centre, to.centre);
    const float eased = glm::smoothstep(0.0f, 1.0f, share);
    // Both ends are carried straight to the same place along the gap, one forwards and one
    // backwards. Easing from the first to the second makes the road leave along one direction and
    // arrive along the other, without a kink.
    const RoadSection early = carried(from, length * share), late = carried(to, length * (share - 1));
    // The distance is that of the early section, so it goes on rising even when the road leads
    // back to the start of a circuit.
    RoadSection section = early;
    section.centre = glm::mix(early.centre, late.centre, eased);
    section.forward = glm::normalize(glm::mix(from.forward, to.forward, eased));
    section.up = glm::normalize(glm::mix(from.up, to.up, eased));
    section.right = glm::normalize(glm::cross(section.up, section.forward));
    section.leftEdge = std::lerp(from.leftEdge, to.leftEdge, eased);
    section.rightEdge = std::lerp(from.rightEdge, to.rightEdge, eased);
    for (int k = 0; k < RoadSection::kPointCount; ++k)
        section.points[k] = glm::mix(early.points[k], late.points[k], eased);
    for (int k = 0; k < game::kLaneCount; ++k)
        section.lanes[k] = std::lerp(from.lanes[k], to.lanes[k], eased);
    section.racingLines = section.lanes;
    return section;
}

void addEnds(std::vector<RoadSection>& sections, bool circuit) {
    // Copies, because inserting into the vector would leave references dangling.
    const RoadSection first = sections.front(), last = sections.back();
    for (float back = kSpineStep; back <= (circuit ? kCircuitLeadIn : kLeadIn); back += kSpineStep) {
        sections.insert(sections.begin(), carried(first, -back));
    }
    // Taken after the lead-in is in place, so a circuit closes on the rear end of the lead-in and
    // not on the start line.
    const RoadSection end = circuit ? sections.front() : carried(last, kRunOut);
    const float steps = std::ceil(glm::distance(last.centre, end.centre) / kSpineStep);
    for (float step = 1; step <= steps; ++step) sections.push_back(between(last, end, step / steps));
}

/// Fills in what follows from the neighbouring sections: the normals and the curvature.
void shade(std::vector<RoadSection>& sections) {
    constexpr int kLastPoint = RoadSection::kPointCount - 1;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        RoadSection& section = sections[i];
        const RoadSection& before = sections[i > 0 ? i - 1 : i];
        const RoadSection& after = sections[std::min(i + 1, sections.size() - 1)];
        // The difference of two unit vectors is about the angle between them in radians: 0.1 over
        // 7 units gives 5.73 / 7 = 0.82 degrees a unit. At either end of the road the section
        // stands in for its missing neighbour.
        const Vec3 turn = glm::degrees(after.forward - before.forward) / (after.distance - before.distance);
        section.bend = glm::dot(turn, section.right);
        section.pitch = glm::dot(turn, section.up);
        for (int k = 0; k <= kLastPoint; ++k) {
            const Vec3 across =
                section.points[std::min(k + 1, kLastPoint)] - section.points[std::max(k - 1, 0)];
            section.normals[k] = glm::normalize(glm::cross(after.points[k] - before.points[k], across));
        }
    }
}

}  // namespace

Course::Course(int mapIndex)
    : mapIndex_(mapIndex), sections_(loft(engine::at(game::Mapdata::mapPaths(), mapIndex))) {
    // The finish and the gap must be read before addEnds, after which the last section is the end
    // of the run-out. The shading comes last because it needs the added neighbours.
    finishLine_ = sections_.back().distance;
    circuit_ = glm::distance(sections_.front().centre, sections_.back().centre) < kCircuitGap;
    addEnds(sections_, circuit_);
    shade(sections_);
}

std::pair<std::size_t, float> Course::locate(float distance) const {
    const float lap = sections_.back().distance - sections_.front().distance;
    // Wraps by one lap at most. Whatever still lies outside is held at the nearest end by the
    // clamp below.
    if (circuit_ && distance > sections_.back().distance) distance -= lap;
    if (circuit_ && distance < sections_.front().distance) distance += lap;
    // Leaving out the first and last sections keeps both next[-1] and *next valid for any
    // distance. With sections at 0, 3.5 and 7, a distance of 4.2 gives index 1 and share 0.2.
    const auto next = std::ranges::upper_bound(sections_.begin() + 1, sections_.end() - 1, distance, {},
                                               &RoadSection::distance);
    const RoadSection& before = next[-1];
    const float share = (distance - before.distance) / (next->distance - before.distance);
    return {next - sections_.begin() - 1, std::clamp(share, 0.0f, 1.0f)};
}

const RoadSection& Course::sectionNear(float distance) const {
    const auto [index, share] = locate(distance);
    return sections_[share < 0.5f ? index : index + 1];
}

Pose Course::surface(float distance, float offset) const {
    const auto [index, share] = locate(distance);
    Vec3 position(0), normal(0), forward(0);
    for (const auto& [section, weight] :
         {std::pair{&sections_[index], 1 - share}, {&sections_[index + 1], share}}) {
        // Each section maps the offset between its own edges. With edges at -8 and 8, offset 3
        // gives 11 / 16 * 8 = 5.5, halfway through cell 5.
        const float across = (offset - section->leftEdge) / (section->rightEdge - section->leftEdge) *
                             (RoadSection::kPointCount - 1);
        // Only the cell is clamped, not the part, so an offset beyond an edge carries the
        // outermost cell's points straight on.
        const int k = std::clamp(static_cast<int>(across), 0, RoadSection::kPointCount - 2);
        const float part = across - static_cast<float>(k);
        position += weight * glm::mix(section->points[k], section->points[k + 1], part);
        normal += weight * engine::lerp(section->normals[k], section->normals[k + 1], part);
        forward += weight * section->forward;
    }
    return {position, engine::lookRotation(forward - engine::project(forward, normal), normal)};
}

Pose Course::startSlot(int slot) const {
    // Staggered, so that the camera behind the player sees every rival.
    constexpr std::array<int, game::kCarCount> kLanes{1, 2, 0, 3, 1, 2};
    // The lead-in repeats the lanes of the first section, so their offsets at the start line hold
    // for the whole grid.
    return surface(static_cast<float>(slot) * kGridRow - kGridDepth,
                   sectionNear(0).lanes[engine::at(kLanes, slot)]);
}

Pose Course::finishSlot(int slot) const {
    // In single file: cars that arrive abreast then never have to cross one another's way.
    return surface(finishLine_ + kWinnerSlot - static_cast<float>(slot) * kFinishRow, 0);
}

Pose Course::finishCamera() const {
    const Vec3 eye = surface(finishLine_ + 12, 0).apply({4, 8.5f, 0});
    // Aimed short of the cars, which lifts them clear of the result card.
    return {eye, engine::lookRotation(surface(finishLine_ + 24, 1.8f).position - eye)};
}

}  // namespace content
