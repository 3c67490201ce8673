// A smooth, closed shell lofted along z through a few stations: a car's body, its cabin, a scoop. Only the
// right half is described and built.
#pragma once

#include <array>
#include <vector>

#include "content/cars/body/detail.h"
#include "engine/core/math.h"

namespace content {

struct Station {
    float z = 0;
    float halfWidth = 0;
    float floor = 0;
    float shoulder = 0;  ///< The height at which the flank turns into the top.
    float crown = 0;     ///< How far the middle of the top rises above the shoulder; negative for a valley.
};

/// A point of the cross-section, in shares of a station's half width, of its flank's height and of its crown.
using SectionPoint = engine::Vec3;

/// From the foot of the flank up and over to the middle of the top.
using Section = std::vector<SectionPoint>;

/// How a hull is closed beyond its first or its last station.
struct HullEnd {
    float round = 0.04f;  ///< The radius of the edge.
    float bulge = 0;      ///< How far the middle stands out beyond the corners.
    float rake = 0;       ///< How far the foot stands out beyond the top.
};

struct Hull {
    Section section;
    std::vector<Station> stations;  ///< At least two, from the tail to the nose.
    HullEnd tail;
    HullEnd nose;
    float tumblehome = 0;  ///< How far the flank leans in for each unit of height.
};

/// A round opening in the flank, with upright sides below its middle.
struct Arch {
    float z = 0;
    float height = 0;
    float radius = 0;
};

struct SkinPoint {
    engine::Vec3 position{0};
    engine::Vec3 normal{0};
};

/// Convex polygons, which face the way their corners run clockwise.
using Skin = std::vector<std::vector<SkinPoint>>;

/// The triangles of the right half, without an underside.
Skin loft(const Hull& hull, Detail detail, const std::vector<Arch>& arches = {});

/// The hull between its stations; beyond them, the nearer end.
Station stationAt(const Hull& hull, float z);

/// How far out the flank is at that place.
float flankAt(const Hull& hull, float z, float height);

}  // namespace content
