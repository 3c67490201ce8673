/*
 * Judges a road by holding each figure that is not a hint against it and by searching its shape
 * for flaws. reviewRoad asks findMiss first at the figure's rounding and, for a miss, again with
 * the slack; describe turns the reading into text. findFlaws feeds signals by point, such as bend
 * and twist, to a FlawFinder, which appends to the review's list. Points that the design marks as
 * sharp count as zero there.
 */
#include "tools/roadfit/figures/review.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/roadfit/figures/readings.h"

namespace roadfit {
namespace {

constexpr double kSharpestKink = 16;   // Degrees from one step to the next.
constexpr double kFastestTwist = 3.5;  // Degrees per unit of length.
constexpr double kWidestDrift = 35;    // Degrees between a lane and the centre line.
/// A ripple is this many swings to and fro, each of at least so many degrees, within so many units.
constexpr size_t kRippleSwings = 4;
constexpr double kRippleDegrees = 6;
constexpr double kRippleLength = 70;

using Signal = std::function<double(int point)>;

class FlawFinder {
public:
    FlawFinder(const Design& design, const Course& course, std::vector<Flaw>& flaws)
        : design_(design), course_(course), flaws_(flaws) {}

    /// Reports the worst point of each run over the limit.
    void limit(const std::string& what, double limit, const Signal& signal) {
        // Above zero only inside a run over the limit. With a limit of 16 the values 10, 18, 22,
        // 17, 9 give one flaw, of 22, added when the 9 is reached.
        double worst = 0;
        int worstPoint = 0;
        for (int i = 1; i <= course_.lastPoint(); ++i) {
            // The zero at the last point closes a run that is still open there.
            const double value = i == course_.lastPoint() || design_.isSharp(i) ? 0 : std::abs(signal(i));
            if (value > std::max(limit, worst)) {
                worst = value;
                worstPoint = i;
            } else if (value <= limit && worst > 0) {
                flaws_.push_back(
                    {worstPoint, fmt::format("{} of {:.1f} at point {}", what, worst, worstPoint)});
                worst = 0;
            }
        }
    }

    /// `turning` gives signed degrees at each point.
    void ripples(const std::string& what, const Signal& turning) {
        std::vector<double> swingStarts;  // Distances along the road, since the last slight swing.
        double distance = 0;
        double start = 0;
        double swing = 0;
        for (int i = 1; i < course_.lastPoint(); ++i) {
            const double turn = design_.isSharp(i) ? 0 : turning(i);
            // A swing ends when the turning changes sign or stops. A zero turn also breaks the
            // ripple, since the next point then closes an empty swing, which is slight and clears
            // the list.
            if (turn * swing <= 0) {
                swingStarts.push_back(start);
                if (std::abs(swing) < kRippleDegrees) swingStarts.clear();
                const size_t count = swingStarts.size();
                // The swing just closed ended at `distance`. Swings of 8, -7, 9 and -8 degrees,
                // each 15 long, span 60 units and are reported; the list then starts anew, so no
                // swing counts in two ripples.
                if (count >= kRippleSwings && distance - swingStarts[count - kRippleSwings] < kRippleLength) {
                    flaws_.push_back({i, fmt::format("{} before point {}", what, i)});
                    swingStarts.clear();
                }
                swing = 0;
                start = distance;
            }
            swing += turn;
            distance += length(course_.step(kCentre, i)).value;
        }
    }

private:
    const Design& design_;
    const Course& course_;
    std::vector<Flaw>& flaws_;
};

void findFlaws(const Design& design, const Course& course, std::vector<Flaw>& flaws) {
    FlawFinder finder(design, course, flaws);
    for (int lane = 0; lane < maps::kLaneCount; ++lane) {
        const auto bend = [&](int i) {
            // The difference of two unit vectors is nearly the angle between them in radians: a
            // turn of 16 degrees measures 15.95. Being a vector, it can be split into a part along
            // the normal, for bumps, and one along the span, for weave.
            return (unit(course.step(lane, i)) - unit(course.step(lane, i - 1))) * kDegreesPerRadian;
        };
        const std::string name = fmt::format("lane {}: ", lane);
        finder.limit(name + "kink", kSharpestKink, [&](int i) { return length(bend(i)).value; });
        finder.limit(name + "drift", kWidestDrift, [&](int i) {
            return angleBetween(course.step(lane, i), course.step(kCentre, i)).value;
        });
        finder.ripples(name + "bumps", [&](int i) { return dot(bend(i), course.normal(i)).value; });
        finder.ripples(name + "weave", [&](int i) { return dot(bend(i), unit(course.span(i))).value; });
    }
    finder.limit("twist", kFastestTwist,
                 [&](int i) { return (course.twist(i) / length(course.step(kCentre, i))).value; });
    finder.ripples("roll wobble", [&](int i) { return course.twist(i).value; });
}

std::string describe(const Figure& figure, const Reading& miss) {
    const int lane = figure.lanes.size() == 1 ? figure.lanes.front().lane : kCentre;
    const bool ofOneLane = lane != kCentre && figure.text.find(".each") != std::string::npos;
    // One digit beyond those of the bound that is missed, and at least two places; three for a bound that is
    // a value of the road itself, which has no rounding.
    const double rounding = miss.value.value < miss.low.value ? miss.low.rounding : miss.high.rounding;
    // A rounding of 0.005 gives three places; 0.5 would give one and is raised to two.
    const int places =
        rounding > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(2 * rounding))) + 1, 2, 9) : 3;
    return fmt::format("{}: {}{} is {:.{}f} at point {}", figure.text,
                       ofOneLane ? fmt::format("lane {} ", lane) : "", figure.measure->name, miss.value.value,
                       places, miss.point);
}

}  // namespace

double Review::shareMet() const {
    return figureCount == 0 ? 0 : 1 - static_cast<double>(misses.size()) / figureCount;
}

double Review::shareMetWithSlack() const {
    return figureCount == 0 ? 0 : 1 - static_cast<double>(slackMisses) / figureCount;
}

std::string Review::details() const {
    std::string text;
    for (const Flaw& miss : misses) text += "  missed  " + miss.text + "\n";
    for (const Flaw& flaw : flaws) text += "  FLAW    " + flaw.text + "\n";
    return text;
}

Review reviewRoad(const Design& design, const maps::Road& road) {
    const Course course(road, design.centre);
    Review review;
    for (const Figure& figure : design.figures) {
        if (figure.hint) continue;
        ++review.figureCount;
        const auto miss = findMiss(figure, course);
        if (!miss) continue;
        // Slack only loosens the test, so it is enough to ask again about figures already missed.
        // For a figure that clashes, the first test had the slack in it, so its miss is also
        // beyond the slack.
        const bool beyondSlack = findMiss(figure, course, Tolerance::Slack).has_value();
        review.slackMisses += beyondSlack ? 1 : 0;
        review.misses.push_back(
            {miss->point, describe(figure, *miss) + (beyondSlack ? ", beyond the slack" : "")});
    }
    findFlaws(design, course, review.flaws);
    return review;
}

}  // namespace roadfit
