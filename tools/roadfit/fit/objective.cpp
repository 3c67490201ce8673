#include "tools/roadfit/fit/objective.h"

#include <algorithm>

#include "tools/roadfit/figures/readings.h"
#include "tools/roadfit/fit/sketch.h"

namespace roadfit {
namespace {

constexpr double kPinSpread = 0.0005;
/// A figure's spread is this share of its rounding, and of its slack if it clashes with others.
constexpr double kRoundingShare = 0.25;
constexpr double kSlackShare = 0.15;
constexpr double kLengthSlackShare = 0.03;  // The slack of a whole lane's length is some 30 units.
constexpr double kHintSpread = 10;          // Times that of a figure.

/// The road's manners are judged at every so many points; the spreads below are for one such stride.
constexpr int kStride = 3;
constexpr double kSharpLeeway = 4;
constexpr double kWidestStart = 5.6;  // Degrees.
constexpr double kStartSpread = 0.05;
constexpr double kBendSpread = 0.06;        // Radians over the root of the length.
constexpr double kBendChangeSpread = 0.05;  // Radians.
constexpr double kStepChangeSpread = 0.2;   // As a share of the step.
constexpr double kWidthSpread = 25;
constexpr double kWidthChangeSpread = 0.7;
constexpr double kWidthBendSpread = 0.4;
constexpr double kAheadSpread = 1.2;
constexpr double kBankSpread = 0.5;     // Sine.
constexpr double kTwistSpread = 1;      // Degrees a step.
constexpr double kSpacingSpread = 1.5;  // Of a middle lane from its third of the way across.
constexpr double kDishSpread = 3;
constexpr double kLopsidedSpread = 0.8;  // Of one middle lane below the other.
constexpr double kSpacingChangeSpread = 0.3;

/// Grades are fitted as angles and radii as curvatures: unlike them, those never run off to infinity.
Real straightened(Real value, Unit unit) {
    if (unit == Unit::Grade) return angleOf(value, 100);
    if (unit == Unit::Radius) return -1 / value;
    return value;
}

Real residualOf(const Figure& figure, Reading reading, const Course& course, double aim, double band) {
    reading.low.value += aim - band * reading.low.rounding;
    reading.high.value += aim + band * reading.high.rounding;
    const double value = reading.value.value;
    if (value > reading.low.value && value < reading.high.value) return 0;
    const Bound bound = value <= reading.low.value ? reading.low : reading.high;
    const Unit unit = figure.measure->unit;
    const bool wholeLength =
        unit == Unit::Length && figure.stretch.last - figure.stretch.first == course.lastPoint();
    // A bound that is a value of the road itself, as where an extreme is quoted only by where it lies, has no
    // rounding: it is held within a share of its slack instead, or its pull would have no end.
    const bool slackOnly = figure.clashes || bound.rounding == 0;
    const double slackShare = !slackOnly ? 0 : wholeLength ? kLengthSlackShare : kSlackShare;
    const double spread = kRoundingShare * bound.rounding + slackShare * slackOf(figure, bound.value, course);
    const Real target = straightened(bound.value, unit);
    return (straightened(reading.value, unit) - target) / (straightened(bound.value + spread, unit) - target);
}

/// Adds up the cost, and passes each residual on.
class Tally {
public:
    Tally(const ResidualSink& sink, double outlier) : sink_(sink), outlier_(outlier) {}

    void add(Real residual) {
        cost += residual.value * residual.value;
        if (sink_) sink_(residual, 1);
    }

    void add(const Vec& residual) {
        for (Real part : {residual.x, residual.y, residual.z}) add(part);
    }

    /// The residuals of one figure, which are doubted together.
    void addDoubtful(const std::vector<Real>& residuals, double weight) {
        double squares = 0;
        for (Real residual : residuals) squares += residual.value * residual.value;
        const double excess = squares / (outlier_ * outlier_);
        cost += weight * outlier_ * outlier_ * std::log1p(excess);
        if (!sink_) return;
        for (Real residual : residuals) sink_(residual, weight / (1 + excess));
    }

