/*
 * Works out the height of land and sea from the course's road and a style, and turns it into
 * triangles. The constructor first gathers points of the road, since both `sample` and `at`
 * measure from them. It then splits a large square into ever smaller ones towards the road, takes
 * the ground at one place in each, and joins the places into facets. `at` gives the shape itself,
 * while `drawnAt` reads the flat facets, which is what an object must stand on to touch the land
 * as drawn.
 */
#include "content/worlds/land/relief.h"

#include <algorithm>

#include "content/kit/noise.h"
#include "content/worlds/land/triangulation.h"

namespace content::worlds {
namespace {

constexpr float kFinestFacet = 23;
constexpr float kFacetGrowth = 0.15f;  ///< Units of facet for each unit from the road.
constexpr float kValleyHalfWidth = 42;
constexpr float kValleyDepth = 24;  ///< At least, below the road.
constexpr float kValleySlope = 1.15f;
constexpr float kSeaSlope = 0.25f;
constexpr Range kFadeOut{1000, 2100};  ///< From the road; the land sinks away to leave the skyline in view.

Vec2 plan(Vec3 point) {
    return {point.x, point.z};
}

float wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Flattens the first part of each step and steepens the rest, without a break since 0.12 + 0.88 =
// 1. With steps of 10, a height of 25 becomes 20.6 and one of 29 about 28.5.
float terraced(float height, float step) {
    if (step == 0 || height <= 0) return height;
    const float part = glm::fract(height / step);
    return step * (std::floor(height / step) + 0.12f * part + 0.88f * glm::smoothstep(0.6f, 1.0f, part));
}

}  // namespace

// `style` is kept by reference and must outlive the relief. Seeds of two maps differ by a multiple
// of 7, so the offsets 3 and 5 used below never give one map's seed to another.
Relief::Relief(const Course& course, const LandStyle& style)
    : style_(style), seed_(course.mapIndex() * 7 + 1) {
    Vec2 middle(0);
    for (std::size_t i = 0; i < course.sections().size(); i += 5)
        road_.push_back(course.sections()[i].centre);
    // The loop takes every fifth section and may miss the last, which must count or the land could
    // rise into the road's end.
    road_.push_back(course.sections().back().centre);
    for (const Vec3& point : road_) {
        lowest_ = std::min(lowest_, point.y);
        middle += plan(point) / float(road_.size());
    }

    Random random(seed_);
    std::vector<Vec2> places;
    sample(glm::round(middle), 8192, random, places);
    std::vector<Ground> grounds;
    // Kept in step with `places`, so that the triangles' indices serve both lists.
    for (const Vec2& place : places) grounds.push_back(at(place));
    for (const auto& [a, b, c] : triangulate(places)) {
        // A facet stays if even one corner is within reach, so the rim is ragged but has no bites
        // out of it.
        if (std::min({grounds[a].fromRoad, grounds[b].fromRoad, grounds[c].fromRoad}) > kReach) continue;
        facets_.push_back({grounds[a], grounds[b], grounds[c]});
        boxes_.emplace_back(glm::min(places[a], glm::min(places[b], places[c])),
                            glm::max(places[a], glm::max(places[b], places[c])));
    }
}

void Relief::sample(Vec2 centre, float side, Random& random, std::vector<Vec2>& places) const {
    float fromRoad = INFINITY;
    for (const Vec3& point : road_) fromRoad = std::min(fromRoad, glm::distance(centre, plan(point)));
    const float finest = style_.peaks > 0 ? kFinestFacet : 4 * kFinestFacet;
    // Sides are halved from 8192. Right beside the road 32 is still too large and 16 is taken;
    // from 60 units away 32 will do, as 23 + 0.15 * 60 = 32.
    if (side <= finest + kFacetGrowth * fromRoad) {
        // At most 0.36 of the side, so each place stays inside its own square and no two can
        // coincide.
        const Vec2 jitter{random.range(-0.36f, 0.36f), random.range(-0.36f, 0.36f)};
        places.push_back(glm::round(centre + jitter * side));
        return;
    }
    for (const Vec2& quarter : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        sample(centre + quarter * side / 4.0f, side / 2, random, places);
    }
}

/// From 0 to 1, and about evenly spread.
float Relief::hills(Vec2 place) const {
    const Vec2 at = place / style_.wavelength;
    const float round = (fractalNoise(at, 4, seed_) - 0.5f) * 1.9f + 0.5f;
    float sharp = 0;
    for (const float fineness : {1.0f, 2.3f}) {
        // Crests run where the noise passes 0.5 and fall away on both sides. Dividing by 1.43,
        // about 1 + 1 / 2.3, brings the two weights back to a sum of 1.
        sharp += (1 - std::abs(valueNoise(at * fineness, seed_ + 3) - 0.5f) * 2.6f) / fineness / 1.43f;
    }
    return std::lerp(round, sharp, style_.ridges);
}

Ground Relief::at(Vec2 place) const {
    float fromRoad = INFINITY, valley = INFINITY, basin = INFINITY, level = 0, weights = 0;
    for (const Vec3& point : road_) {
        const float distance = glm::distance(place, plan(point));
        // The 1e4 keeps the weight finite on the road itself and evens it out nearby: a point 100
        // away counts a quarter as much as one at 0.
        const float weight = 1 / glm::pow(distance * distance + 1e4f, 2.0f);
        fromRoad = std::min(fromRoad, distance);
        valley = std::min(valley, point.y + kValleySlope * std::max(0.0f, distance - kValleyHalfWidth));
        basin = std::min(basin, point.y + kSeaSlope * distance);
        level += weight * point.y;
        weights += weight;
    }
    level /= weights;

    const float presence = 1 - glm::smoothstep(kFadeOut.low, kFadeOut.high, fromRoad);
    // The sea may follow a climbing road, but `basin` holds it down near any lower stretch: a road
    // point 100 away lets it rise no more than 25 above that point.
    const float seaRise = style_.seaFollows * presence * (std::min(basin, level) - lowest_);
    const float sea = std::round(lowest_ + seaRise - style_.drop);
    if (style_.peaks == 0) return {place, sea, -Ground::kDeep, fromRoad};

    // Below 0 is sea bed, and 1 is the highest hill. With a sea share of 0.4, hills of 0.7 give
    // 0.5.
    const float share = (hills(place) - style_.seaShare) / (1 - style_.seaShare);
    const float peaks = presence * (style_.peaks + style_.peaksFollow * (level - lowest_ - seaRise));
    const float headroom = valley - sea - kValleyDepth * (1 + fractalNoise(place / 70.0f, 2, seed_ + 5));
    // Hills ease into the valley's roof instead of being cut off by it, and meet the sea at a gentle slope.
    const float free = peaks * share * std::min(0.3f + 2 * share, 1.0f);
    const float roof = std::max(headroom, 1.0f);
    // Sea bed reaches full depth at a share of -0.4. On land, tanh leaves low hills nearly as they
    // are and bends high ones under the roof: with a roof of 100, 30 becomes 29 and 200 becomes
    // 96.
    const float altitude = share < 0 ? std::max(share * 2.5f, -1.0f) * Ground::kDeep
                                     : terraced(roof * std::tanh(free / roof), style_.terrace);
    return {place, sea, std::round(altitude * 4) / 4, fromRoad};
}

std::optional<Ground> Relief::drawnAt(Vec2 place) const {
    for (std::size_t i = 0; i < facets_.size(); ++i) {
        const engine::Vec4 box = boxes_[i];
        if (place.x < box.x || place.x > box.z || place.y < box.y || place.y > box.w) continue;
        const auto& [a, b, c] = facets_[i];
        // Each corner's share is the area of the triangle opposite it over the whole. Dividing by
        // the signed area makes the shares positive inside whichever way the corners run.
        const Vec3 share =
            Vec3(wedge(b.place - place, c.place - place), wedge(c.place - place, a.place - place),
                 wedge(a.place - place, b.place - place)) /
            wedge(b.place - a.place, c.place - a.place);
        if (std::min({share.x, share.y, share.z}) < 0) continue;
        const auto blend = [&](float Ground::*field) {
            return glm::dot(share, Vec3(a.*field, b.*field, c.*field));
        };
        return Ground{place, blend(&Ground::sea), blend(&Ground::altitude), blend(&Ground::fromRoad)};
    }
    return std::nullopt;
}

}  // namespace content::worlds
