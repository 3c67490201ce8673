/*
 * Measures a figure's quantity at the points of its stretches and turns the samples into readings,
 * each a value with the bounds it is held to. A Series first takes its samples untraced; the
 * statistic then picks, averages or sums them, and those it uses are measured again to gain a
 * place on the tape. Bearings are unwrapped while sampling and only afterwards moved by whole
 * turns toward the bounds. findMiss takes the same readings, subtracts rounding and slack from
 * each overstep and keeps the worst.
 */
#include "tools/roadfit/figures/readings.h"

#include <algorithm>

namespace roadfit {
namespace {

constexpr double kPositionSlack = 0.5;
constexpr double kExtentSlack = 1;
constexpr double kLengthShare = 0.01;
constexpr double kStepShare = 0.1;
constexpr double kAngleSlack = 3;
/// Half a unit on a road ten wide, in per cent.
constexpr double kShareSlack = 5;
/// A median moves with the samples ranked within this share of the middle.
constexpr double kMedianBand = 0.1;

struct Sample {
    Lanes lanes;
    int point;
    double value;
};

/// The values that a figure's measure takes along its stretch. They are measured without tracing; only those
/// that end up in a reading are measured again on the course as it was given.
class Series {
public:
    // Samples run lane by lane within a stretch, the figure's own stretch before the pooled ones;
    // travelOf and the Change statistic rely on this order.
    Series(const Figure& figure, const Course& course) : figure_(figure), course_(course) {
        const Subject subject = figure.measure->subject;
        std::vector<Stretch> stretches{figure.stretch};
        stretches.insert(stretches.end(), figure.pooled.begin(), figure.pooled.end());
        for (Stretch points : stretches) {
            if (subject == Subject::Stretch || subject == Subject::Passes) points.last = points.first;
            // A window that looks only ahead must not run past the stretch: points 10 to 20 with a
            // window of 4 ahead are sampled from 10 to 16. The first point stays in any case.
            if (figure.window.back == 0 && figure.statistic != Statistic::Change) {
                points.last = std::max(points.first, points.last - figure.window.ahead);
            }
            for (const Lanes& lanes : figure.lanes) {
                for (int i = points.first; i <= points.last; ++i) {
                    Real value = measure(course.traced(false), lanes, i);
                    // Follows the previous sample, so that 359 and then 1 become 359 and 361, and
                    // differences and means do not jump by a turn.
                    if (isBearing() && !samples.empty()) value = nearestTurn(value, samples.back().value);
                    samples.push_back({lanes, i, value.value});
                }
            }
        }
    }

    bool isBearing() const { return figure_.measure->unit == Unit::Bearing; }

    /// The same angle as `value`, counted in the turn nearest to the figure's bounds.
    double nearBounds(double value) const {
        // With one bound infinite the other stands for both. Between bounds of 350 and 370 the
        // middle is 360, so a bearing of 5 becomes 365.
        const double low = std::isinf(figure_.low.value) ? figure_.high.value : figure_.low.value;
        const double high = std::isinf(figure_.high.value) ? low : figure_.high.value;
        return isBearing() ? nearestTurn(value, (low + high) / 2).value : value;
    }

    /// The pooled lanes' samples at one point, which need not lie in the stretch.
    std::vector<Sample> at(int point) const {
        std::vector<Sample> found;
        for (const Lanes& lanes : figure_.lanes) {
            found.push_back({lanes, point, nearBounds(measure(course_.traced(false), lanes, point).value)});
        }
        return found;
    }

    // Keeps the sample's value, which may have been moved by whole turns, and takes only the node
    // from the new measurement; a constant shift leaves the slopes as they are.
    Real traced(const Sample& sample) const {
        return {sample.value, measure(course_, sample.lanes, sample.point).node};
    }

    Real mean(size_t first, size_t count) const {
        Real sum = 0;
        for (size_t i = first; i < first + count; ++i) sum = sum + traced(samples[i]);
        return sum / static_cast<double>(count);
    }

