#include "content/worlds/world.h"

#include "content/worlds/land/land.h"
#include "content/worlds/road/road.h"

namespace content {

engine::Template world(const Course& course) {
    // Each of a theme's maps has its sun in another quarter of the view from the grid.
    constexpr std::array<float, 5> kSunBearings{0, 30, -12, 48, 16};

    const worlds::Site site{course};
    engine::Template root("world");
    engine::Atmosphere& air = root.add<engine::Environment>().atmosphere;
    air = site.theme.air;
    air.seed = course.mapIndex() + 1;
    air.sunDirection = worlds::yaw(kSunBearings[site.variant % kSunBearings.size()]) * air.sunDirection;

    for (const auto build : {worlds::deck, worlds::furniture, worlds::venues, worlds::terrain,
                             worlds::scenery, worlds::skyline}) {
        root.addChild(build(site));
    }
    return root;
}

}  // namespace content
