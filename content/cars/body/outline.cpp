/*
 * Projects flat outlines onto a hull's skin. trace turns an outline into a counter-clockwise
 * border with its corners rounded as the detail allows; cast then cuts the skin polygons that face
 * the view down to that border, and dropCovered removes those lying wholly within it. Both test
 * against one side of the border after another, which holds only for convex outlines. The pieces
 * keep positions and normals from the skin, so they lie exactly on it.
 */
#include "content/cars/body/outline.h"

#include <algorithm>

#include "content/kit/shapes.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// Positive if b points to the left of a, and as large as the parallelogram between them: (1, 0)
// and (0, 1) give 1.
float turn(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Front and rear share the same axes, so neither is mirrored; from the side, the nose is to the
// right.
Vec2 seenFrom(View view, Vec3 at) {
    if (view == View::Side) return {at.z, at.y};
    return {at.x, view == View::Top ? at.z : at.y};
}

bool faces(View view, const std::vector<SkinPoint>& polygon) {
    constexpr float kGrazing = 0.12f;
    constexpr float kEndsFrom = 1.1f;  // Slopes nearer the middle of the car belong to neither end.
    const Vec3 at = polygon[0].position;
    // Taken from the corners and not from the smoothed normals, so the polygon has to be wound
    // outwards and its first three corners must not lie in one line.
    const Vec3 normal = glm::normalize(glm::cross(polygon[1].position - at, polygon[2].position - at));
    switch (view) {
        case View::Rear:
            return normal.z < -kGrazing && at.z < -kEndsFrom;
        case View::Front:
            return normal.z > kGrazing && at.z > kEndsFrom;
        case View::Side:
            return normal.x > kGrazing;
        case View::Top:
            return normal.y > kGrazing;
    }
    return false;
}

/// What is left of `polygon` on the left of the line through `from` and `to`.
std::vector<SkinPoint> clip(const std::vector<SkinPoint>& polygon, View view, Vec2 from, Vec2 to) {
    std::vector<SkinPoint> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SkinPoint& a = polygon[i];
        const SkinPoint& b = polygon[(i + 1) % polygon.size()];
        const float insideA = turn(to - from, seenFrom(view, a.position) - from);
        const float insideB = turn(to - from, seenFrom(view, b.position) - from);
        if (insideA >= 0) kept.push_back(a);
        // A corner exactly on the line is kept above and makes no crossing, so it is not added
        // twice. With 3 inside and -1 outside, the cut lies at 3 / 4 of the way from a to b.
        if (insideA * insideB < 0) {
            const float share = insideA / (insideA - insideB);
            kept.push_back({glm::mix(a.position, b.position, share), glm::mix(a.normal, b.normal, share)});
        }
    }
    return kept;
}

}  // namespace

Outline box(Vec2 from, Vec2 to, float round) {
    return {{from, {to.x, from.y}, to, {from.x, to.y}}, round};
}

Outline disc(Vec2 middle, float radius) {
    constexpr int kSides = 6;
    constexpr float kCornerReach = 1.15f;  // Rounding takes a hexagon in to the middles of its sides.
    // The round is nearly a side's length, so trace cuts each side at its middle, 1.15 * cos 30° =
    // 0.996 of the radius out, and the curves between peak at about 1.006.
    Outline outline{.round = radius};
    for (int i = 0; i < kSides; ++i) {
        const Vec3 way = aroundY(float(i) / kSides);
        outline.corners.push_back(middle + Vec2(way.x, way.z) * (radius * kCornerReach));
    }
    return outline;
}

Outline stroke(Vec2 from, Vec2 to, float width) {
    const Vec2 along = glm::normalize(to - from) * (width / 2);
    const Vec2 across(-along.y, along.x);
    return {{from - across, to - across, to + across, from + across}};
}

