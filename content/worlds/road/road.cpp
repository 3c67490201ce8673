/*
 * Turns sections of the course into upright poses at the middle or an edge, and finds the hard
 * bends in one walk over the sections.
 */
#include "content/worlds/road/road.h"

namespace content::worlds {

Pose middleOf(const RoadSection& section) {
    // Runs from left to right, and gives the up direction when crossed with forward.
    const Vec3 across = section.points.back() - section.points.front();
    return {section.points.front() + across / 2.0f,
            engine::lookRotation(section.forward, glm::cross(section.forward, across))};
}

Pose edgeOf(const RoadSection& section, float side) {
    const int point = side < 0 ? 0 : RoadSection::kPointCount - 1;
    return {section.points[point], engine::lookRotation(section.forward, section.normals[point])};
}

std::vector<Bend> bendsOf(const Course& course) {
    constexpr float kHard = 0.3f;  ///< Degrees a unit.
    constexpr float kLeastTurn = 22;

    std::vector<Bend> bends;
    Bend bend;
    float turned = 0;
    for (const RoadSection& section : course.sections()) {
        const float side = std::abs(section.bend) > kHard ? glm::sign(section.bend) : 0;
        if (side != bend.side) {
            if (bend.side != 0 && turned > kLeastTurn) bends.push_back(bend);
            bend = {section.distance, section.distance, side};
            turned = 0;
        }
        // A bend of 0.5 over 50 units makes 25 degrees and is kept; over 40 it makes 20 and is
        // dropped. A fresh bend adds 0 here.
        turned += std::abs(section.bend) * (section.distance - bend.to);
        bend.to = section.distance;
    }
    return bends;
}

}  // namespace content::worlds