    double cost = 0;

private:
    const ResidualSink& sink_;
    double outlier_;
};

/// The centre line bends and changes pace gently.
void addLineManners(const Course& course, int i, double firmness, Tally& tally) {
    const Vec before = course.chord(kCentre, i, {kStride, 0});
    const Vec ahead = course.chord(kCentre, i, {0, kStride});
    const Vec beyond = course.chord(kCentre, i + kStride, {0, kStride});
    const Real run = (length(before) + length(ahead)) / 2;
    const Vec bend = unit(ahead) - unit(before);
    tally.add(bend * (firmness / kBendSpread / sqrt(run)));
    tally.add((unit(beyond) - unit(ahead) - bend) * (firmness / kBendChangeSpread));
    if (i > kStride) tally.add((length(ahead) - length(before)) / run * (firmness / kStepChangeSpread));
}

/// The lanes stay abreast and evenly spaced on a road that neither swells nor rolls without cause.
void addSectionManners(const Course& course, int i, double firmness, Tally& tally) {
    const Vec span = course.span(i);
    const Vec normal = course.normal(i);
    const Real width = length(span);
    const Real nextWidth = length(course.span(i + kStride));
    tally.add((width - kUsualWidth) / kWidthSpread);
    tally.add((nextWidth - width) * (firmness / kWidthChangeSpread));
    tally.add((nextWidth - 2 * width + length(course.span(i - kStride))) * (firmness / kWidthBendSpread));
    tally.add(dot(span, course.forward(i)) / kAheadSpread);
    tally.add(span.y / width / kBankSpread);
    if (i < course.lastPoint()) tally.add(course.twist(i) * (firmness / kTwistSpread));
    const auto astray = [&](int lane, int point) {
        return course.span(point, 0, lane) - course.span(point) * (static_cast<double>(lane) / kLastLane);
    };
    for (int lane : {1, 2}) {
        const Vec here = astray(lane, i);
        tally.add(squareTo(here, normal) * (1 / kSpacingSpread));
        tally.add(dot(here, normal) / kDishSpread);
        tally.add((astray(lane, i + kStride) - here) * (firmness / kSpacingChangeSpread));
    }
    tally.add(dot(astray(1, i) - astray(2, i), normal) / kLopsidedSpread);
}

/// Every lane leaves the grid along +z. It starts from rest, so the slightest thing swings its first step.
void addStartManners(const Course& course, Tally& tally) {
    for (int lane = 0; lane < maps::kLaneCount; ++lane) {
        const Real askew = angleBetween(course.step(lane, 0), {0, 0, 1});
        if (askew.value > kWidestStart) tally.add((askew - kWidestStart) / kStartSpread);
    }
}

}  // namespace

std::vector<bool> pinnedCoordinates(const Design& design) {
    std::vector<bool> pinned(static_cast<size_t>(design.pointCount) * kSectionSize);
    for (const maps::Pin& pin : design.pins) {
        for (int axis : {0, 1, 2}) {
            if (pin.coordinates[axis]) pinned[coordinateIndex(pin.point, pin.lane, axis)] = true;
        }
    }
    return pinned;
}

double Objective::cost(const maps::Road& knots, const ResidualSink& sink) const {
    const bool traced = static_cast<bool>(sink);
    const maps::Road spline = maps::sampleKnots(knots, layout);
    // The table rounds to seven digits, which would make the cost of a small step jump; the pins are what
    // differ from the spline by more than that.
    maps::Road table = spline;
    for (const maps::Pin& pin : design.pins) {
        for (int axis : {0, 1, 2}) {
            if (pin.coordinates[axis]) table[pin.point][pin.lane][axis] = *pin.coordinates[axis];
        }
    }
    // Both number their coordinates alike, so that a residual on either reaches the same knots.
    const Course course = Course(table, design.centre).traced(traced).holding(pinned);
    Tally tally(sink, outlier);
    // The pins and the anchor hold the spline itself, as the table would hide a pinned coordinate's pull.
    const Course free = Course(spline, design.centre).traced(traced);
    // The pins hold as firmly as the figure most insisted on, so that no figure pulls a pin off its lane.
    const double pinFirmness = std::sqrt(std::ranges::max(emphasis, {}, [](double e) { return e; }));
    for (const maps::Pin& pin : design.pins) {
        const Vec point = free.point(pin.lane, pin.point);
        const Real coordinates[] = {point.x, point.y, point.z};
        for (int axis : {0, 1, 2}) {
            if (!pin.coordinates[axis]) continue;
            tally.add((coordinates[axis] - *pin.coordinates[axis]) *
                      (pinFirmness / (kPinSpread * looseness * looseness)));
        }
    }
    if (!anchor.empty()) {
        for (int i = 0; i <= course.lastPoint(); ++i) {
            for (int lane = 0; lane < maps::kLaneCount; ++lane) {
                const Vec point = free.point(lane, i);
                const Real coordinates[] = {point.x, point.y, point.z};
                for (int axis : {0, 1, 2})
                    tally.add((coordinates[axis] - anchor[i][lane][axis]) / anchorSpread);
            }
            tape::clear();
        }
    }
    for (size_t f = 0; f < design.figures.size(); ++f) {
        const Figure& figure = design.figures[f];
        const double spread = looseness * (figure.hint ? kHintSpread : 1);
        std::vector<Real> residuals;
        for (const Reading& reading : takeReadings(figure, course)) {
            residuals.push_back(residualOf(figure, reading, course, aims[f], band) / spread);
        }
        tally.addDoubtful(residuals, emphasis[f]);
        tape::clear();
    }
    addStartManners(course, tally);
    for (int i = 0; i <= course.lastPoint(); i += kStride) {
        const double firmness = design.isSharp(i) ? 1 / kSharpLeeway : 1;
        if (i > 0) addLineManners(course, i, firmness, tally);
        addSectionManners(course, i, firmness, tally);
        tape::clear();
    }
    return tally.cost;
}

}  // namespace roadfit
