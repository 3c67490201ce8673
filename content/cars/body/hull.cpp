/*
 * Turns a few stations and one cross-section into the triangles of a shell. loft lays a grid over
 * it, with ribs along z from ribsOf and steps around the section, and pointAt works out each grid
 * point through positionAt, which blends the stations, shapes the section and bends whatever lies
 * beyond them into the rounded ends. An arch is cut by starting its ribs higher up the flank, not
 * by removing triangles afterwards. flankAt measures the same surface, so parts placed by it meet
 * the hull. The define has to come before the first GLM header, as the gtx ones refuse to compile
 * without it.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "content/cars/body/hull.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

// A place on a hull is given by `along` and `around`. Between the end stations `along` is z; the next unit
// beyond either is the rounded edge, and the one after that the end's face, up to its middle. `around` counts
// the points of the section, and -1 is the middle of the underside.

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Serves as the step for the differences behind the normals, as the tolerance of the search for a
// height, and as the gap between an arch and the whole ribs beside it.
constexpr float kNudge = 0.004f;
constexpr float kFaceMiddle = 2;

// Below 0 the foot of the flank slides in to the middle: at -0.25 its x is 0.75 of the full share.
// Past the last point the section is mirrored, so the curve crosses the top without a crease. Of 9
// points, 7.5 uses points 6, 7 and 8 and point 7 mirrored.
SectionPoint sectionAt(const Section& section, float around) {
    if (around < 0) return section.front() * Vec3(1 + around, 1, 1);
    const int last = static_cast<int>(section.size()) - 1;
    const auto point = [&](int i) {
        return i > last ? section[2 * last - i] * Vec3(-1, 1, 1) : section[std::max(i, 0)];
    };
    const int i = std::min(static_cast<int>(around), last - 1);
    return glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), around - float(i));
}

Vec3 positionAt(const Hull& hull, float along, float around) {
    const Station station = stationAt(hull, along);
    const SectionPoint share = sectionAt(hull.section, around);
    const float rise = (station.shoulder - station.floor) * share.y;
    Vec2 at((station.halfWidth - hull.tumblehome * rise) * share.x,
            station.floor + rise + station.crown * share.z);
    // stationAt clamps z to the stations, so any difference left over is the way into an end.
    const float beyond = std::abs(along - station.z);
    if (beyond == 0) return {at, station.z};

    const bool isNose = along > station.z;
    const HullEnd& end = isNose ? hull.nose : hull.tail;
    const Vec2 half(station.halfWidth,
                    (station.shoulder + std::min(station.crown, 0.0f) - station.floor) / 2);
    const Vec2 middle(0, station.floor + half.y);
    // The first unit beyond is a quarter turn: the cosine draws the outline in while the sine
    // pushes it out. With a round of 0.04 and a half width of 0.9, the widest point has come in by
    // 0.04 when the turn is complete. From there to 2 the ring shrinks to a point.
    const float turn = std::min(beyond, 1.0f) * glm::half_pi<float>();
    const Vec2 inset = glm::min(Vec2(end.round, end.round * 0.6f) / half, 0.7f) * (1 - std::cos(turn));
    at = middle + (at - middle) * (1.0f - inset) * std::min(kFaceMiddle - beyond, 1.0f);

    // The offset runs from -1 to 1 across the end. The bulge is full in the middle and gone at the
    // sides. A rake of 0.2 adds 0.2 at the foot, 0.1 halfway and 0 at the top; a negative one
    // turns this round without pulling the foot inwards.
    const Vec2 offset = (at - middle) / half;
    const float depth =
        end.round + end.bulge * (1 - offset.x * offset.x) + (std::abs(end.rake) - end.rake * offset.y) / 2;
    return {at, station.z + (isNose ? depth : -depth) * std::sin(turn)};
}

SkinPoint pointAt(const Hull& hull, float along, float around) {
    // The middle of a face has no tangents of its own, and the underside must not bend the flank's normals.
    const float reach = kFaceMiddle - 4 * kNudge;
    const float u = glm::clamp(along, hull.stations.front().z - reach, hull.stations.back().z + reach);
    const float v = around < 0 ? around : std::max(around, kNudge);
    const Vec3 forwards = positionAt(hull, u + kNudge, v) - positionAt(hull, u - kNudge, v);
    const Vec3 upwards = positionAt(hull, u, v + kNudge) - positionAt(hull, u, v - kNudge);
    // The order of the product decides the side: on an upright flank, up times forwards is +x,
    // which is outwards.
    return {positionAt(hull, along, around),
            glm::normalize(glm::cross(glm::normalize(upwards), glm::normalize(forwards)))};
}

/// Where the flank reaches `height`, or the shoulder if it never does.
float aroundAtHeight(const Hull& hull, float z, float height) {
    // The search halves the stretch from the foot to the first point at full height, and relies on
    // the flank rising all the way. For a shoulder at point 5 it takes 11 halvings to get within
    // 0.004. A height below the foot gives 0.
    const auto shoulder = std::ranges::find_if(hull.section, [](SectionPoint at) { return at.y >= 1; });
    float low = 0;
    auto high = static_cast<float>(shoulder - hull.section.begin());
    while (high - low > kNudge) {
        const float middle = (low + high) / 2;
        (positionAt(hull, z, middle).y < height ? low : high) = middle;
    }
    return low;
}

struct Rib {
    float along = 0;
    float firstAround = 0;  ///< Whatever lies before this is cut away.
};

/// How far beyond its last station each rib of an end lies. A race shows tails far more than noses.
std::vector<float> endSteps(const HullEnd& end, Detail detail, bool isTail) {
    // Rake does not count here, since a slanted face is still flat and needs no more ribs.
    const bool flat = end.bulge == 0 && end.round <= HullEnd().round;
    if (detail == Detail::Showroom) {
        if (flat) return {0.5f, 1, kFaceMiddle};
        return {0.2f, 0.4f, 0.6f, 0.8f, 1, 1.25f, 1.6f, kFaceMiddle};
    }
    if (flat) return {kFaceMiddle};
    if (detail == Detail::Distant) return {0.85f, kFaceMiddle};
    if (isTail) return {0.5f, 1, 1.4f, kFaceMiddle};
    return {0.5f, 1, kFaceMiddle};
}

std::vector<Rib> ribsOf(const Hull& hull, Detail detail, const std::vector<Arch>& arches) {
    const float tail = hull.stations.front().z, nose = hull.stations.back().z;
    std::vector<Rib> ribs;
    const auto addRib = [&](float z) {
        const auto opens = [&](const Arch& arch) { return std::abs(z - arch.z) < arch.radius + kNudge; };
        // The end ribs begin at the middle of the underside, to match those of the faces beyond
        // them. The others begin at the foot of the flank.
        if (std::ranges::none_of(arches, opens)) ribs.push_back({z, z == tail || z == nose ? -1.0f : 0.0f});
    };
    for (std::size_t i = 0; i + 1 < hull.stations.size(); ++i) {
        const float from = hull.stations[i].z, length = hull.stations[i + 1].z - from;
        // Rounding up keeps each gap within the limit: in a race, 0.8 between two stations becomes
        // 2 steps of 0.4.
        const float steps = std::ceil(length / byDetail(detail, 0.16f, 0.55f, 2.0f));
        for (float step = 0; step < steps; ++step) addRib(from + length * step / steps);
    }
    addRib(nose);

    const int archSteps = byDetail(detail, 12, 5, 3);
    for (const Arch& arch : arches) {
        // A whole rib just outside each side of the arch keeps the cut from slanting away to the
        // next rib of the body.
        for (const float side : {-1.0f, 1.0f}) ribs.push_back({arch.z + side * (arch.radius + kNudge)});
        for (int step = 0; step <= archSteps; ++step) {
            const float angle = glm::pi<float>() * float(step) / float(archSteps);
            const float z = arch.z + arch.radius * std::cos(angle);
            ribs.push_back({z, aroundAtHeight(hull, z, arch.height + arch.radius * std::sin(angle))});
        }
    }

    for (const float beyond : endSteps(hull.tail, detail, true)) ribs.push_back({tail - beyond, -1});
    for (const float beyond : endSteps(hull.nose, detail, false)) ribs.push_back({nose + beyond, -1});
    // loft joins each rib to the next one, but arches and ends were appended out of order.
    std::ranges::sort(ribs, {}, &Rib::along);
    return ribs;
}

// Triangles without area are common here: steps below a cut fall together, and so does every step
// at the middle of a face. A later normalize of their cross product, as in the test of which way a
// polygon faces, would give no usable normal.
void addTriangle(Skin& skin, const SkinPoint& a, const SkinPoint& b, const SkinPoint& c) {
    constexpr float kSliver = 1e-6f;
    if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) > kSliver) {
        skin.push_back({a, b, c});
    }
}

}  // namespace

Skin loft(const Hull& hull, Detail detail, const std::vector<Arch>& arches) {
    const auto last = static_cast<float>(hull.section.size() - 1);
    const float stride = byDetail(detail, 0.5f, 1.0f, 2.0f);
    std::vector<float> arounds{-1};
    for (float around = 0; around < last; around += stride) arounds.push_back(around);
    arounds.push_back(last);

    const std::vector<Rib> ribs = ribsOf(hull, detail, arches);
    const auto at = [&](std::size_t rib, std::size_t step) {
        // Steps below the cut are all lifted onto it. With a cut at 2.3, the steps -1, 0, 1 and 2
        // become one point, and the skin goes on from there to 3.
        return pointAt(hull, ribs[rib].along, std::max(arounds[step], ribs[rib].firstAround));
    };
    Skin skin;
    for (std::size_t rib = 0; rib + 1 < ribs.size(); ++rib) {
        for (std::size_t step = 0; step + 1 < arounds.size(); ++step) {
            const SkinPoint first = at(rib, step), opposite = at(rib + 1, step + 1);
            addTriangle(skin, first, at(rib, step + 1), opposite);
            addTriangle(skin, first, opposite, at(rib + 1, step));
        }
    }
    return skin;
}

Station stationAt(const Hull& hull, float z) {
    const std::vector<Station>& stations = hull.stations;
    z = glm::clamp(z, stations.front().z, stations.back().z);
    const int last = static_cast<int>(stations.size()) - 1;
    const auto figures = [&](int i) {
        return Vec4(stations[i].halfWidth, stations[i].floor, stations[i].shoulder, stations[i].crown);
    };
    // The slope is taken across both neighbours, or across the one there is at either end. It is
    // per unit of z, so it is multiplied by the length of the gap, as a Hermite curve runs from 0
    // to 1.
    const auto slope = [&](int i) {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        return (figures(after) - figures(before)) / (stations[after].z - stations[before].z);
    };
    int i = 0;
    while (i + 1 < last && z > stations[i + 1].z) ++i;
    const float length = stations[i + 1].z - stations[i].z;
    const Vec4 at = glm::hermite(figures(i), slope(i) * length, figures(i + 1), slope(i + 1) * length,
                                 (z - stations[i].z) / length);
    return {z, at.x, at.y, at.z, at.w};
}

float flankAt(const Hull& hull, float z, float height) {
    // Clamped first, so that a place beyond the stations gets the flank of the nearer one and not
    // the rounded end.
    const float along = stationAt(hull, z).z;
    return positionAt(hull, along, aroundAtHeight(hull, along, height)).x;
}

}  // namespace content
