/*
 * Draws roads as plans, profiles and graphs. A road becomes a Course, which is turned into lists
 * of spots in the road's own units, one spot for each point, and a Frame then maps each list into
 * a pixel box on the Canvas. Since a spot's place in its list is the point's number, labels,
 * misses and flaws are placed by plain indexing. Later strokes cover earlier ones, so the order of
 * drawing matters, and the file is written last.
 */
#include "tools/roadfit/pictures/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "tools/roadfit/pictures/canvas.h"

namespace roadfit {
namespace {

constexpr Colour kPaper{1, 1, 1};
constexpr Colour kInk{0.12, 0.14, 0.2};
constexpr Colour kFaint{0.88, 0.9, 0.93};
constexpr Colour kAlarm{0.9, 0.1, 0.1};
constexpr Colour kStart{0.1, 0.65, 0.3};
constexpr Colour kInverted{0.8, 0.1, 0.75};
constexpr Colour kLow{0.1, 0.35, 0.8};
constexpr Colour kHigh{1, 0.6, 0.1};
// Indexed by a curve's place in its graph and not by its lane, so a graph holds at most four
// curves; the dish graph draws lanes 1 and 2 in the first two colours.
constexpr Colour kLaneColours[] = {kLow, kStart, kHigh, kInverted};
constexpr double kLabelSize = 12;
constexpr int kLabelEvery = 50;

struct Box {
    double left, top, width, height;
};

/// Maps values into a box, y upward.
class Frame {
public:
    // `values` must not be empty. A range under 1 counts as 1, so a level line does not divide by
    // zero. With `trueShape` the smaller scale serves both axes: values 1280 wide and 760 high in
    // a box of 640 by 760 give scales 0.5 and 1, so both become 0.5 and the drawing is 380 high,
    // centred.
    Frame(Box box, const std::vector<Spot>& values, bool trueShape) : box_(box) {
        const auto [left, right] = std::ranges::minmax(values, {}, &Spot::x);
        const auto [bottom, top] = std::ranges::minmax(values, {}, &Spot::y);
        low = bottom.y;
        high = top.y;
        middle_ = {(left.x + right.x) / 2, (low + high) / 2};
        scale_ = {box.width / std::max(right.x - left.x, 1.0), box.height / std::max(high - low, 1.0)};
        if (trueShape) scale_.x = scale_.y = std::min(scale_.x, scale_.y);
    }

    Spot operator()(Spot value) const {
        return {box_.left + box_.width / 2 + (value.x - middle_.x) * scale_.x,
                box_.top + box_.height / 2 - (value.y - middle_.y) * scale_.y};
    }

    std::vector<Spot> operator()(std::vector<Spot> values) const {
        for (Spot& value : values) value = (*this)(value);
        return values;
    }

    // The range of y as given, not widened to 1 as the scale is.
    double low, high;

private:
    Box box_;
    Spot middle_, scale_;
};

std::vector<Spot> planOf(const Course& course, int lane) {
    std::vector<Spot> spots;
    for (int i = 0; i <= course.lastPoint(); ++i) {
        spots.push_back({course.point(lane, i).x.value, course.point(lane, i).z.value});
    }
    return spots;
}

/// Height against distance along the road.
std::vector<Spot> profileOf(const Course& course) {
    std::vector<Spot> spots;
    double distance = 0;
    for (int i = 0; i <= course.lastPoint(); ++i) {
        // Pushed before the step is added, so the first spot lies at 0 and the last at the road's
        // full length.
        spots.push_back({distance, course.point(kCentre, i).y.value});
        distance += length(course.step(kCentre, i)).value;
    }
    return spots;
}

/// Strokes `spots`, one for each point, coloured by height and lowest first so that bridges lie on top.
void drawByHeight(Canvas& canvas, const Course& course, const std::vector<Spot>& spots, double thickness) {
    const auto height = [&](int i) { return course.point(kCentre, i).y.value; };
    // The last point has no entry, since the stroke for point i reaches on to i + 1; the road
    // needs at least two points. Heights 5, 2 and 9 are stroked in the order 1, 0, 2.
    std::vector<int> order(course.lastPoint());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, height);
    for (int i : order) {
        // The added 1 keeps a level road from dividing by zero, and t below 1: heights from 0 to
        // 99 give 0.99 at the top.
        const double t =
            (height(i) - height(order.front())) / (height(order.back()) - height(order.front()) + 1);
        const Colour colour{std::lerp(kLow.red, kHigh.red, t), std::lerp(kLow.green, kHigh.green, t),
                            std::lerp(kLow.blue, kHigh.blue, t)};
        // Starting one point back lets the round join close the bend at i. A normal that points
        // down overrides the height colour.
        canvas.line({spots[std::max(i - 1, 0)], spots[i], spots[i + 1]},
                    course.normal(i).y.value < 0 ? kInverted : colour, thickness);
    }
    canvas.dot(spots.front(), kStart, thickness + 2);
    canvas.dot(spots.back(), kInk, thickness + 2);
}

void drawLabels(Canvas& canvas, const std::vector<Spot>& spots) {
    for (size_t i = 0; i < spots.size(); i += kLabelEvery) {
        canvas.dot(spots[i], kInk, 2);
        canvas.text({spots[i].x + 8, spots[i].y - 6}, std::to_string(i), kInk, kLabelSize);
    }
}

struct Graph {
    const char* measure;
    std::vector<Lanes> lanes;
};

void drawGraph(Canvas& canvas, Box box, const Course& course, const Graph& graph) {
    const Measure& measure = *findMeasure(graph.measure);
    std::vector<std::vector<Spot>> curves;
    // The origin goes in first so that the line at 0 falls inside the box: values from 20 to 80
    // are drawn on a scale from 0 to 80.
    std::vector<Spot> everything{{0, 0}};
    for (const Lanes& lanes : graph.lanes) {
        auto& curve = curves.emplace_back();
        for (int i = 0; i <= course.lastPoint(); ++i) {
            curve.push_back(
                {1.0 * i, measure.take({course, lanes.lane, lanes.toLane, measure.window, i}).value});
        }
        everything.insert(everything.end(), curve.begin(), curve.end());
    }
    const Frame frame(box, everything, false);
    for (double i = 0; i <= course.lastPoint(); i += kLabelEvery) {
        canvas.line(frame({{i, frame.low}, {i, frame.high}}), kFaint, 1);
        canvas.text({frame(Spot{i, 0}).x, box.top + box.height + kLabelSize}, fmt::format("{:.0f}", i), kInk,
                    9);
    }
    canvas.line(frame({{0, 0}, {1.0 * course.lastPoint(), 0}}), kFaint, 2);
    for (size_t i = 0; i < curves.size(); ++i) canvas.line(frame(curves[i]), kLaneColours[i], 1.2);
    canvas.text({box.left, box.top - 3},
                fmt::format("{}  {:.1f} to {:.1f}", graph.measure, frame.low, frame.high), kInk, kLabelSize);
}

}  // namespace

