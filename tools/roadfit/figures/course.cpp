/*
 * Reads points from a road, either as plain numbers or as variables on the tape, and builds
 * directions and roll from them. Every measure goes through `point`, so that is where tracing,
 * pinning and clamping are decided.
 */
#include "tools/roadfit/figures/course.h"

#include <algorithm>

namespace roadfit {

Course Course::traced(bool on) const {
    Course copy = *this;
    copy.traced_ = on;
    return copy;
}

Course Course::holding(const std::vector<bool>& held) const {
    Course copy = *this;
    copy.held_ = &held;
    return copy;
}

// The centre passes `i` on unclamped, as the lanes it is made of clamp it themselves.
Vec Course::point(int lane, int i) const {
    if (lane == kCentre) {
        const Vec edges = point(0, i) + point(kLastLane, i);
        return centre_ == Centre::Edges ? edges * 0.5 : (edges + point(1, i) + point(2, i)) * 0.25;
    }
    i = std::clamp(i, 0, lastPoint());
    const auto coordinate = [&](int axis) -> Real {
        const double value = (*road_)[i][lane][axis];
        const int index = coordinateIndex(i, lane, axis);
        const bool variable = traced_ && !(held_ && (*held_)[index]);
        return variable ? tape::variable(value, index) : value;
    };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

// At the last point L, a step from i to i + 1 would have no length, so it becomes L - 1 to L.
Vec Course::chord(int lane, int i, Window window) const {
    // At an end that the window has run off, the step next to it gives the direction.
    return point(lane, std::max(i + window.ahead, 1)) -
           point(lane, std::min(i - window.back, lastPoint() - 1));
}

// Both spans are first flattened onto the plane across the road, so that only roll counts and not
// bends or slopes.
Real Course::twist(int i) const {
    const Vec axis = unit(step(kCentre, i));
    const Vec before = squareTo(span(i), axis);
    const Vec after = squareTo(span(i + 1), axis);
    return angleOf(dot(cross(before, after), axis), dot(before, after));
}

}  // namespace roadfit
