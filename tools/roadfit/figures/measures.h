// Everything that a design figure can measure on a course, by name. maps/README.md says what each means.
#pragma once

#include <string_view>

#include "tools/roadfit/figures/course.h"

namespace roadfit {

/// Settles how far a figure may be out.
enum class Unit { Coordinate, Offset, Length, Step, Radius, Angle, Bearing, Grade, Cosine, Share };

/// What a measure is taken on.
enum class Subject {
    Line,        ///< A point of the centre line or of a lane.
    Pair,        ///< The cross-section from one lane to another.
    MiddleLane,  ///< A point of lane 1 or 2.
    Stretch,     ///< A whole stretch of a line.
    Passes,      ///< Two stretches of a line.
};

/// Where a measure is taken.
struct Probe {
    Course course;
    int lane = kCentre;
    int toLane = kLastLane;  ///< Of a Pair.
    Window window;
    int point = 0;
    Stretch stretch;
    Stretch other;  ///< Of Passes.
};

struct Measure {
    std::string_view name;
    Subject subject;
    Unit unit;
    Window window;
    Real (*take)(const Probe&);
};

/// Null if there is none of that name.
const Measure* findMeasure(std::string_view name);

}  // namespace roadfit