    std::vector<Sample> samples;

private:
    Real measure(const Course& course, Lanes lanes, int point) const {
        const Real value =
            figure_.sign * figure_.measure->take({course, lanes.lane, lanes.toLane, figure_.window, point,
                                                  figure_.stretch, figure_.other});
        // The magnitude is taken before any statistic, so a peak is later found as a plain
        // maximum.
        if (figure_.statistic != Statistic::Peak) return value;
        return abs(value);
    }

    const Figure& figure_;
    Course course_;
};

/// `moving` is a value of the road that the bounds follow, with no value of its own; an overstep is read
/// against it, so that the fit may as well move the bounds as the value.
void addOversteps(const Series& series, Bound low, Bound high, std::vector<Reading>& readings,
                  Real moving = 0) {
    for (const Sample& sample : series.samples) {
        if (sample.value < low.value || sample.value > high.value) {
            readings.push_back({series.traced(sample) - moving, low, high, sample.point});
        }
    }
}

// Gives the extreme itself against both bounds, then the samples past the bound on its own side.
// For a minimum only the low bound is held against the rest, since they may well lie above the
// high one.
std::vector<Reading> readExtreme(const Figure& figure, Series& series) {
    const bool least = figure.statistic == Statistic::Min;
    const auto extremeOf = [&](const std::vector<Sample>& samples) {
        return least ? std::ranges::min(samples, {}, &Sample::value)
                     : std::ranges::max(samples, {}, &Sample::value);
    };
    const double found = extremeOf(series.samples).value;
    // One shift for all the samples, taken from the extreme; shifting each on its own could change
    // which of them is the extreme.
    const double wholeTurns = series.nearBounds(found) - found;
    for (Sample& sample : series.samples) sample.value += wholeTurns;

    const Sample extreme = extremeOf(figure.at ? series.at(*figure.at) : series.samples);
    std::vector<Reading> readings{{series.traced(extreme), figure.low, figure.high, extreme.point}};
    Bound low = least ? figure.low : Bound{-kUnbounded};
    Bound high = least ? Bound{kUnbounded} : figure.high;
    // An extreme quoted only by where it lies: no other point may pass the value found there.
    Real moving = 0;
    if (figure.at && figure.low.value == -kUnbounded && figure.high.value == kUnbounded) {
        (least ? low : high) = Bound{extreme.value};
        // This difference is zero in value but keeps the extreme's node, so subtracting it in
        // addOversteps brings in the extreme's slopes and leaves the number alone.
        moving = readings.front().value - extreme.value;
    }
    addOversteps(series, low, high, readings, moving);
    return readings;
}

// Sorts the series in place, so its order along the road is lost afterwards.
Real medianOf(Series& series) {
    auto& samples = series.samples;
    std::ranges::sort(samples, {}, &Sample::value);
    const size_t count = samples.size();
    const auto reach = static_cast<size_t>(kMedianBand * static_cast<double>(count));
    const double median = (samples[(count - 1) / 2].value + samples[count / 2].value) / 2;
    // The value is the median, but the slopes are those of a mean around it. With 20 samples reach
    // is 2: the value averages indices 9 and 10, the slopes come from indices 8 to 12.
    return {series.nearBounds(median), series.mean(count / 2 - reach, 2 * reach + 1).node};
}

/// The sum of the changes that go in `direction`, +1 or -1.
Real travelOf(const Series& series, double direction) {
    Real sum = 0;
    for (size_t i = 1; i < series.samples.size(); ++i) {
        const Sample& from = series.samples[i - 1];
        const Sample& to = series.samples[i];
        // A point that does not increase means that another lane or stretch has begun, and the
        // jump to it is no travel. Values 2, 5, 4, 6 at rising points give a rise of 5 and a fall
        // of 1.
        if (to.point > from.point && (to.value - from.value) * direction > 0) {
            sum = sum + (series.traced(to) - series.traced(from)) * direction;
        }
    }
    return sum;
}

}  // namespace

std::vector<Reading> takeReadings(const Figure& figure, const Course& course) {
    Series series(figure, course);
    const auto only = [&](Real value) {
        return std::vector<Reading>{{value, figure.low, figure.high, figure.stretch.first}};
    };
    switch (figure.statistic) {
        case Statistic::Min:
        case Statistic::Max:
        case Statistic::Peak:
            return readExtreme(figure, series);
        case Statistic::Mean: {
            const Real mean = series.mean(0, series.samples.size());
            return only({series.nearBounds(mean.value), mean.node});
        }
        case Statistic::Median:
            return only(medianOf(series));
        case Statistic::Change:
            // Unwrapped bearings keep the way turned: going from 350 to 10 in small steps, the
            // samples end at 370 and the change is 20, not -340.
            return only(series.traced(series.samples.back()) - series.traced(series.samples.front()));
        case Statistic::Rise:
            return only(travelOf(series, 1));
        case Statistic::Fall:
            return only(travelOf(series, -1));
        case Statistic::Every:
            break;
    }
    std::vector<Reading> readings;
    // Each sample is judged alone here, so each may take its own number of turns.
    for (Sample& sample : series.samples) sample.value = series.nearBounds(sample.value);
    addOversteps(series, figure.low, figure.high, readings);
    return readings;
}

double slackOf(const Figure& figure, double bound, const Course& course) {
    const Statistic statistic = figure.statistic;
    const double size = std::abs(bound);
    const double summed =
        statistic == Statistic::Rise || statistic == Statistic::Fall ? kLengthShare * size : 0;
    const bool extent = (statistic == Statistic::Min || statistic == Statistic::Max) &&
                        figure.stretch.first == 0 && figure.stretch.last == course.lastPoint();
    switch (figure.measure->unit) {
        case Unit::Coordinate:
        case Unit::Offset:
            return std::max(
                summed, extent && figure.measure->unit == Unit::Coordinate ? kExtentSlack : kPositionSlack);
        case Unit::Length:
            return kLengthShare * size;
        case Unit::Step:
        case Unit::Radius:
            return kStepShare * size;
        case Unit::Angle:
        case Unit::Bearing:
            return std::max(summed, kAngleSlack);
        case Unit::Grade:  // What three degrees less steep takes off it.
            // A bound of 100 per cent is 45 degrees, and 42 degrees is 90.04 per cent, so the
            // slack is 9.96. At a bound of 0 it is still 5.24.
            return size - 100 * std::tan(std::atan(size / 100) - kAngleSlack / kDegreesPerRadian);
        case Unit::Cosine:
            return kAngleSlack / kDegreesPerRadian;
        case Unit::Share:
            return kShareSlack;
    }
    return 0;
}

std::optional<Reading> findMiss(const Figure& figure, const Course& course, Tolerance tolerance) {
    const bool slack = tolerance == Tolerance::Slack || figure.clashes;
    std::optional<Reading> worst;
    double worstExcess = 0;
    for (const Reading& reading : takeReadings(figure, course)) {
        const double value = reading.value.value;
        if (value >= reading.low.value && value <= reading.high.value) continue;
        const Bound bound = value < reading.low.value ? reading.low : reading.high;
        // A value of 12.8 against a high bound of 12 with a rounding of 0.5 is out by 0.3; a
        // result of zero or less is within tolerance.
        const double excess = std::abs(value - bound.value) - bound.rounding -
                              (slack ? slackOf(figure, bound.value, course) : 0);
        // The negated test also catches a value that is not a number: it fails every comparison,
        // so it gets this far and is kept as a miss.
        if (!(excess <= worstExcess)) {
            worst = reading;
            worstExcess = excess;
        }
    }
    return worst;
}

}  // namespace roadfit
