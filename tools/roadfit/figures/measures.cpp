/*
 * Ties the name of each measure to a subject, a unit, a window and a function that takes a Probe
 * and returns a Real. Small helpers read vectors from the course at the probe's point, lanes and
 * window; others turn those vectors into grades, turns and radii, and a table entry names such a
 * function or combines a few in a lambda. findMeasure is the one way in from outside. No state is
 * kept between calls, and which fields of the probe count depends on the measure: bow, for one,
 * reads both point and stretch.
 */
#include "tools/roadfit/figures/measures.h"

#include <algorithm>

#include "tools/roadfit/figures/passes.h"

namespace roadfit {
namespace {

using P = const Probe&;

// clang-format off
Vec here(P p) { return p.course.point(p.lane, p.point); }
Vec chord(P p) { return p.course.chord(p.lane, p.point, p.window); }
Vec wayIn(P p) { return p.course.chord(p.lane, p.point, {p.window.back, 0}); }
Vec wayOut(P p) { return p.course.chord(p.lane, p.point, {0, p.window.ahead}); }
// Takes no lane, so this is the direction of the course at the point, whichever lane is probed;
// drift relies on that when it compares a lane's own chord with it.
Vec forward(P p) { return p.course.forward(p.point, p.window); }
Vec span(P p) { return p.course.span(p.point, p.lane, p.toLane); }
Vec across(P p) { return squareTo(span(p), forward(p)); }
// The order of the cross product makes this point up on a level road when toLane lies to the right
// of lane. Swapping the factors or the lanes turns it over, and `up` and `tilt` with it.
Vec normal(P p) { return unit(cross(forward(p), span(p))); }
Vec fromCentre(P p) { return p.course.span(p.point, kCentre, p.lane); }
Vec fromLeftEdge(P p) { return p.course.span(p.point, 0, p.lane); }
Vec endToEnd(P p) { return p.course.point(p.lane, p.stretch.last) - p.course.point(p.lane, p.stretch.first); }
// Percent of rise over the distance seen from above: a vector {3, 1, 4} rises 1 over 5 and gives
// 20. The vector needs some horizontal extent, as that is the divisor.
Real gradeOf(const Vec& a) { return 100 * a.y / length(plan(a)); }
// The difference of two headings is brought to the turn nearest zero, so from 350 to 10 degrees
// counts as 20 and not as -340.
Real swerveOf(const Vec& from, const Vec& to) { return nearestTurn(headingOf(to) - headingOf(from), 0); }
// Arc over angle in radians: 157.08 along 90 degrees gives a radius of about 100. The sign of the
// turn is dropped, and the small term keeps a straight road at a huge but finite radius instead of
// dividing by zero.
Real radiusOf(Real arc, Real degrees) { return arc * kDegreesPerRadian / (abs(degrees) + 1e-6); }
// clang-format on

Real lengthOver(P p, Stretch stretch, bool fromAbove) {
    // Adds up the straight pieces from point to point, so a stretch of a single point has length
    // 0.
    Real sum = 0;
    Vec from = p.course.point(p.lane, stretch.first);
    for (int i = stretch.first + 1; i <= stretch.last; ++i) {
        const Vec to = p.course.point(p.lane, i);
        sum = sum + length(fromAbove ? plan(to - from) : to - from);
        from = to;
    }
    return sum;
}

// The signed change of heading from the first point to the last, counted past half a turn.
// Headings of 350, 80, 170 and 260 are followed as 350, 440, 530 and 620, a turn of 270; the two
// ends alone would give -90. Between neighbouring points the heading must change by less than 180
// degrees, or the wrong way round is followed.
Real turnOver(P p, Stretch stretch, Window window) {
    const auto heading = [&](const Course& course, int i) {
        return headingOf(course.chord(p.lane, i, window));
    };
    const Real start = heading(p.course, stretch.first);
    double followed = start.value;
    for (int i = stretch.first + 1; i < stretch.last; ++i) {
        // The points between only settle how many whole turns belong to the last heading. Just
        // their plain value is kept, so the result itself is built from the two end headings.
        followed = nearestTurn(heading(p.course.traced(false), i), followed).value;
    }
    return nearestTurn(heading(p.course, stretch.last), followed) - start;
}

// clang-format off
Real stretchLength(P p) { return lengthOver(p, p.stretch, false); }
Real planLength(P p) { return lengthOver(p, p.stretch, true); }
Real turn(P p) { return turnOver(p, p.stretch, p.window); }
Real width(P p) { return length(span(p)); }
Real planWidth(P p) { return length(plan(span(p))); }
// clang-format on

Real turnRate(P p) {
    // Degrees of turn per unit of length seen from above, over the single step to the next point.
    // With only two points turnOver has none between to follow, so it gives the shorter way round.
    return turnOver(p, {p.point, p.point + 1}, p.window) / length(plan(p.course.step(p.lane, p.point)));
}

// Radius of the circle through the window's back point, the point itself and the window's ahead
// point, seen from above: the product of the triangle's sides over four times its area, where the
// cross product is already twice the area. Sides of 3 and 4 at a right angle give 3 * 4 * 5 / (2 *
// 12) = 2.5. Three points in line give a huge finite radius.
Real circleRadius(P p) {
    const Vec in = plan(wayIn(p));
    const Vec out = plan(wayOut(p));
    return length(in) * length(out) * length(in + out) / (2 * abs(cross(in, out).y) + 1e-6);
}

// Cut off at the ends of the course: point 1 with a window of [3,3] gives points 0 to 4.
Stretch windowOf(P p) {
    return {std::max(p.point - p.window.back, 0), std::min(p.point + p.window.ahead, p.course.lastPoint())};
}

Real arcRadius(P p) {
    const Stretch arc = windowOf(p);
    // A window of {0, 1} takes the heading of the piece that starts at a point, so the last piece
    // of the arc is the one from last - 1. At point 10 with [2,3] the length runs from 8 to 13,
    // and the turn from the piece 8-9 to the piece 12-13.
    return radiusOf(lengthOver(p, arc, true), turnOver(p, {arc.first, arc.last - 1}, {0, 1}));
}

/// The radius of the window as a stretch of its own: its plan length over the change of the heading, taken
/// [1,1] as along any stretch, from its first point to its last.
Real sweepRadius(P p) {
    const Stretch arc = windowOf(p);
    // Unlike arcRadius, the headings at the ends are taken across the end points, so they also
    // draw on the neighbours just outside the window.
    return radiusOf(lengthOver(p, arc, true), turnOver(p, arc, {1, 1}));
}

// Positive where the road bends upwards, as in a dip, and negative over a crest: coming in at 5
// degrees and leaving at 2 gives -3.
Real heave(P p) {
    return pitchOf(wayOut(p)) - pitchOf(wayIn(p));
}

Real pitchRadius(P p) {
    // Half of both chords together is the distance over which the pitch changes from that of one
    // chord to that of the other. Chords of 10 and 14 with a heave of 3 degrees give 12 * 57.3 /
    // 3, about 229.
    return radiusOf((length(wayIn(p)) + length(wayOut(p))) / 2, heave(p));
}

Real sideRadius(P p) {
    // Dropping x leaves the direction as seen from the side. The angle between two such directions
    // still follows the bend when the road goes past vertical, where pitch would turn back. The
    // lengths stay those of the full chords.
    const auto fromSide = [](const Vec& a) { return Vec{0, a.y, a.z}; };
    return radiusOf((length(wayIn(p)) + length(wayOut(p))) / 2,
                    angleBetween(fromSide(wayIn(p)), fromSide(wayOut(p))));
}

Real crestRadius(P p) {
    const auto pitch = [&](int i) { return pitchOf(p.course.chord(p.lane, i, p.window)); };
    // Only the pitch at the two ends counts, so bends up and down in between cancel out. From 4 to
    // -4 degrees over a length of 100 the radius is about 716.
    return radiusOf(stretchLength(p), pitch(p.stretch.last) - pitch(p.stretch.first));
}

/// Length over the change of direction seen from the side, along x: through a loop, where the road also runs
/// sideways and its pitch no longer follows the bend.
Real loopRadius(P p) {
    const auto fromSide = [&](int i) {
        const Vec way = p.course.chord(p.lane, i, p.window);
        return Vec{0, way.y, way.z};
    };
    return radiusOf(stretchLength(p), angleBetween(fromSide(p.stretch.first), fromSide(p.stretch.last)));
}

Real reach(P p) {
    // Runs diagonally, from this lane at the point to the other lane one point further on, so it
    // needs a next point.
    return length(p.course.point(p.toLane, p.point + 1) - here(p));
}

// Turns the span about the forward direction, measured against a level right and the up that goes
// with it. Having both parts lets the angle go on past 90 degrees: on a level course a roll of 120
// shows as a bank of only 60.
Real roll(P p) {
    const Vec right = rightOf(forward(p));
    return angleOf(dot(span(p), cross(forward(p), right)), dot(span(p), right));
}

/// How far apart the four lanes lie along the unit vector `axis`.
Real spreadAlong(P p, const Vec& axis) {
    std::array<Real, maps::kLaneCount> places;
    // Places are measured from lane 0, but only their difference is returned, so the choice of
    // origin cancels out.
    for (int lane = 0; lane < maps::kLaneCount; ++lane)
        places[lane] = dot(p.course.span(p.point, 0, lane), axis);
    // Compared by plain value, yet the places themselves come back, so the difference is still a
    // Real.
    const auto [least, most] = std::ranges::minmax(places, {}, &Real::value);
    return most - least;
}

/// The mean height of the four lanes, which is not that of the centre line where the road is dished.
Real meanHeight(P p) {
    Real sum = 0;
    for (int lane = 0; lane < maps::kLaneCount; ++lane) sum = sum + p.course.point(lane, p.point).y;
    return sum / static_cast<double>(maps::kLaneCount);
}

/// From midway between the middle lanes to midway between the outer ones.
Vec middleToEdges(P p) {
    // Averaging the two spans from middle to edge equals taking one midpoint from the other. Edges
    // at heights 2 and 4 with middles at 1 and 2 give (1 + 2) / 2 = 1.5, and a positive height
    // means that the middle lies lower.
    return (p.course.span(p.point, 1, 0) + p.course.span(p.point, 2, kLastLane)) * 0.5;
}

Real bow(P p) {
    // Sideways distance from the straight line between the ends of the stretch, without regard to
    // height or side. It is 0 at both ends.
    return abs(dot(here(p) - p.course.point(p.lane, p.stretch.first), rightOf(endToEnd(p))));
}

Real fraction(P p) {
    const Vec edgeToEdge = p.course.span(p.point);
    // Projects the lane on the line between the edges, as a percentage from the left one. With the
    // right edge at {10, 0, 0} from the left and the lane at {3, 1, 0} this gives 30; being off
    // the line does not change it.
    return 100 * dot(fromLeftEdge(p), edgeToEdge) / dot(edgeToEdge, edgeToEdge);
}

/// From the line between the edges to a middle lane.
Vec offLine(P p) {
    return squareTo(fromLeftEdge(p), unit(p.course.span(p.point)));
}

Real planOffLine(P p) {
    // Both vectors are flattened before the part along the line is removed. On a banked road that
    // differs from flattening offLine, whose right angle is taken in space.
    return length(squareTo(plan(fromLeftEdge(p)), unit(plan(p.course.span(p.point)))));
}

/// Height of the line between the edges above a middle lane, where the line passes it as seen from above: the
/// depth that `dish` takes along the road's normal, taken straight down, as a lane is said to lie so far
/// above or below the line "in height".
Real sag(P p) {
    const Vec edgeToEdge = p.course.span(p.point);
    const Vec toLane = fromLeftEdge(p);
    // Found from above, so that the line's height is read straight over the lane. If the right
    // edge is 10 away and 2 higher, a lane 3 along at height 0.1 has a share of 0.3 and a sag of
    // 0.6 - 0.1 = 0.5.
    const Real share = dot(plan(toLane), plan(edgeToEdge)) / dot(plan(edgeToEdge), plan(edgeToEdge));
    return share * edgeToEdge.y - toLane.y;
}

Real crossAngle(P p) {
    const Meeting meeting = crossingOf(p);
    const Real angle = abs(swerveOf(meeting.first.direction, meeting.second.direction));
    // Which way each pass is driven does not matter, so the angle is that between two lines, from
    // 0 to 90: directions 150 degrees apart cross at 30.
    return angle.value > 90 ? 180 - angle : angle;
}

using enum Subject;
using enum Unit;
// From the point before to the point after.
constexpr Window kAround{1, 1};
// Only the piece from the point to the next one.
constexpr Window kNext{0, 1};

// clang-format off
const Measure kMeasures[] = {
    {"x",           Line, Coordinate, kAround, [](P p) { return here(p).x; }},
    {"y",           Line, Coordinate, kAround, [](P p) { return here(p).y; }},
    {"z",           Line, Coordinate, kAround, [](P p) { return here(p).z; }},
    {"distance",    Line, Length,  kAround, [](P p) { return lengthOver(p, {0, p.point}, false); }},
    {"step",        Line, Step,    kNext,   [](P p) { return length(chord(p)); }},
    {"planstep",    Line, Step,    kNext,   [](P p) { return length(plan(chord(p))); }},
    {"run",         Line, Step,    kNext,   [](P p) { return lengthOver(p, windowOf(p), false); }},
    {"bow",         Line, Offset,  kAround, bow},
    {"climb",       Line, Offset,  kNext,   [](P p) { return chord(p).y; }},
    {"stepratio",   Line, Step,    kAround, [](P p) { return length(wayOut(p)) / length(wayIn(p)); }},
    {"heading",     Line, Bearing, kAround, [](P p) { return headingOf(chord(p)); }},
    {"pitch",       Line, Angle,   kAround, [](P p) { return pitchOf(chord(p)); }},
    {"grade",       Line, Grade,   kNext,   [](P p) { return gradeOf(chord(p)); }},
    {"radius",      Line, Radius,  kAround, circleRadius},
    {"arcradius",   Line, Radius,  {2, 3},  arcRadius},
    {"sweepradius", Line, Radius,  {3, 3},  sweepRadius},
    {"pitchradius", Line, Radius,  kAround, pitchRadius},
    {"sideradius",  Line, Radius,  kAround, sideRadius},
    {"turnrate",    Line, Step,    kAround, turnRate},
    {"chordradius", Line, Radius,  kAround, [](P p) { return radiusOf(1, turnRate(p)); }},
    {"kink",        Line, Angle,   kAround, [](P p) { return angleBetween(wayIn(p), wayOut(p)); }},
    {"swerve",      Line, Angle,   kAround, [](P p) { return swerveOf(wayIn(p), wayOut(p)); }},
    {"heave",       Line, Angle,   kAround, heave},
    {"drift",       Line, Angle,   kNext,   [](P p) { return abs(swerveOf(forward(p), chord(p))); }},
    {"offset",      Line, Offset,  kAround, [](P p) { return dot(fromCentre(p), rightOf(forward(p))); }},
    {"lead",        Line, Offset,  kAround, [](P p) { return dot(fromCentre(p), forward(p)); }},

    {"length",     Subject::Stretch, Length,  kAround, stretchLength},
    {"planlength", Subject::Stretch, Length,  kAround, planLength},
    {"chord",      Subject::Stretch, Length,  kAround, [](P p) { return length(endToEnd(p)); }},
    {"planchord",  Subject::Stretch, Length,  kAround, [](P p) { return length(plan(endToEnd(p))); }},
    {"bearing",    Subject::Stretch, Bearing, kAround, [](P p) { return headingOf(endToEnd(p)); }},
    {"turn",       Subject::Stretch, Angle,   kAround, turn},
    {"meanradius", Subject::Stretch, Radius,  kAround, [](P p) { return radiusOf(stretchLength(p), turn(p)); }},
    {"planradius", Subject::Stretch, Radius,  kAround, [](P p) { return radiusOf(planLength(p), turn(p)); }},
    {"crestradius", Subject::Stretch, Radius, kAround, crestRadius},
    {"loopradius", Subject::Stretch, Radius,  kAround, loopRadius},
    {"meangrade",  Subject::Stretch, Grade,   kAround, [](P p) { return 100 * endToEnd(p).y / planLength(p); }},

    {"width",      Pair, Offset,  kAround, width},
    {"gap",        Pair, Offset,  kAround, width},
    {"planwidth",  Pair, Offset,  kAround, planWidth},
    {"plangap",    Pair, Offset,  kAround, planWidth},
    {"lateral",    Pair, Offset,  kAround, [](P p) { return dot(span(p), rightOf(forward(p))); }},
    {"across",     Pair, Offset,  kAround, [](P p) { return length(across(p)); }},
    {"ahead",      Pair, Offset,  kAround, [](P p) { return dot(span(p), forward(p)); }},
    {"stagger",    Pair, Offset,  kAround, [](P p) { return spreadAlong(p, forward(p)); }},
    {"spread",     Pair, Offset,  kAround, [](P p) { return spreadAlong(p, {0, 1, 0}); }},
    {"hollow",     Pair, Offset,  kAround, [](P p) { return middleToEdges(p).y; }},
    {"meanheight", Pair, Coordinate, kAround, meanHeight},
    {"planshift",  Pair, Offset,  kAround, [](P p) { return length(plan(middleToEdges(p))); }},
    {"midshift",   Pair, Offset,  kAround, [](P p) { return length(middleToEdges(p)); }},
    {"reach",      Pair, Offset,  kAround, reach},
    {"crossfall",  Pair, Offset,  kAround, [](P p) { return span(p).y; }},
    {"crossgrade", Pair, Grade,   kAround, [](P p) { return gradeOf(span(p)); }},
    {"bank",       Pair, Angle,   kAround, [](P p) { return pitchOf(span(p)); }},
    {"squarebank", Pair, Angle,   kAround, [](P p) { return pitchOf(across(p)); }},
    {"roll",       Pair, Angle,   kAround, roll},
    {"up",         Pair, Cosine,  kAround, [](P p) { return normal(p).y; }},
    {"tilt",       Pair, Angle,   kAround, [](P p) { return 90 - pitchOf(normal(p)); }},
    {"skew",       Pair, Angle,   kAround, [](P p) { return 90 - angleBetween(span(p), forward(p)); }},
    {"sidex",      Pair, Cosine,  kAround, [](P p) { return unit(span(p)).x; }},
    {"sidey",      Pair, Cosine,  kAround, [](P p) { return unit(span(p)).y; }},
    {"sidez",      Pair, Cosine,  kAround, [](P p) { return unit(span(p)).z; }},

    {"fraction", MiddleLane, Share,  kAround, fraction},
    {"dish",     MiddleLane, Offset, kAround, [](P p) { return -dot(fromLeftEdge(p), p.course.normal(p.point, p.window)); }},
    {"sag",      MiddleLane, Offset, kAround, sag},
    {"offline",  MiddleLane, Offset, kAround, [](P p) { return length(offLine(p)); }},
    {"planoffline", MiddleLane, Offset, kAround, planOffLine},
    {"linelead", MiddleLane, Offset, kAround, [](P p) { return dot(offLine(p), forward(p)); }},
    {"depth",    MiddleLane, Offset, kAround, [](P p) { return p.course.span(p.point).y / 2 - fromLeftEdge(p).y; }},

    {"crossx",      Passes, Offset, kAround, [](P p) { return crossingOf(p).first.place.x; }},
    {"crossz",      Passes, Offset, kAround, [](P p) { return crossingOf(p).first.place.z; }},
    {"firsty",      Passes, Offset, kAround, [](P p) { return crossingOf(p).first.place.y; }},
    {"secondy",     Passes, Offset, kAround, [](P p) { return crossingOf(p).second.place.y; }},
    {"clearance",   Passes, Offset, kAround, [](P p) { return abs(crossingOf(p).apart().y); }},
    {"crossangle",  Passes, Angle,  kAround, crossAngle},
    {"plannearest", Passes, Offset, kAround, [](P p) { return length(plan(crossingOf(p).apart())); }},
    {"nearest",     Passes, Offset, kAround, [](P p) { return length(nearestOf(p, false).apart()); }},
};
// clang-format on

}  // namespace

const Measure* findMeasure(std::string_view name) {
    // Names match exactly. The result points into a constant table that lasts as long as the
    // program, so a Figure can hold it without owning it.
    const auto found = std::ranges::find(kMeasures, name, &Measure::name);
    return found == std::end(kMeasures) ? nullptr : found;
}

}  // namespace roadfit