void drawStudy(const std::filesystem::path& file, const std::string& title, const maps::Road& road,
               const Review& review) {
    const std::vector<Lanes> lanes = {{0}, {1}, {2}, {3}};
    const std::vector<Lanes> edges = {{0, kLastLane}};
    const Graph graphs[] = {{"y", lanes},         {"pitch", lanes}, {"swerve", lanes},
                            {"roll", edges},      {"step", lanes},  {"gap", {{0, 1}, {1, 2}, {2, 3}, {0, 3}}},
                            {"dish", {{1}, {2}}}, {"lead", lanes}};
    const Course course(road, Centre::Edges);
    Canvas canvas(1700, 1060, kPaper);
    canvas.text({20, 24}, title, kInk, 16);

    // Fitted to the centre line alone; the outer lanes go through the same frame to line up with
    // it, and may reach past the box.
    const Frame plan({30, 50, 640, 760}, planOf(course, kCentre), true);
    const auto centre = plan(planOf(course, kCentre));
    drawByHeight(canvas, course, centre, 3);
    for (int lane : {0, kLastLane}) canvas.line(plan(planOf(course, lane)), kInk, 0.5);
    drawLabels(canvas, centre);
    for (const Flaw& miss : review.misses) canvas.dot(centre[miss.point], kAlarm, 3);
    // Larger than a miss and drawn after it, so a flaw hides a miss at the same point.
    for (const Flaw& flaw : review.flaws) canvas.dot(centre[flaw.point], kAlarm, 6);

    const auto profile = Frame({30, 850, 640, 190}, profileOf(course), false)(profileOf(course));
    drawByHeight(canvas, course, profile, 2);
    drawLabels(canvas, profile);

    // Eight graphs 130 pixels apart put the last box at 934 to 1032, within the canvas height of
    // 1060. The 32 pixels between boxes hold the point numbers and the next title.
    Box box{720, 24, 960, 98};
    for (const Graph& graph : graphs) {
        drawGraph(canvas, box, course, graph);
        box.top += 130;
    }
    canvas.save(file);
}

void drawSheet(const std::filesystem::path& file, const std::vector<maps::Road>& roads) {
    constexpr int kColumns = 6;
    constexpr int kCellWidth = 320;
    constexpr int kCellHeight = 350;
    constexpr int kHeader = 44;
    constexpr int kMargin = 20;
    const int count = static_cast<int>(roads.size());
    // Rows round up: 30 roads give 35 / 6 = 5 rows and a height of 44 + 5 * 350 = 1794, while 31
    // give 6 rows.
    Canvas canvas(kColumns * kCellWidth, kHeader + (count + kColumns - 1) / kColumns * kCellHeight, kPaper);
    canvas.text(
        {kMargin, 28},
        "The courses from above (+z up) and in profile. They start at the green dot; blue is low, orange "
        "high and purple upside down.",
        kInk, 17);
    for (int map = 0; map < count; ++map) {
        const Course course(roads[map], Centre::Edges);
        const double left = map % kColumns * kCellWidth + kMargin;
        // The whole-number division comes first: index 7 is in column 1 of row 1, so left is 340
        // and top is 394.
        const double top = kHeader + map / kColumns * kCellHeight;
        const double width = kCellWidth - 2 * kMargin;
        const auto plan = planOf(course, kCentre);
        const auto profile = profileOf(course);
        const Frame side({left, top + 275, width, 55}, profile, false);

        canvas.line({{left, top}, {left + width, top}}, kFaint, 2);
        canvas.text({left, top + 20}, fmt::format("Map {}", map + 1), kInk, 16);
        canvas.text(
            {left + 70, top + 20},
            fmt::format("{:.0f} long, {:.0f} from low to high", profile.back().x, side.high - side.low), kInk,
            kLabelSize);
        drawByHeight(canvas, course, Frame({left, top + 38, width, 220}, plan, true)(plan), 3.5);
        auto ground = side(profile);
        // Two corners below the box, right then left, close the profile into an area, which is
        // filled before the road is stroked over it.
        ground.insert(ground.end(), {{left + width, top + 335}, {left, top + 335}});
        canvas.fill(ground, kFaint);
        drawByHeight(canvas, course, side(profile), 1.5);
    }
    canvas.save(file);
}

}  // namespace roadfit
