// A course as designed: the figures that its road has to meet, read from a file of maps/figures.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tools/roadfit/figures/measures.h"

namespace roadfit {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// What a figure says of the values that its measure takes along a stretch.
enum class Statistic { Every, Min, Max, Peak, Mean, Median, Change, Rise, Fall };

/// A number as written, which stands for anything within its rounding.
struct Bound {
    double value = 0;
    double rounding = 0;
};

struct Lanes {
    int lane = kCentre;
    int toLane = kLastLane;
};

struct Figure {
    std::string text;  ///< Its line, place and claim, for reports.
    const Measure* measure = nullptr;
    double sign = 1;
    Window window;
    std::vector<Lanes> lanes;  ///< Their values are pooled.
    Stretch stretch;
    /// Stretches whose values are pooled with those of `stretch`, where the course gives one figure for
    /// several places at once.
    std::vector<Stretch> pooled;
    Stretch other;
    Statistic statistic = Statistic::Every;
    Bound low{-kUnbounded};
    Bound high{kUnbounded};
    std::optional<int> at;  ///< The point at which an extreme is reached.
    bool hint = false;
    /// The course's own figures contradict this one, so it is held only within the slack.
    bool clashes = false;
};

struct Design {
    int pointCount = 0;
    Centre centre = Centre::Mean;
    bool drawnByHand = false;  ///< Its knots are given, and no fit replaces them.
    std::vector<Figure> figures;
    std::vector<maps::Pin> pins;
    std::vector<Stretch> sharp;

    bool isSharp(int point) const;
};

/// Both throw std::runtime_error, naming the line and what is wrong with it.
Design readDesign(std::istream& in, const std::string& name);
Design readDesign(const std::filesystem::path& file);

}  // namespace roadfit
