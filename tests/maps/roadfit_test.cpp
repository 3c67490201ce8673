// The judge of the roads must be able to say no, and the fit must be able to satisfy it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/roadfit/figures/review.h"
#include "tools/roadfit/fit/fit.h"

namespace roadfit {
namespace {

using testing::HasSubstr;

Design designOf(const std::string& text) {
    std::istringstream in("points 91\n" + text);
    return readDesign(in, "test");
}

/// A right-hand quarter circle of radius 100, a degree a step, that climbs 0.5 a step. It is 9 wide from
/// above, and its left edge is 3 higher than its right.
maps::Road quarterCircle() {
    maps::Road road(91);
    for (int i = 0; i <= 90; ++i) {
        for (int lane = 0; lane < maps::kLaneCount; ++lane) {
            const double radius = 104.5 - 3 * lane;
            const double angle = i / kDegreesPerRadian;
            road[i][lane] = {100 - radius * std::cos(angle), 0.5 * i + 1.5 - lane, radius * std::sin(angle)};
        }
    }
    return road;
}

TEST(Review, HoldsAFigureToItsRoundingAndCountsTheSlackApart) {
    // Each row: a figure met to the rounding of its numbers, one met only within the slack, one missed both
    // ways.
    const std::array<const char*, 3> figures[] = {
        {"20 y=10.0", "20 y=10.5", "20 y=10.6"},
        {"all max(y.*)=46.5", "all max(y.*)=47.5", "10-90 max(y.*)=47.5"},
        {"all max(y)=45.0@90", "all max(y)=45.4@90", "all max(y)=40.0@80"},
        {"10-30 y=5.0..15.0", "10-30 min(y)=5.4", "10-30 y=3.0..17.0"},
        {"10-30 y~3.0..15.0", "10-30 y<14.6", "10-30 y<14.0"},
        {"10-30 heading=10->390", "10 heading=12", "10-30 heading=30->10"},
        {"all planlength=157.1", "all planlength=158.5", "all planlength=159.0"},
        {"all planlength=160?", "all planlength=158", "all planlength=160"},
        {"10-80 turn=70", "10-80 turn=73", "10-80 turn=74"},
        {"10-80 radius.0=104.5", "10-80 radius.0=115", "10-80 radius.3=115"},
        // Six steps turn by six degrees from the heading at the first point to that at the last, but by five
        // from the first step to the last.
        {"10-80 sweepradius[3,3]=100.0", "10-80 sweepradius[3,3]=108", "10-80 arcradius[3,3]=100"},
        {"all median(step)=1.8", "all median(step)=2.0", "all median(step)=2.1"},
        {"40 grade=29", "40 grade=34", "40 grade=35"},
        {"40 bank=-18 up=0.9 planwidth=9.0", "40 up=0.87", "40 bank=18"},
        {"all gap.each=3.2 dish=0.0", "all gap.each=3.5", "all fraction.1=50"},
        // One figure for two places: its values are pooled, 5 to 10 and 40 to 45.
        {"10-20+80-90 mean(y)=25.0", "10-20+80-90 mean(y)=25.4", "10-20+80-90 mean(y)=26.0"},
        // The course's own figures contradict this one: it keeps its slack.
        {"clash 20 y=10.5", "20 y=10.5", "clash 20 y=10.6"},
    };
    const maps::Road road = quarterCircle();
    for (const auto& [met, slack, missed] : figures) {
        EXPECT_EQ(reviewRoad(designOf(met), road).details(), "") << met;
        const Review loose = reviewRoad(designOf(slack), road);
        EXPECT_EQ(loose.shareMet(), 0) << slack;
        EXPECT_EQ(loose.shareMetWithSlack(), 1) << slack;
        const Review off = reviewRoad(designOf(missed), road);
        EXPECT_EQ(off.shareMetWithSlack(), 0) << missed;
        EXPECT_THAT(off.details(), HasSubstr("beyond the slack")) << missed;
    }
}

TEST(Review, HoldsAnExtremeQuotedOnlyByWhereItLies) {
    // The quarter circle climbs all along, so each stretch is lowest at its start and highest at its end.
    const maps::Road road = quarterCircle();
    EXPECT_EQ(reviewRoad(designOf("10-30 max(y)=_@30 min(y)=_@10"), road).details(), "");
    for (const char* missed : {"10-30 max(y)=_@20", "10-30 min(y)=_@27", "10-30 max(y.0)=_@27"}) {
        EXPECT_THAT(reviewRoad(designOf(missed), road).details(), HasSubstr("beyond the slack")) << missed;
    }
    // A point one step short of the extreme is passed by half a unit, within the slack of a position.
    const Review near = reviewRoad(designOf("10-30 max(y.0)=_@29"), road);
    EXPECT_EQ(near.shareMet(), 0);
    EXPECT_EQ(near.shareMetWithSlack(), 1);
}

TEST(Review, MeasuresALoopThatRunsSidewaysFromTheSide) {
    // A quarter of a loop of radius 50, a degree a step, that drifts 0.3 a step to the right: seen along x it
    // turns by 70 degrees over points 10 to 80, though its pitch, tilted by the drift, changes by far less.
    maps::Road road(91);
    for (int i = 0; i <= 90; ++i) {
        for (int lane = 0; lane < maps::kLaneCount; ++lane) {
            const double angle = i / kDegreesPerRadian;
            road[i][lane] = {0.3 * i + 3 * lane, 50 * std::sin(angle), 50 * (1 - std::cos(angle))};
        }
    }
    const double step = std::hypot(0.3, 100 * std::sin(0.5 / kDegreesPerRadian));
    const double radius = 70 * step / (70 / kDegreesPerRadian);
    EXPECT_EQ(reviewRoad(designOf(fmt::format("10-80 loopradius={:.1f}", radius)), road).details(), "");
    EXPECT_THAT(reviewRoad(designOf(fmt::format("10-80 crestradius={:.1f}", radius)), road).details(),
                HasSubstr("beyond the slack"));
}

TEST(Review, MeasuresAMiddleLaneStraightDownOrAlongTheNormalAndInTheMeanHeight) {
    // The quarter circle is banked by atan(3 / 9) and climbs at 16 degrees: lane 1 raised by 1 stands 1 above
    // the line between the edges straight up, and some 0.9 of that along the road's normal.
    maps::Road road = quarterCircle();
    road[40][1][1] += 1;
    EXPECT_EQ(reviewRoad(designOf("40 sag.1=-1.00 dish.1=-0.9 sag.2=0.00"), road).shareMet(), 1);
    for (const char* off : {"40 dish.1=-1.00", "40 sag.1=-0.9"}) {
        EXPECT_EQ(reviewRoad(designOf(off), road).shareMet(), 0) << off;
    }
    // Where the centre line runs between the edges, the raised lane lifts the four lanes' mean height alone.
    EXPECT_EQ(reviewRoad(designOf("centre edges\n40 meanheight=20.25 y=20.00"), road).shareMet(), 1);
    EXPECT_EQ(reviewRoad(designOf("centre edges\n40 meanheight=20.00"), road).shareMet(), 0);
}

TEST(Review, FindsKinksAndRipplesUnlessTheyAreDesigned) {
    maps::Road road = quarterCircle();
    road[10][2][1] += 1;
    for (int i = 40; i < 80; ++i) road[i][1][1] += 0.3 * std::sin((i - 40) * std::numbers::pi / 5);

    const std::string details = reviewRoad(designOf(""), road).details();
    EXPECT_THAT(details, HasSubstr("lane 2: kink"));
    EXPECT_THAT(details, HasSubstr("lane 1: bumps"));
    EXPECT_EQ(reviewRoad(designOf("sharp 8-12,40-80"), road).details(), "");
}

TEST(Design, NamesTheLineThatItCannotRead) {
    for (const char* line : {"91 y=0", "5 height=0", "5 y=high", "5 y.4=0", "5 3.0", "5 p=1,2", "5 top(y)=1",
                             "5 y=_@5", "5-9 max(y)=_", "5-9 max(y)=_@7..8@9", "5-9+20-30 y=1",
                             "5-9+20-30 length=10", "5-9+20-30/40-50 min(y)=1"}) {
        EXPECT_THAT([&] { designOf(line); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("test:2:")))
            << line;
    }
}

TEST(Fit, MeetsADesignAndLetsAContradictoryFigureGo) {
    const Design design = designOf(R"(
        0      pin.0=-4.5,0,20 pin.3=4.5,0,20 heading=0
        0-30   length=130 heading~-1..1 max(y)=6.0@18
        30-70  length=180 turn=-90 max(bank)=20@50 min(y)=-25.0@55
        70-90  length=90 heading=-90 y=-20.0->-20.0 width=14.0
        80     y=60)");
    const maps::Road knots = fitKnots(design);
    const Review review = reviewRoad(design, maps::buildTable({knots, design.pins}));

    ASSERT_EQ(review.misses.size(), 1) << review.details();
    EXPECT_THAT(review.misses[0].text, HasSubstr("y=60"));
    EXPECT_TRUE(review.flaws.empty()) << review.details();
    EXPECT_NEAR(maps::sampleKnots(knots, {static_cast<int>(knots.size())})[0][3][0], 4.5, 0.001);
}

TEST(Fit, TightensARoadToAPinnedExtremeAndKeepsItTheExtreme) {
    // The crest of the centre lanes is quoted to float precision at one point of lane 1.
    const Design design = designOf(R"(
        0      pin.0=-4.5,0,20 pin.3=4.5,0,20 heading=0
        0-90   length=320 heading~-1..1 max(y.1)=7.123457@44 width=9.0
        44     pin.1=_,7.123457,_
        90     y=0.0)");
    maps::Road knots = fitKnots(design);
    knots = tightenKnots(design, knots);
    const maps::Road table = maps::buildTable({knots, design.pins});
    const Review review = reviewRoad(design, table);

    EXPECT_EQ(review.details(), "");
    EXPECT_EQ(table[44][1][1], 7.123457f);
    for (int i = 0; i <= 90; ++i) EXPECT_LE(table[i][1][1], table[44][1][1]) << "point " << i;
}

TEST(Fit, TightensARoadToAnExtremeQuotedOnlyByWhereItLies) {
    // The road is fitted with its crest where the course puts it, and then told that the crest lies further
    // on.
    const std::string road = R"(
        0      pin.0=-4.5,0,20 pin.3=4.5,0,20 heading=0
        0-90   length=320 heading~-1..1 width=9.0
        30     y=6.0
        90     y=0.0)";
    const Design crest = designOf(road + "\n0-90 max(y)=_@30");
    const Design later = designOf(road + "\n0-90 max(y)=_@33");
    const maps::Road knots = tightenKnots(crest, fitKnots(crest));
    ASSERT_EQ(reviewRoad(crest, maps::buildTable({knots, crest.pins})).details(), "");
    ASSERT_NE(reviewRoad(later, maps::buildTable({knots, later.pins})).details(), "");

