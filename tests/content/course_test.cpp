/*
 * Checks every map's course against the lanes that the game drives. Each test runs once per map
 * and compares the course's surface, slots and explosives with the lane points or racing lines, so
 * a change to either side shows up here.
 */
#include "content/tracks/course.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/tracks/explosives.h"
#include "game/paths/mapdata.h"

namespace content {
namespace {

using engine::Vec3;

// The parameter is the map's number, from 1, while courses and paths are indexed from 0.
struct EveryCourse : testing::TestWithParam<int> {
    const Course course{GetParam() - 1};
    const game::MapPath& map = game::Mapdata::mapPaths()[GetParam() - 1];
};

TEST_P(EveryCourse, CarriesAllFourLanesWithRoomForACar) {
    for (const game::road_data& lane : map.roads) {
        // Sections may begin before the start line, so the search begins at the one whose distance
        // is exactly 0.
        auto section = std::ranges::find(course.sections(), 0.0f, &RoadSection::distance);
        for (std::size_t index = 0; index < lane.data.size(); ++index) {
            // Moves on while the point lies beyond the next section's plane. The iterator never
            // goes back, so lane points must run forwards.
            const Vec3 point = lane.data[index];
            while (glm::dot(point - section[1].centre, section[1].forward) > 0) ++section;
            const float offset = glm::dot(point - section->centre, section->right);
            const engine::Pose ground = course.surface(
                section->distance + glm::dot(point - section->centre, section->forward), offset);
            ASSERT_LT(std::abs(glm::dot(point - ground.position, ground.rotation * engine::kUp)), 1.0f)
                << index;
            // With edges at -7 and 7, an offset of 3 leaves 10 and 4; the smaller must exceed 1.
            ASSERT_GT(std::min(offset - section->leftEdge, section->rightEdge - offset), 1.0f) << index;
        }
    }
}

TEST_P(EveryCourse, HasSlotsThatTheRaceCanReach) {
    for (int slot = 0; slot < game::kCarCount; ++slot) {
        for (const game::road_data& lane : map.roads) {
            EXPECT_LT(glm::distance(course.startSlot(slot).position, lane.data.front()), 60);
            EXPECT_GT(glm::distance(course.startSlot(slot).position, lane.data.back()), 15)
                << "the race would end on the grid";

            const Vec3 end = lane.data.back();
            // The last lane point more than 15 from the end. The search must find one, so a lane
            // has to reach farther than that.
            const Vec3 turnOff = *std::find_if(lane.data.rbegin(), lane.data.rend(),
                                               [&](Vec3 point) { return glm::distance(point, end) > 15; });
            const Vec3 way = course.finishSlot(slot).position - turnOff;
            // Projects the lane's end onto the line from there to the finish slot: a car that
            // heads straight for its slot must pass within 10 of the end.
            EXPECT_LT(glm::distance(engine::lerp(turnOff, turnOff + way,
                                                 glm::dot(end - turnOff, way) / glm::dot(way, way)),
                                    end),
                      10);
        }
    }
}

TEST_P(EveryCourse, HasFairExplosives) {
    const std::vector<ExplosiveSite> sites = explosiveSites(course);
    // Whole-number division adds one site for every three maps: map 1 needs 4 and map 30 needs 13.
    EXPECT_GE(sites.size(), 4 + (GetParam() - 1) / 3) << "later maps have more";
    for (const ExplosiveSite& site : sites) {
        EXPECT_GT(site.distance, 150);
        EXPECT_LT(site.distance, course.finishLine() - 100);
        EXPECT_GT((site.pose.rotation * engine::kUp).y, 0.6f);

        // A line is open if the car there is over 2.5 from each site in the same row, this one
        // included. Another row less than 80 away closes every line, as there would be no room to
        // change lanes.
        const auto open = [&](float line) {
            const Vec3 car = course.surface(site.distance, line).position;
            return std::ranges::all_of(sites, [&](const ExplosiveSite& other) {
                const bool near = std::abs(other.distance - site.distance) < 80;
                return !near ||
                       (other.distance == site.distance && glm::distance(other.pose.position, car) > 2.5f);
            });
        };
        EXPECT_TRUE(std::ranges::any_of(course.sectionNear(site.distance).racingLines, open))
            << site.distance;
    }
}

// The range leaves out its end, so the maps are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Map, EveryCourse, testing::Range(1, 31), testing::PrintToStringParamName());

}  // namespace
}  // namespace content
