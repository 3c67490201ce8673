/*
 * Prints the road points of one map as CSV, one row for each point.
 */
#include "game/paths/mapdata.h"
#include "tools/playtest/commands/commands.h"

namespace playtest {

int printRoads(int number) {
    // Maps are numbered from 1 here, so number 1 reads entry 0.
    const auto roads = engine::at(game::Mapdata::mapPaths(), number - 1).roads;
    fmt::print("lane,index,x,y,z\n");
    for (std::size_t lane = 0; lane < roads.size(); ++lane) {
        for (std::size_t index = 0; index < roads[lane].data.size(); ++index) {
            const glm::vec3 point = roads[lane].data[index];
            fmt::print("{},{},{},{},{}\n", lane, index, point.x, point.y, point.z);
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace playtest
