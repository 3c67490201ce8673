// The space that the cars and the race camera sweep along a whole course, as a string of spheres. Whatever is
// placed in a world asks here first, so a road that crosses or loops over itself needs no special care.
#pragma once

#include "content/tracks/course.h"
#include "content/worlds/model.h"

namespace content::worlds {

class Corridor {
public:
    explicit Corridor(const Course& course);

    /// Whether every triangle of `mesh`, placed by `pose`, keeps at least `margin` away.
    bool admits(const engine::Mesh& mesh, const Pose& pose, float margin = 0) const;

    /// Whether `model` keeps away, with its fittings, which are drawn with it and may reach beyond its mesh.
    bool admits(const Model& model, const Pose& pose) const;

    /// Whether `point` keeps at least `margin` away.
    bool admits(Vec3 point, float margin) const;

private:
    /// The spheres of one cross-section, and one sphere around them all.
    struct Slice {
        Vec3 centre{0};
        float radius = 0;
        std::vector<Vec3> spheres;
    };

    bool admits(const Template& object, const Pose& parent) const;

    std::vector<Vec3> spheresNear(const Pose& pose, const engine::Bounds& bounds, float margin) const;

    std::vector<Slice> slices_;
};

}  // namespace content::worlds
