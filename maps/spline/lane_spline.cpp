/*
 * Turns a point's index into weights: blendOf gives the four spline shares, and sharesOf adds one
 * for each detail within reach.
 */
#include "maps/spline/lane_spline.h"

#include <algorithm>
#include <cstdlib>

namespace maps {

std::array<KnotShare, 4> blendOf(int point, int knotCount) {
    const int last = knotCount - 1;
    const double parameter = static_cast<double>(point * last) / (pointCountFor(knotCount) - 1);
    // The last point falls on the last knot, where no span begins, so it takes the span before
    // with u = 1, which puts all its weight on that knot.
    const int span = std::min(static_cast<int>(parameter), last - 1);
    const double u = parameter - span;
    return {{{std::abs(span - 1), u * (-1 + u * (2 - u)) / 2},
             {span, (2 + u * u * (3 * u - 5)) / 2},
             {span + 1, u * (1 + u * (4 - 3 * u)) / 2},
             {std::min(span + 2, last), u * u * (u - 1) / 2}}};
}

std::vector<KnotShare> sharesOf(int point, const KnotLayout& layout) {
    std::vector<KnotShare> shares;
    for (const KnotShare share : blendOf(point, layout.knotCount)) shares.push_back(share);
    constexpr double kSpacing = kDetailReach / 2.0;
    for (int d = 0; d < std::ssize(layout.details); ++d) {
        const double t = std::abs(point - layout.details[d]) / kSpacing;
        if (t >= 2) continue;
        // Scaled to 1 at the centre, so a detail adds its full offset there; 1/4 is left three
        // points away.
        const double weight = t < 1 ? (4 - 6 * t * t + 3 * t * t * t) / 4 : (2 - t) * (2 - t) * (2 - t) / 4;
        shares.push_back({layout.knotCount + d, weight});
    }
    return shares;
}

}  // namespace maps
