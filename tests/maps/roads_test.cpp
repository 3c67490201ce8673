// Holds the tables that the game is built with to what the race relies on and to their designs.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <glm/geometric.hpp>

#include "game/paths/mapdata.h"
#include "maps/tables/maps.h"
#include "tools/roadfit/figures/review.h"

namespace {

using game::Mapdata;

// What one map must measure. The point count is exact and holds for each lane; the lengths may be
// off by half a percent, so 2393 allows about 2381 to 2405.
struct Expected {
    size_t points;
    double shortestLane, longestLane;
};

// Map numbers start at 1, so map n has row n - 1. If kMapCount grew without a new row, the missing
// one would be all zeros and fail the point count in SetUp.
constexpr Expected kExpected[Mapdata::kMapCount] = {
    {631, 2393, 2523}, {741, 2841, 2873}, {801, 3438, 3466}, {631, 3356, 3409}, {811, 3235, 3283},
    {441, 2503, 2538}, {591, 2641, 2644}, {581, 3057, 3097}, {461, 2740, 2751}, {631, 2726, 2735},
    {451, 2765, 2769}, {491, 2746, 2754}, {661, 3806, 3870}, {601, 3212, 3214}, {541, 2969, 2981},
    {711, 3315, 3357}, {531, 2565, 2608}, {611, 3056, 3220}, {511, 2858, 2913}, {741, 3259, 3305},
    {661, 3020, 3044}, {581, 2300, 2343}, {541, 2297, 2336}, {751, 3561, 3631}, {781, 2575, 2632},
    {811, 3184, 3222}, {811, 3431, 3473}, {711, 3450, 3488}, {691, 3498, 3503}, {681, 3232, 3330},
};

/// A road meets this share of its figures held to the rounding of their numbers as written.
constexpr double kLeastShareMet = 0.98;

// Both ends count as inside. A NaN fails, since no comparison with it holds.
testing::AssertionResult within(double value, double low, double high) {
    if (low <= value && value <= high) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is not from " << low << " to " << high;
}

class RoadTable : public testing::TestWithParam<int> {
protected:
    // Members are initialised in the order of declaration, so number has to stay above the two
    // that index with it.
    const int number = GetParam();
    const Expected expected = kExpected[number - 1];
    const std::span<const game::road_data> lanes = Mapdata::mapPaths()[number - 1].roads;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may index lanes
        // and points without checking sizes again.
        ASSERT_EQ(lanes.size(), maps::kLaneCount);
        for (const auto& lane : lanes) ASSERT_EQ(lane.data.size(), expected.points);
    }

    // Turns the tables, stored lane by lane, into the point-by-point form that the review takes:
    // road[i][k] is point i of lane k.
    maps::Road road() const {
        maps::Road road(expected.points);
        for (size_t i = 0; i < road.size(); ++i) {
            for (int k = 0; k < maps::kLaneCount; ++k) {
                road[i][k] = {lanes[k].data[i].x, lanes[k].data[i].y, lanes[k].data[i].z};
            }
        }
        return road;
    }

    void expectStart(std::span<const glm::vec3> lane) const {
        EXPECT_TRUE(within(lane[0].x, -7.85, 7.65));
        // Map 9 starts some 64 units lower than the rest.
        EXPECT_TRUE(number == 9 ? within(lane[0].y, -64, -63.8) : within(lane[0].y, -0.45, 0.55));
        EXPECT_TRUE(within(lane[0].z, 14.15, 54.25));
        // The first step must run almost straight along +z: a cosine of 0.995 is an angle of about
        // 5.7 degrees.
        EXPECT_GE(glm::normalize(lane[1] - lane[0]).z, 0.995);
    }

    void expectFinish(std::span<const glm::vec3> lane) const {
        // The straight distance between the two ends, not the length driven. Maps 10 and 16 finish
        // near their start, so theirs is held to a set value; the others must end far away.
        const double gap = glm::distance(lane.front(), lane.back());
        if (number == 10 || number == 16) {
            EXPECT_NEAR(gap, number == 10 ? 73 : 55, 1);
        } else {
            EXPECT_GE(gap, 541.5);
        }
    }

    /// Returns the length of the lane.
    double expectSteps(std::span<const glm::vec3> lane) const {
        std::vector<double> steps;
        double length = 0;
        // emplace_back returns the new element, so each step is stored and added to the length at
        // once.
        for (size_t i = 1; i < lane.size(); ++i)
            length += steps.emplace_back(glm::distance(lane[i - 1], lane[i]));
        // Copied before the sort, after which steps.front() is the shortest step and no longer the
        // first.
        const double first = steps.front();
        std::ranges::sort(steps);
        EXPECT_TRUE(within(first, 0.55, 2.85));
        EXPECT_GE(steps.front(), 0.2);
        EXPECT_LE(steps.back(), 19.6);
        // The median; for an even count it is the upper of the middle two, such as index 315 of
        // 630 steps.
        EXPECT_TRUE(within(steps[steps.size() / 2], 3.1, 6));
        return length;
    }
};

