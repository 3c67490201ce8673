/*
 * Builds solids from the faces and sheets of `MeshBuilder`. A box is six polygons, while lathes
 * and tubes describe a grid of points, one row for each ring or joint and one column for each step
 * round the axis. A ball is a lathe of unit radius, stretched by the pose.
 */
#include "content/kit/shapes.h"

#include <glm/gtc/constants.hpp>

namespace content {

using engine::Color;
using engine::Vec3;

Vec3 aroundY(float turns) {
    // `fract` makes a full turn give exactly the same point as none, so that seams close.
    const float angle = glm::fract(turns) * glm::two_pi<float>();
    return {std::cos(angle), 0, std::sin(angle)};
}

void addBox(MeshBuilder& mesh, Vec3 centre, Vec3 size, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 out(0), u(0), v(0);
            out[axis] = side * size[axis] / 2;
            // `u` flips with the side, so that the corners of opposite faces both wind to face
            // outwards.
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            const Vec3 middle = centre + out;
            mesh.addFace({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, color);
        }
    }
}

void addLathe(MeshBuilder& mesh, const std::vector<Ring>& rings, int sides, Finish finish) {
    const int count = static_cast<int>(rings.size());
    const auto point = [&](int row, int column) -> SurfacePoint {
        const Ring& ring = rings[row];
        // The last column repeats the first place with a `uv.x` of 1. Two rings are the least, as
        // a single one would divide by zero.
        const engine::Vec2 uv(float(column) / float(sides), 1 - float(row) / float(count - 1));
        return {aroundY(uv.x) * ring.radius + engine::kUp * ring.height, ring.color, uv};
    };
    mesh.addSheet(count, sides + 1, point, finish);
}

void addTube(MeshBuilder& mesh, const std::vector<Joint>& joints, int sides, Finish finish) {
    const int count = static_cast<int>(joints.size());
    std::vector<engine::Quat> frames;
    engine::Quat frame = engine::kNoRotation;
    for (int i = 0; i < count; ++i) {
        const Vec3 way = joints[std::min(i + 1, count - 1)].position - joints[std::max(i - 1, 0)].position;
        const Vec3 axis = frame * engine::kUp;
        // Each frame is the last one turned onto the new direction, so the columns do not spin
        // round the tube as they might if each frame were found alone.
        frame = engine::rotationBetween(axis, engine::directionOr(way, axis)) * frame;
        frames.push_back(frame);
    }
    const auto point = [&](int row, int column) -> SurfacePoint {
        const Joint& joint = joints[row];
        const engine::Vec2 uv(float(column) / float(sides), 1 - float(row) / float(count - 1));
        return {joint.position + frames[row] * aroundY(uv.x) * joint.radius, joint.color, uv};
    };
    mesh.addSheet(count, sides + 1, point, finish);
}

void addBall(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color color, int sides, Finish finish) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const Vec3 arc = aroundY(float(band) / float(2 * bands));
        // The rings climb from -1 to 1. The sine of half a turn is not quite 0 in floats, so the
        // top is closed by hand.
        rings.push_back({band == bands ? 0 : arc.z, -arc.x, color});
    }
    const engine::Pose outer = mesh.pose;
    mesh.pose = outer * engine::Pose{centre, engine::kNoRotation, radii};
    addLathe(mesh, rings, sides, finish);
    mesh.pose = outer;
}

}  // namespace content
