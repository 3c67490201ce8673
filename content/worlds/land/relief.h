// The shape of the land under and around a course. It rises with the road, but always stays well below it.
#pragma once

#include "content/tracks/course.h"
#include "content/worlds/theme.h"

namespace content::worlds {

/// The land at one place on the plan.
struct Ground {
    Vec2 place{0};       ///< x and z.
    float sea = 0;       ///< The level of the sea here.
    float altitude = 0;  ///< Of the land above the sea; under it, down to -`kDeep`.
    float fromRoad = 0;  ///< On the plan.

    static constexpr float kDeep = 24;

    Vec3 onLand() const { return {place.x, sea + altitude, place.y}; }
    Vec3 onSea() const { return {place.x, sea, place.y}; }
    float top() const { return sea + std::max(altitude, 0.0f); }
};

class Relief {
public:
    Relief(const Course& course, const LandStyle& style);

    Ground at(Vec2 place) const;

    /// Triangles that face up, small beside the road and large far from it, out to `kReach`.
    const std::vector<std::array<Ground, 3>>& facets() const { return facets_; }

    /// The point of the facets above or below `place`.
    std::optional<Ground> drawnAt(Vec2 place) const;

    static constexpr float kReach = 2900;

private:
    float hills(Vec2 place) const;
    void sample(Vec2 centre, float side, Random& random, std::vector<Vec2>& places) const;

    const LandStyle& style_;
    int seed_;
    std::vector<Vec3> road_;
    float lowest_ = INFINITY;
    std::vector<std::array<Ground, 3>> facets_;
    std::vector<engine::Vec4> boxes_;  ///< Of each facet on the plan: least x and z, then greatest.
};

}  // namespace content::worlds