TEST_P(RoadTable, KeepsWhatTheRaceReliesOn) {
    std::vector<double> lengths;
    for (int k = 0; k < maps::kLaneCount; ++k) {
        SCOPED_TRACE(testing::Message() << "lane " << k);
        const auto lane = lanes[k].data;
        expectStart(lane);
        expectFinish(lane);
        lengths.push_back(expectSteps(lane));
        // Lane 0 has no neighbour on its left to compare with.
        if (k == 0) continue;
        const auto left = lanes[k - 1].data;
        // Lanes are numbered from left to right, so x must grow with the lane at the start.
        EXPECT_GT(lane[0].x, left[0].x);
        EXPECT_TRUE(within(glm::distance(lane[0], left[0]), 2.55, 5.95));
        for (size_t i = 0; i < lane.size(); ++i) {
            // Stops the test at the first bad point, so that one misplaced stretch does not report
            // hundreds of failures.
            ASSERT_TRUE(within(glm::distance(lane[i], left[i]), 0.035, 15.7)) << "point " << i;
        }
    }
    EXPECT_NEAR(std::ranges::min(lengths), expected.shortestLane, 0.005 * expected.shortestLane);
    EXPECT_NEAR(std::ranges::max(lengths), expected.longestLane, 0.005 * expected.longestLane);
}

TEST_P(RoadTable, IsTheCourseThatWasDesigned) {
    const auto design =
        roadfit::readDesign(FOURLANE_SOURCE_DIR "/maps/figures/" + maps::mapName(number) + ".txt");
    ASSERT_EQ(design.pointCount, expected.points);
    for (const maps::Pin& pin : design.pins) {
        for (int axis : {0, 1, 2}) {
            // A pin may fix only some of its axes; the others are left to the spline.
            if (!pin.coordinates[axis]) continue;
            // Compares bits, not values, so a pinned number must survive to the last digit, and
            // even 0.0 and -0.0 would differ.
            EXPECT_EQ(std::bit_cast<uint32_t>(lanes[pin.lane].data[pin.point][axis]),
                      std::bit_cast<uint32_t>(*pin.coordinates[axis]))
                << "lane " << pin.lane << ", point " << pin.point << ", axis " << axis;
        }
    }
    const roadfit::Review review = roadfit::reviewRoad(design, road());
    // Up to two figures in a hundred may miss their rounding, but a single flaw fails the map.
    EXPECT_GE(review.shareMet(), kLeastShareMet) << review.details();
    EXPECT_TRUE(review.flaws.empty()) << review.details();
    // A pin that the spline passes at a distance would stand out of its lane.
    const auto source = maps::readSource(FOURLANE_SOURCE_DIR "/maps/knots/" + maps::mapName(number) + ".txt");
    // Each stray pin adds a failure of its own without ending the test, so one run lists them all.
    for (const maps::StrayPin& pin : maps::strayPins(source)) {
        ADD_FAILURE() << "lane " << pin.lane << ", point " << pin.point << ", axis " << pin.axis << ": "
                      << pin.off << " off the spline";
    }
}

// Range leaves out its end, hence the + 1 to reach the last map. The names become part of the test
// names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Maps, RoadTable, testing::Range(1, Mapdata::kMapCount + 1),
                         [](const auto& info) { return maps::mapName(info.param); });

// Compares addresses, so equal copies would not pass: the registries must point into the maps' own
// tables. MapDateMgr keeps an order of its own, which begins with map 8.
TEST(PathRegistry, SharesTheTablesOfTheMaps) {
    EXPECT_EQ(Mapdata::mapPaths().front().roads.data(), maps::Map01::roads().data());
    EXPECT_EQ(Mapdata::mapPaths().back().roads.data(), maps::Map30::roads().data());
    EXPECT_EQ(game::MapDateMgr::mapPaths()[0].roads.data(), maps::Map08::roads().data());
    EXPECT_EQ(maps::Map01::roads()[0].data[0], glm::vec3(-4.977377f, 0.1398239f, 24.91002f));
}

// A new path already has a lane, so roads[0] exists, but that lane has no point to read.
TEST(PathRegistry, ANewPathHoldsOneEmptyLane) {
    const game::MapPath path;
    ASSERT_EQ(path.roads.size(), 1);
    EXPECT_TRUE(path.roads[0].data.empty());
}

}  // namespace