    const maps::Road tightened = tightenKnots(later, knots);
    EXPECT_EQ(reviewRoad(later, maps::buildTable({tightened, later.pins})).details(), "");
}

TEST(Fit, LaysDetailsWhereTheKnotsCannotBendTheRoadSoSoon) {
    // A hump 0.3 high that leaves the level four points either side: a knot every 15 points cannot make it.
    const Design design = designOf(R"(
        0      pin.0=-4.5,0,20 pin.3=4.5,0,20 heading=0
        0-90   length=320 heading~-1..1 width=9.0
        34-41,49-56  y~-0.05..0.05
        45           y=0.30)");
    maps::RoadSource source{tightenKnots(design, fitKnots(design)), design.pins};
    ASSERT_NE(reviewRoad(design, maps::buildTable(source)).misses.size(), 0);

    addDetails(design, source);
    ASSERT_GT(source.details.size(), 0);
    EXPECT_EQ(maps::buildTable(source), maps::buildTable({source.knots, source.pins, source.details}))
        << "a detail starts flat";
    source.knots = tightenKnots(design, source.knots, source.details);
    const Review review = reviewRoad(design, maps::buildTable(source));
    EXPECT_EQ(review.details(), "");
}

TEST(Source, KeepsItsDetailsAsWrittenAndRefusesOnesOffTheRoad) {
    const auto file = std::filesystem::temp_directory_path() / "roadfit_test_source.txt";
    maps::Road knots(7);
    for (int k = 0; k < 7; ++k) {
        for (int lane = 0; lane < maps::kLaneCount; ++lane) knots[k][lane] = {3.0 * lane, 0, 15.0 * k};
    }
    knots.push_back({maps::Point{0, 1, 0}});
    const maps::RoadSource source{knots, {}, {45}};
    maps::writeSource(file, source);
    const maps::RoadSource read = maps::readSource(file);
    EXPECT_EQ(read.details, std::vector{45});
    const maps::Road road = maps::buildTable(read);
    ASSERT_EQ(road.size(), 91);
    // The detail lifts lane 0 by its whole height at its centre, and nowhere beyond its reach.
    EXPECT_NEAR(road[45][0][1], 1, 1e-6);
    EXPECT_EQ(road[45][1][1], 0);
    EXPECT_GT(road[45 + maps::kDetailReach - 1][0][1], 0);
    EXPECT_EQ(road[45 + maps::kDetailReach][0][1], 0);

    std::ofstream(file, std::ios::app) << "detail 91 0 0 0 0 0 0 0 0 0 0 0 0\n";
    EXPECT_THROW(maps::readSource(file), std::runtime_error);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace roadfit