Outline widened(Outline outline, float margin) {
    // Each corner is moved by its old neighbours, so they are read from a copy. Dividing by the
    // turn moves both sides out by the full margin: a square corner at (1, 1) with a margin of 0.1
    // goes to (1.1, 1.1). Neighbouring sides must not be in line, or the divisor is 0.
    const std::vector<Vec2> corners = outline.corners;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(corners[i] - corners[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(corners[(i + 1) % count] - corners[i]);
        outline.corners[i] += (in - out) * (margin / std::abs(turn(in, out)));
    }
    outline.round += margin;
    return outline;
}

float breadth(const Outline& outline) {
    const std::vector<Vec2>& corners = outline.corners;
    float area = 0, length = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        area += turn(corners[i], corners[(i + 1) % corners.size()]) / 2;
        for (const Vec2& other : corners) length = std::max(length, glm::distance(corners[i], other));
    }
    // An average width: a box of 4 by 1 has an area of 4 and a diagonal of 4.12, which gives 0.97.
    // The sign of the area only tells the winding.
    return std::abs(area) / length;
}

std::vector<Vec2> trace(const Outline& outline, Detail detail) {
    constexpr float kChamfered = 0.08f, kRounded = 0.1f;  // In a race, any less than these is lost.
    // In a race a round of 0.05 leaves the corner sharp, 0.09 cuts it off with one straight side,
    // and 0.1 or more gives two.
    const int inRace = (outline.round >= kChamfered) + (outline.round >= kRounded);
    const int steps = byDetail(detail, outline.round > 0 ? 4 : 0, inRace, 0);
    std::vector<Vec2> corners = outline.corners;
    // clip keeps what is on the left, so a clockwise outline would leave nothing. The first three
    // corners decide for the whole outline.
    if (turn(corners[1] - corners[0], corners[2] - corners[1]) < 0) std::ranges::reverse(corners);
    if (steps == 0) return corners;

    constexpr float kSamePoint = 1e-3f;
    std::vector<Vec2> points;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const auto towards = [&](Vec2 other) {
            // No more than half a side is taken, so the curves of two neighbouring corners can
            // meet but not overlap.
            return glm::mix(corner, other, std::min(outline.round / glm::distance(corner, other), 0.5f));
        };
        const Vec2 start = towards(corners[(i + count - 1) % count]), end = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            const Vec2 point = glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t);
            // Curves that meet halfway along a side share a point. Kept twice, it would make a
            // side without length, and dropCovered would then find no point inside.
            if (points.empty() || glm::distance(point, points.back()) > kSamePoint) points.push_back(point);
        }
    }
    if (glm::distance(points.front(), points.back()) <= kSamePoint) points.pop_back();
    return points;
}

Skin cast(const Outline& outline, View view, const Skin& skin, Detail detail) {
    const std::vector<Vec2> border = trace(outline, detail);
    Skin covered;
    for (std::vector<SkinPoint> polygon : skin) {
        if (!faces(view, polygon)) continue;
        for (std::size_t i = 0; i < border.size() && !polygon.empty(); ++i) {
            polygon = clip(polygon, view, border[i], border[(i + 1) % border.size()]);
        }
        // A polygon that only touches the border can be left with one or two corners, which cover
        // nothing.
        if (polygon.size() >= 3) covered.push_back(std::move(polygon));
    }
    return covered;
}

void dropCovered(const Outline& outline, View view, Skin& skin, Detail detail) {
    const std::vector<Vec2> border = trace(outline, detail);
    const auto inside = [&](const SkinPoint& point) {
        for (std::size_t i = 0; i < border.size(); ++i) {
            const Vec2 side = border[(i + 1) % border.size()] - border[i];
            // A point on the border counts as outside, so polygons that reach it are kept, as are
            // those only partly covered.
            if (turn(side, seenFrom(view, point.position) - border[i]) <= 0) return false;
        }
        return true;
    };
    std::erase_if(skin, [&](const auto& polygon) {
        return faces(view, polygon) && std::ranges::all_of(polygon, inside);
    });
}

}  // namespace content
