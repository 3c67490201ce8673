// A view of a road for measuring: its lanes and centre line as points, directions and cross-sections.
// The road must outlive the view.
#pragma once

#include <vector>

#include "maps/spline/road_source.h"
#include "tools/roadfit/figures/real.h"

namespace roadfit {

/// Stands for the centre line wherever a lane is asked for.
inline constexpr int kCentre = -1;
inline constexpr int kLastLane = maps::kLaneCount - 1;
inline constexpr int kSectionSize = maps::kLaneCount * 3;

/// Where a coordinate stands when the cross-sections of a road are laid end to end.
constexpr int coordinateIndex(int section, int lane, int axis) {
    return section * kSectionSize + lane * 3 + axis;
}

enum class Centre { Mean, Edges };

/// A direction at point i is taken from point i - back to point i + ahead.
struct Window {
    int back = 1;
    int ahead = 1;
};

/// Points first to last, both included.
struct Stretch {
    int first = 0;
    int last = 0;

    bool contains(int point) const { return first <= point && point <= last; }
    int middle() const { return (first + last) / 2; }
};

class Course {
public:
    Course(const maps::Road& road, Centre centre) : road_(&road), centre_(centre) {}

    /// The same course with its coordinates as variables, numbered by coordinateIndex, or as constants.
    Course traced(bool on = true) const;
    /// The same course, on which the coordinates marked in `held`, numbered by coordinateIndex, stay
    /// constants even when traced: they are pinned, and no knot moves them. `held` must outlive the course.
    Course holding(const std::vector<bool>& held) const;

    int lastPoint() const { return static_cast<int>(road_->size()) - 1; }

    /// An index beyond either end means that end.
    Vec point(int lane, int i) const;
    Vec chord(int lane, int i, Window window) const;
    Vec step(int lane, int i) const { return chord(lane, i, {0, 1}); }
    Vec forward(int i, Window window = {}) const { return unit(chord(kCentre, i, window)); }
    Vec span(int i, int from = 0, int to = kLastLane) const { return point(to, i) - point(from, i); }
    /// The road's up, which comes from the lanes and may point anywhere.
    Vec normal(int i, Window window = {}) const { return unit(cross(forward(i, window), span(i))); }
    /// Degrees by which the road rolls from point i to the next, right side rising.
    Real twist(int i) const;

private:
    const maps::Road* road_;
    Centre centre_;
    bool traced_ = false;
    const std::vector<bool>* held_ = nullptr;
};

}  // namespace roadfit
