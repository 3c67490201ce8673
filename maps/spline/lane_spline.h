// The curve that every lane follows: a uniform Catmull-Rom spline through its knots, sampled at equal steps
// of the parameter. Points therefore crowd where the knots do, and each is a fixed blend of four knots.
#pragma once

#include <array>
#include <vector>

namespace maps {

inline constexpr int kLaneCount = 4;

constexpr int pointCountFor(int knotCount) {
    return 10 * (knotCount + 2) + 1;
}

constexpr int knotCountFor(int pointCount) {
    return (pointCount - 1) / 10 - 2;
}

struct KnotShare {
    int knot;
    double weight;
};

/// The knots that make up a point. At the ends of a lane one knot appears twice: the second knot also stands
/// before the first, so that the lane starts from rest, and the last also stands after itself.
std::array<KnotShare, 4> blendOf(int point, int knotCount);

/// A detail is a smooth bump on the spline, a cubic B-spline this many points wide either side of its centre,
/// where the road must bend within a shorter stretch than its knots allow.
inline constexpr int kDetailReach = 6;

/// How a point is made: of the knots, and then of the details, numbered after the knots, that reach it.
struct KnotLayout {
    int knotCount = 0;
    std::vector<int> details;  ///< The point at which each detail is centred.

    int pointCount() const { return pointCountFor(knotCount); }
    int variableCount() const { return knotCount + static_cast<int>(details.size()); }
};

/// The knots, and the details, that make up a point.
std::vector<KnotShare> sharesOf(int point, const KnotLayout& layout);

}  // namespace maps
