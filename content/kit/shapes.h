// The plain solids from which models are put together. Each is added in the builder's current pose.
#pragma once

#include "content/kit/mesh_builder.h"

namespace content {

/// One circle of a body of revolution about the y axis.
struct Ring {
    float radius = 0;
    float height = 0;
    engine::Color color{1};
};

/// A point on the axis of a tube.
struct Joint {
    engine::Vec3 position{0};
    float radius = 0;
    engine::Color color{1};
};

/// The unit vector that is `turns` of the way round the y axis, from +x towards +z.
engine::Vec3 aroundY(float turns);

void addBox(MeshBuilder& mesh, engine::Vec3 centre, engine::Vec3 size, engine::Color color);

/// Rings run up the outside; a radius of 0 closes an end.
void addLathe(MeshBuilder& mesh, const std::vector<Ring>& rings, int sides, Finish finish = Finish::Smooth);

/// Open at both ends, unless a radius there is 0.
void addTube(MeshBuilder& mesh, const std::vector<Joint>& joints, int sides, Finish finish = Finish::Smooth);

void addBall(MeshBuilder& mesh, engine::Vec3 centre, engine::Vec3 radii, engine::Color color, int sides,
             Finish finish = Finish::Smooth);

}  // namespace content
